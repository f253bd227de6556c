/*
 * Asks the kernel who is at the other end of a local socket.
 */
#include "PeerCredentials.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace KiruTrellis {

bool isSameUserPeer(qintptr descriptor)
{
    // A socket that is no longer open has descriptor -1.
    if (descriptor < 0)
        return false;
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof(credentials))
        return false;
    return credentials.uid == geteuid();
}

}
