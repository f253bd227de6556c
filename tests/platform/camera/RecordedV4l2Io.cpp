#include "RecordedV4l2Io.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>

#include <linux/videodev2.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {
constexpr int FdBase = 1000;
constexpr std::int64_t PageSize = 4096;

quint32 controlId(const QString& name)
{
    static const QMap<QString, quint32> ids{
        {QStringLiteral("brightness"), V4L2_CID_BRIGHTNESS},
        {QStringLiteral("contrast"), V4L2_CID_CONTRAST},
        {QStringLiteral("saturation"), V4L2_CID_SATURATION},
        {QStringLiteral("white_balance_temperature_auto"), V4L2_CID_AUTO_WHITE_BALANCE},
        {QStringLiteral("white_balance_temperature"), V4L2_CID_WHITE_BALANCE_TEMPERATURE},
        {QStringLiteral("red_balance"), V4L2_CID_RED_BALANCE},
        {QStringLiteral("blue_balance"), V4L2_CID_BLUE_BALANCE},
        {QStringLiteral("exposure_auto"), V4L2_CID_EXPOSURE_AUTO},
        {QStringLiteral("exposure_absolute"), V4L2_CID_EXPOSURE_ABSOLUTE},
        {QStringLiteral("focus_absolute"), V4L2_CID_FOCUS_ABSOLUTE},
        {QStringLiteral("focus_relative"), V4L2_CID_FOCUS_RELATIVE},
        {QStringLiteral("focus_auto"), V4L2_CID_FOCUS_AUTO},
        {QStringLiteral("zoom_absolute"), V4L2_CID_ZOOM_ABSOLUTE},
    };
    return ids.value(name, 0);
}

quint32 capsFrom(const QJsonArray& names)
{
    quint32 caps = 0;
    for (const auto& n : names) {
        const QString s = n.toString();
        if (s == QLatin1String("VIDEO_CAPTURE"))
            caps |= V4L2_CAP_VIDEO_CAPTURE;
        else if (s == QLatin1String("META_CAPTURE"))
            caps |= V4L2_CAP_META_CAPTURE;
        else if (s == QLatin1String("STREAMING"))
            caps |= V4L2_CAP_STREAMING;
        else if (s == QLatin1String("EXT_PIX_FORMAT"))
            caps |= V4L2_CAP_EXT_PIX_FORMAT;
    }
    return caps;
}

int fail(int error)
{
    errno = error;
    return -1;
}
} // namespace

