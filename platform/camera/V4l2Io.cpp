/*
 * Passes the device calls on to libv4l2 and evens out their results, so that callers see neither
 * interrupted calls nor MAP_FAILED.
 */
#include "V4l2Io.h"

#include <libv4l2.h>

#include <cerrno>
#include <poll.h>
#include <sys/mman.h>

V4l2Io::~V4l2Io() = default;

namespace {

class LibV4l2Io final : public V4l2Io
{
public:
    int open(const QByteArray& path, int flags) override { return v4l2_open(path.constData(), flags); }
    int close(int fd) override { return v4l2_close(fd); }
    int ioctl(int fd, unsigned long request, void* arg) override
    {
        // A signal can interrupt the call without anything being wrong, so it is simply repeated.
        int r;
        do {
            r = v4l2_ioctl(fd, request, arg);
        } while (r == -1 && errno == EINTR);
        return r;
    }
    void* mmap(std::size_t length, int fd, std::int64_t offset) override
    {
        void* p = v4l2_mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, offset);
        return p == MAP_FAILED ? nullptr : p;
    }
    int munmap(void* start, std::size_t length) override { return v4l2_munmap(start, length); }
    int waitReadable(int fd, int timeoutMs) override
    {
        pollfd p{fd, POLLIN, 0};
        int r;
        do {
            r = ::poll(&p, 1, timeoutMs);
        } while (r == -1 && errno == EINTR);
        // An unplugged device wakes poll() with error bits only, which would look like a ready
        // frame; it is turned into an error. If POLLIN is set as well, the caller may still try to
        // read.
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p.revents & POLLIN)) {
            errno = ENODEV;
            return -1;
        }
        return r;
    }
};

} // namespace

V4l2Io* V4l2Io::system()
{
    static LibV4l2Io io;
    return &io;
}
