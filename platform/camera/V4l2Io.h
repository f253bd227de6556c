#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The calls the V4L2 backend makes on a device, behind one seam: the real
// one goes through libv4l2 (which converts MJPEG, YUYV and the rest into the
// RGB24 we ask for); tests hand in a recorded device instead. Results follow
// the system calls: -1 with errno set on failure.
class V4l2Io
{
public:
    virtual ~V4l2Io();

    virtual int open(const QByteArray& path, int flags) = 0;
    virtual int close(int fd) = 0;
    virtual int ioctl(int fd, unsigned long request, void* arg) = 0;
    virtual void* mmap(std::size_t length, int fd, std::int64_t offset) = 0;
    virtual int munmap(void* start, std::size_t length) = 0;
    // Waits until a frame can be dequeued: 1 ready, 0 time-out, -1 error.
    virtual int waitReadable(int fd, int timeoutMs) = 0;

    // The process-wide libv4l2 implementation.
    static V4l2Io* system();
};
