/*
 * Drives one V4L2 capture node: open() checks what it is and records its modes and controls, and
 * the other methods work from those tables. Streaming needs a fixed order: open(), setFormat(),
 * startCapture(), then repeated capture() calls, and stopCapture() before the format may change. A
 * non-empty m_buffers is what marks the device as capturing, and m_size with m_bytesPerLine
 * describes how capture() must read a buffer. Control values are looked up in m_controls and
 * clamped to its ranges before they reach the driver.
 */
#include "V4l2Device.h"

#include "CameraConstants.h"
#include "V4l2Io.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>

V4l2Device::V4l2Device(V4l2Io* io)
    : m_io(io)
{
}

V4l2Device::~V4l2Device()
{
    close();
}

int V4l2Device::xioctl(unsigned long request, void* arg) const
{
    return m_io->ioctl(m_fd, request, arg);
}

bool V4l2Device::open(const QByteArray& path)
{
    close();
    // Non-blocking, so that dequeuing with no frame ready fails with EAGAIN, which capture()
    // reports as a time-out, instead of hanging the frame thread.
    m_fd = m_io->open(path, O_RDWR | O_NONBLOCK);
    if (m_fd < 0)
        return false;
    v4l2_capability cap{};
    if (xioctl(VIDIOC_QUERYCAP, &cap) != 0) {
        close();
        return false;
    }
    // device_caps describes this node alone, while capabilities covers the whole physical device.
    // Judged by the latter, a camera's metadata node would pass as a capture node.
    const quint32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING)) {
        close();
        return false;
    }
    m_card = QString::fromUtf8(reinterpret_cast<const char*>(cap.card)).trimmed();
    m_busInfo = QString::fromUtf8(reinterpret_cast<const char*>(cap.bus_info)).trimmed();
    m_driver = QString::fromUtf8(reinterpret_cast<const char*>(cap.driver)).trimmed();
    enumerateModes();
    enumerateControls();
    // Without a single mode there is no size to choose, so the device counts as unusable.
    if (m_modes.isEmpty()) {
        close();
        return false;
    }
    return true;
}

// stopCapture() still needs the descriptor and therefore comes first. Card, bus and driver names
// are left in place and can be read after closing.
void V4l2Device::close()
{
    stopCapture();
    if (m_fd >= 0)
        m_io->close(m_fd);
    m_fd = -1;
    m_modes.clear();
    m_controls.clear();
    m_size = QSize();
}

// V4L2 lists are read by counting an index up until the ioctl fails, which marks the end. The
// three levels are pixel formats, sizes of a format, and frame intervals of a size.
void V4l2Device::enumerateModes()
{
    m_modes.clear();
    for (quint32 f = 0;; ++f) {
        v4l2_fmtdesc desc{};
        desc.index = f;
        desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (xioctl(VIDIOC_ENUM_FMT, &desc) != 0)
            break;
        // Formats libv4l2 only emulates appear too; the native ones suffice
        // to know the sizes.
        if (desc.flags & V4L2_FMT_FLAG_EMULATED)
            continue;
        for (quint32 s = 0;; ++s) {
            v4l2_frmsizeenum size{};
            size.index = s;
            size.pixel_format = desc.pixelformat;
            if (xioctl(VIDIOC_ENUM_FRAMESIZES, &size) != 0)
                break;
            if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE) {
                // Stepwise or continuous: offer the usual sizes inside the range.
                static const QSize common[] = {{640, 480}, {1024, 768}, {1280, 720}, {1920, 1080}};
                // A range of 160x120 to 1280x960 yields 640x480, 1024x768 and 1280x720, while
                // 1920x1080 is left out. Their rate stays 0, meaning unknown. A range is a single
                // entry, so the loop over sizes ends here.
                for (const QSize& c : common)
                    if (c.width() >= int(size.stepwise.min_width) && c.width() <= int(size.stepwise.max_width)
                        && c.height() >= int(size.stepwise.min_height) && c.height() <= int(size.stepwise.max_height))
                        m_modes.append(Mode{desc.pixelformat, c, 0});
                break;
            }
            Mode mode{desc.pixelformat, QSize(int(size.discrete.width), int(size.discrete.height)), 0};
            for (quint32 i = 0;; ++i) {
                v4l2_frmivalenum ival{};
                ival.index = i;
                ival.pixel_format = desc.pixelformat;
                ival.width = size.discrete.width;
                ival.height = size.discrete.height;
                if (xioctl(VIDIOC_ENUM_FRAMEINTERVALS, &ival) != 0)
                    break;
                // An interval is seconds per frame, so the rate is its inverse: 1/30 gives 30 fps.
                // For a range of intervals, the shortest one gives the best rate.
                if (ival.type == V4L2_FRMIVAL_TYPE_DISCRETE && ival.discrete.numerator > 0)
                    mode.fps = std::max(mode.fps, double(ival.discrete.denominator) / ival.discrete.numerator);
                else if (ival.type != V4L2_FRMIVAL_TYPE_DISCRETE && ival.stepwise.min.numerator > 0)
                    mode.fps = std::max(mode.fps, double(ival.stepwise.min.denominator) / ival.stepwise.min.numerator);
                if (ival.type != V4L2_FRMIVAL_TYPE_DISCRETE)
                    break;
            }
            m_modes.append(mode);
        }
    }
}

