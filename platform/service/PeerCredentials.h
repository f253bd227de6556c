#pragma once

#include <QtGlobal>

namespace KiruTrellis {

// Whether the process at the other end of the connected local socket
// `descriptor` runs as this process's user (SO_PEERCRED). False when it
// cannot be told.
bool isSameUserPeer(qintptr descriptor);

}