bool RecordedV4l2Io::load(const QString& jsonPath, const QString& devDir)
{
    QFile file(jsonPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    if (o.isEmpty())
        return false;
    Device d;
    d.path = QFile::encodeName(devDir + QLatin1Char('/') + o[QLatin1String("node")].toString());
    d.driver = o[QLatin1String("driver")].toString();
    d.card = o[QLatin1String("card")].toString();
    d.busInfo = o[QLatin1String("bus_info")].toString();
    d.deviceCaps = capsFrom(o[QLatin1String("device_caps")].toArray());
    for (const auto& f : o[QLatin1String("formats")].toArray()) {
        const QByteArray cc = f[QLatin1String("fourcc")].toString().toLatin1();
        Format format{v4l2_fourcc(cc[0], cc[1], cc[2], cc[3]), {}};
        for (const auto& s : f[QLatin1String("sizes")].toArray())
            format.sizes.append({QSize(s[0].toInt(), s[1].toInt()), s[2].toInt()});
        d.formats.append(format);
    }
    for (const auto& c : o[QLatin1String("controls")].toArray()) {
        Control control{controlId(c[QLatin1String("name")].toString()), c[QLatin1String("min")].toInt(),
                        c[QLatin1String("max")].toInt(), c[QLatin1String("step")].toInt(),
                        c[QLatin1String("default")].toInt(), c[QLatin1String("default")].toInt(), {}};
        for (const auto& m : c[QLatin1String("menu")].toArray())
            control.menu.append(m.toInt());
        if (control.id == 0)
            return false;
        d.controls.append(control);
    }
    if (o[QLatin1String("streamon_errno")].toString() == QLatin1String("ENOSPC"))
        d.streamonErrno = ENOSPC;
    const QJsonArray colour = o[QLatin1String("frame_colour")].toArray();
    d.colour = colour.size() == 3 ? qRgb(colour[0].toInt(), colour[1].toInt(), colour[2].toInt()) : qRgb(128, 128, 128);
    std::lock_guard lock(m_mutex);
    m_devices.append(d);
    return true;
}

RecordedV4l2Io::Device* RecordedV4l2Io::device(int fd)
{
    const int index = fd - FdBase;
    if (index < 0 || index >= m_devices.size() || m_devices[index].gone)
        return nullptr;
    return &m_devices[index];
}

int RecordedV4l2Io::open(const QByteArray& path, int)
{
    std::lock_guard lock(m_mutex);
    for (int i = 0; i < m_devices.size(); ++i)
        if (m_devices[i].path == path && !m_devices[i].gone)
            return FdBase + i;
    return fail(ENOENT);
}

int RecordedV4l2Io::close(int)
{
    return 0;
}

int RecordedV4l2Io::ioctl(int fd, unsigned long request, void* arg)
{
    std::lock_guard lock(m_mutex);
    Device* d = device(fd);
    if (!d)
        return fail(ENODEV);
    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto* cap = static_cast<v4l2_capability*>(arg);
        std::memset(cap, 0, sizeof *cap);
        qstrncpy(reinterpret_cast<char*>(cap->driver), d->driver.toUtf8().constData(), sizeof cap->driver);
        qstrncpy(reinterpret_cast<char*>(cap->card), d->card.toUtf8().constData(), sizeof cap->card);
        qstrncpy(reinterpret_cast<char*>(cap->bus_info), d->busInfo.toUtf8().constData(), sizeof cap->bus_info);
        cap->device_caps = d->deviceCaps;
        cap->capabilities = d->deviceCaps | V4L2_CAP_DEVICE_CAPS | V4L2_CAP_VIDEO_CAPTURE;
        return 0;
    }
    case VIDIOC_ENUM_FMT: {
        auto* f = static_cast<v4l2_fmtdesc*>(arg);
        if (f->index >= quint32(d->formats.size()))
            return fail(EINVAL);
        f->pixelformat = d->formats[int(f->index)].fourcc;
        f->flags = 0;
        return 0;
    }
    case VIDIOC_ENUM_FRAMESIZES: {
        auto* s = static_cast<v4l2_frmsizeenum*>(arg);
        for (const Format& f : std::as_const(d->formats)) {
            if (f.fourcc != s->pixel_format)
                continue;
            if (s->index >= quint32(f.sizes.size()))
                return fail(EINVAL);
            s->type = V4L2_FRMSIZE_TYPE_DISCRETE;
            s->discrete.width = quint32(f.sizes[int(s->index)].first.width());
            s->discrete.height = quint32(f.sizes[int(s->index)].first.height());
            return 0;
        }
        return fail(EINVAL);
    }
    case VIDIOC_ENUM_FRAMEINTERVALS: {
        auto* i = static_cast<v4l2_frmivalenum*>(arg);
        if (i->index != 0)
            return fail(EINVAL);
        for (const Format& f : std::as_const(d->formats))
            if (f.fourcc == i->pixel_format)
                for (const auto& s : f.sizes)
                    if (s.first == QSize(int(i->width), int(i->height))) {
                        i->type = V4L2_FRMIVAL_TYPE_DISCRETE;
                        i->discrete.numerator = 1;
                        i->discrete.denominator = quint32(s.second);
                        return 0;
                    }
        return fail(EINVAL);
    }
    case VIDIOC_QUERYCTRL: {
        auto* q = static_cast<v4l2_queryctrl*>(arg);
        const bool next = q->id & V4L2_CTRL_FLAG_NEXT_CTRL;
        const quint32 after = q->id & ~(V4L2_CTRL_FLAG_NEXT_CTRL | V4L2_CTRL_FLAG_NEXT_COMPOUND);
        const Control* best = nullptr;
        for (const Control& c : std::as_const(d->controls))
            if (next ? (c.id > after && (!best || c.id < best->id)) : c.id == after)
                best = &c;
        if (!best)
            return fail(EINVAL);
        std::memset(q, 0, sizeof *q);
        q->id = best->id;
        q->type = best->menu.isEmpty() ? V4L2_CTRL_TYPE_INTEGER : V4L2_CTRL_TYPE_MENU;
        q->minimum = best->minimum;
        q->maximum = best->maximum;
        q->step = best->step;
        q->default_value = best->defaultValue;
        return 0;
    }
    case VIDIOC_G_CTRL:
    case VIDIOC_S_CTRL: {
        auto* c = static_cast<v4l2_control*>(arg);
        for (Control& control : d->controls) {
            if (control.id != c->id)
                continue;
            if (request == VIDIOC_G_CTRL) {
                c->value = control.value;
                return 0;
            }
            if (c->value < control.minimum || c->value > control.maximum
                || (!control.menu.isEmpty() && !control.menu.contains(c->value)))
                return fail(EINVAL);
            control.value = c->value;
            m_writes.append({c->id, c->value});
            return 0;
        }
        return fail(EINVAL);
    }
    case VIDIOC_S_FMT: {
        auto* f = static_cast<v4l2_format*>(arg);
        // The nearest size the device has, as drivers answer.
        QSize best;
        const QSize wanted(int(f->fmt.pix.width), int(f->fmt.pix.height));
        for (const Format& format : std::as_const(d->formats))
            for (const auto& s : format.sizes)
                if (!best.isValid()
                    || qAbs(s.first.width() - wanted.width()) + qAbs(s.first.height() - wanted.height())
                        < qAbs(best.width() - wanted.width()) + qAbs(best.height() - wanted.height()))
                    best = s.first;
        if (!best.isValid() || d->streaming)
            return fail(EBUSY);
        f->fmt.pix.width = quint32(best.width());
        f->fmt.pix.height = quint32(best.height());
        f->fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
        f->fmt.pix.bytesperline = f->fmt.pix.width * 3;
        f->fmt.pix.sizeimage = f->fmt.pix.bytesperline * f->fmt.pix.height;
        d->size = best;
        m_lastFormat = best;
        return 0;
    }
    case VIDIOC_REQBUFS: {
        auto* r = static_cast<v4l2_requestbuffers*>(arg);
        d->buffers.clear();
        d->queued.clear();
        for (quint32 i = 0; i < r->count; ++i)
            d->buffers.append(QByteArray(d->size.width() * d->size.height() * 3, '\0'));
        return 0;
    }
    case VIDIOC_QUERYBUF: {
        auto* b = static_cast<v4l2_buffer*>(arg);
        if (b->index >= quint32(d->buffers.size()))
            return fail(EINVAL);
        b->length = quint32(d->buffers[int(b->index)].size());
        b->m.offset = quint32(b->index * PageSize);
        return 0;
    }
    case VIDIOC_QBUF: {
        auto* b = static_cast<v4l2_buffer*>(arg);
        if (b->index >= quint32(d->buffers.size()))
            return fail(EINVAL);
        d->queued.append(b->index);
        return 0;
    }
    case VIDIOC_DQBUF: {
        auto* b = static_cast<v4l2_buffer*>(arg);
        if (!d->streaming || d->queued.isEmpty())
            return fail(EAGAIN);
        b->index = d->queued.takeFirst();
        QByteArray& data = d->buffers[int(b->index)];
        for (qsizetype p = 0; p + 2 < data.size(); p += 3) {
            data[p] = char(qRed(d->colour));
            data[p + 1] = char(qGreen(d->colour));
            data[p + 2] = char(qBlue(d->colour));
        }
        b->bytesused = quint32(data.size());
        b->flags = 0;
        return 0;
    }
    case VIDIOC_STREAMON:
        if (d->streamonErrno)
            return fail(d->streamonErrno);
        d->streaming = true;
        return 0;
    case VIDIOC_STREAMOFF:
        d->streaming = false;
        return 0;
    default:
        return fail(ENOTTY);
    }
}