void V4l2Device::enumerateControls()
{
    m_controls.clear();
    v4l2_queryctrl q{};
    q.id = V4L2_CTRL_FLAG_NEXT_CTRL;
    while (xioctl(VIDIOC_QUERYCTRL, &q) == 0) {
        // Disabled and read-only controls and class headings are left out, so hasControl() implies
        // a control that can be set. A step of 0 is raised to 1 because setScaled() divides by it.
        if (!(q.flags & (V4L2_CTRL_FLAG_DISABLED | V4L2_CTRL_FLAG_READ_ONLY)) && q.type != V4L2_CTRL_TYPE_CTRL_CLASS)
            m_controls.insert(q.id, Control{q.id, int(q.type), q.minimum, q.maximum, std::max(1, q.step), q.default_value});
        // The driver has replaced q.id with the id it found; setting the flag again asks for the
        // next one after it.
        q.id |= V4L2_CTRL_FLAG_NEXT_CTRL;
    }
}

QList<QSize> V4l2Device::frameSizes() const
{
    QList<QSize> sizes;
    // The same size usually comes up once per pixel format, hence the check for duplicates.
    for (const Mode& m : m_modes)
        if (!sizes.contains(m.size))
            sizes.append(m.size);
    std::sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) {
        return qint64(a.width()) * a.height() < qint64(b.width()) * b.height();
    });
    return sizes;
}

// With 1920x1080 at 5 fps and 1280x720 at 30 fps, bestAnyRate becomes 1920x1080 but best is
// 1280x720, which wins. A rate of 0 is unknown and is given the benefit of the doubt.
QSize V4l2Device::chooseLiveSize() const
{
    // A default QSize is -1x-1 and so has an area of 1, which real sizes exceed.
    QSize best;
    QSize bestAnyRate;
    auto area = [](const QSize& s) { return qint64(s.width()) * s.height(); };
    for (const Mode& m : m_modes) {
        if (m.size.width() > PreferredMaxWidth || m.size.height() > PreferredMaxHeight)
            continue;
        if (area(m.size) > area(bestAnyRate))
            bestAnyRate = m.size;
        if ((m.fps == 0 || m.fps >= MinimumLiveFps) && area(m.size) > area(best))
            best = m.size;
    }
    if (best.isValid())
        return best;
    if (bestAnyRate.isValid())
        return bestAnyRate;
    const QList<QSize> sizes = frameSizes();
    return sizes.isEmpty() ? QSize() : sizes.first();
}

QSize V4l2Device::setFormat(const QSize& size)
{
    // Buffers are sized for the current format, so it must not change while they exist.
    if (m_fd < 0 || isCapturing())
        return {};
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = quint32(size.width());
    fmt.fmt.pix.height = quint32(size.height());
    fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    if (xioctl(VIDIOC_S_FMT, &fmt) != 0 || fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24)
        return {};
    // The driver may settle on another size than requested; its answer is what counts from here
    // on.
    m_size = QSize(int(fmt.fmt.pix.width), int(fmt.fmt.pix.height));
    // Rows may be padded, so the driver's stride is used, but never less than three bytes per
    // pixel: at least 5760 for a width of 1920.
    m_bytesPerLine = std::max<quint32>(fmt.fmt.pix.bytesperline, fmt.fmt.pix.width * 3);
    return m_size;
}

// Requests buffers, maps and queues each one, then switches the stream on. The driver may grant
// another number than BufferCount, so the loop goes by req.count.
int V4l2Device::startCapture()
{
    using namespace KiruCamera;
    if (m_fd < 0 || !m_size.isValid())
        return StartFailed;
    stopCapture();
    v4l2_requestbuffers req{};
    req.count = BufferCount;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    if (xioctl(VIDIOC_REQBUFS, &req) != 0 || req.count == 0)
        return errno == EBUSY ? StartTryLater : StartFailed;
    for (quint32 i = 0; i < req.count; ++i) {
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        buf.index = i;
        if (xioctl(VIDIOC_QUERYBUF, &buf) != 0) {
            stopCapture();
            return StartFailed;
        }
        void* start = m_io->mmap(buf.length, m_fd, buf.m.offset);
        if (!start) {
            stopCapture();
            return StartFailed;
        }
        // Recorded before it is queued, so that stopCapture() also unmaps this buffer if queuing
        // fails.
        m_buffers.append(Buffer{start, buf.length});
        if (xioctl(VIDIOC_QBUF, &buf) != 0) {
            stopCapture();
            return StartFailed;
        }
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(VIDIOC_STREAMON, &type) != 0) {
        // Saved first, because the calls in stopCapture() can overwrite errno. For USB cameras
        // ENOSPC means that the bus has no bandwidth left.
        const int error = errno;
        stopCapture();
        return error == ENOSPC ? StartNoUsbBandwidth : StartFailed;
    }
    return StartOk;
}