void* RecordedV4l2Io::mmap(std::size_t, int fd, std::int64_t offset)
{
    std::lock_guard lock(m_mutex);
    Device* d = device(fd);
    const qsizetype index = qsizetype(offset / PageSize);
    if (!d || index >= d->buffers.size())
        return nullptr;
    return d->buffers[index].data();
}

int RecordedV4l2Io::munmap(void*, std::size_t)
{
    return 0;
}

int RecordedV4l2Io::waitReadable(int fd, int timeoutMs)
{
    {
        std::lock_guard lock(m_mutex);
        const int index = fd - FdBase;
        if (index < 0 || index >= m_devices.size() || m_devices[index].gone)
            return fail(ENODEV);
    }
    // Paces the recorded camera at about 30 frames per second.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeoutMs, 33)));
    return 1;
}

QList<QPair<quint32, int>> RecordedV4l2Io::controlWrites() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

void RecordedV4l2Io::clearControlWrites()
{
    std::lock_guard lock(m_mutex);
    m_writes.clear();
}

QSize RecordedV4l2Io::lastFormat() const
{
    std::lock_guard lock(m_mutex);
    return m_lastFormat;
}

void RecordedV4l2Io::unplug(const QByteArray& path)
{
    std::lock_guard lock(m_mutex);
    for (Device& d : m_devices)
        if (d.path == path)
            d.gone = true;
}