void V4l2Device::stopCapture()
{
    if (m_fd < 0 || m_buffers.isEmpty())
        return;
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // Streaming ends before the memory is unmapped, and the mappings go before the request for 0
    // buffers, since a driver may refuse to free buffers that are still mapped.
    xioctl(VIDIOC_STREAMOFF, &type);
    for (const Buffer& b : std::as_const(m_buffers))
        m_io->munmap(b.start, b.length);
    m_buffers.clear();
    v4l2_requestbuffers req{};
    req.count = 0;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    xioctl(VIDIOC_REQBUFS, &req);
}

V4l2Device::Read V4l2Device::capture(QImage* frame, int timeoutMs)
{
    if (m_buffers.isEmpty())
        return Read::Gone;
    const int ready = m_io->waitReadable(m_fd, timeoutMs);
    if (ready == 0)
        return Read::Timeout;
    if (ready < 0)
        return Read::Gone;
    v4l2_buffer buf{};
    buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buf.memory = V4L2_MEMORY_MMAP;
    if (xioctl(VIDIOC_DQBUF, &buf) != 0)
        return errno == EAGAIN ? Read::Timeout : Read::Gone;
    if (buf.index >= quint32(m_buffers.size()))
        return Read::Gone;
    // Buffers were appended in index order, so the driver's index is also the position in the
    // list.
    const Buffer& b = m_buffers[int(buf.index)];
    // For 1920x1080 without padding this is 5760 * 1080 = 6220800 bytes. A frame with fewer bytes
    // or with the error flag is skipped and reported as a time-out, so the caller simply tries
    // again.
    const qsizetype needed = qsizetype(m_bytesPerLine) * m_size.height();
    bool ok = !(buf.flags & V4L2_BUF_FLAG_ERROR) && qsizetype(buf.bytesused) >= needed && qsizetype(b.length) >= needed;
    if (ok) {
        // Copy out before the buffer goes back to the driver.
        *frame = QImage(static_cast<const uchar*>(b.start), m_size.width(), m_size.height(), int(m_bytesPerLine),
                        QImage::Format_RGB888)
                     .convertToFormat(QImage::Format_RGB32);
    }
    // Bad frames are queued again as well; otherwise the driver would run out of buffers to fill.
    if (xioctl(VIDIOC_QBUF, &buf) != 0)
        return Read::Gone;
    return ok ? Read::Frame : Read::Timeout;
}

bool V4l2Device::setValue(quint32 id, int v)
{
    const auto it = m_controls.constFind(id);
    if (it == m_controls.constEnd())
        return false;
    v4l2_control c{};
    c.id = id;
    c.value = std::clamp(v, it->minimum, it->maximum);
    return xioctl(VIDIOC_S_CTRL, &c) == 0;
}

// On failure *out is left untouched; step() relies on this to keep its default.
bool V4l2Device::value(quint32 id, int* out) const
{
    if (!m_controls.contains(id))
        return false;
    v4l2_control c{};
    c.id = id;
    if (xioctl(VIDIOC_G_CTRL, &c) != 0)
        return false;
    *out = c.value;
    return true;
}

bool V4l2Device::setScaled(quint32 id, int v, int from, int to)
{
    const auto it = m_controls.constFind(id);
    if (it == m_controls.constEnd() || to <= from)
        return false;
    const double t = double(std::clamp(v, from, to) - from) / (to - from);
    // Rounds to the control's own steps. For 2800 to 6500 in steps of 10, v = 3 in 0 to 4 gives t
    // = 0.75, then 277.5 steps, rounded to 278, so raw = 5580. Rounding up can pass the maximum,
    // which setValue() clamps.
    const int raw = it->minimum + int(std::lround(t * (it->maximum - it->minimum) / it->step)) * it->step;
    return setValue(id, raw);
}

bool V4l2Device::step(quint32 id, int direction, int stepsOverRange)
{
    const auto it = m_controls.constFind(id);
    if (it == m_controls.constEnd())
        return false;
    // Starts from the default value when the control cannot be read.
    int current = it->defaultValue;
    value(id, &current);
    // A range of 0 to 255 in 16 steps moves by 15. For 0 to 10 the division gives 0, and the
    // control's own step is used instead.
    const int delta = std::max(it->step, (it->maximum - it->minimum) / std::max(1, stepsOverRange));
    return setValue(id, current + (direction > 0 ? delta : -delta));
}
