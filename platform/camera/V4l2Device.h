#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

#include <cstdint>

class V4l2Io;

// One V4L2 capture device seen through a V4l2Io: what it is, which formats
// it offers, how the camera object's commands map onto its controls, and
// memory-mapped capture of RGB24 frames. No threads of its own; capture()
// is called from the camera's frame thread while the controls are set from
// the GUI thread (both are plain ioctls on the same descriptor).
class V4l2Device
{
public:
    struct Mode
    {
        quint32 fourcc = 0;
        QSize size;
        double fps = 0; // best frame rate at that size, 0 when not told
    };

    struct Control
    {
        quint32 id = 0;
        int type = 0;
        int minimum = 0;
        int maximum = 0;
        int step = 1;
        int defaultValue = 0;
    };

    // Sizes we do not go above for the live picture (the panels' largest
    // normal format); larger sizes are kept for format switching.
    static constexpr int PreferredMaxWidth = 1920;
    static constexpr int PreferredMaxHeight = 1080;
    static constexpr double MinimumLiveFps = 15.0;
    static constexpr int BufferCount = 4;

    explicit V4l2Device(V4l2Io* io);
    ~V4l2Device();
    V4l2Device(const V4l2Device&) = delete;
    V4l2Device& operator=(const V4l2Device&) = delete;

    // Opens and identifies the device; false when it is no video capture
    // device (metadata nodes of UVC cameras, output devices, failures).
    bool open(const QByteArray& path);
    void close();
    bool isOpen() const { return m_fd >= 0; }

    QString card() const { return m_card; }
    QString busInfo() const { return m_busInfo; }
    QString driver() const { return m_driver; }
    const QList<Mode>& modes() const { return m_modes; }
    const QMap<quint32, Control>& controls() const { return m_controls; }
    bool hasControl(quint32 id) const { return m_controls.contains(id); }

    // Distinct frame sizes offered, smallest first.
    QList<QSize> frameSizes() const;
    // The live size: the largest within PreferredMax at MinimumLiveFps or
    // more; else the largest within PreferredMax; else the smallest offered.
    QSize chooseLiveSize() const;

    // Asks for RGB24 at `size`; answers the size the device settled on
    // (invalid on failure).
    QSize setFormat(const QSize& size);
    QSize currentSize() const { return m_size; }

    // Streaming: answers a KiruCamera::StartResult (9 when the USB bus has no
    // bandwidth left for this format).
    int startCapture();
    void stopCapture();
    bool isCapturing() const { return !m_buffers.isEmpty(); }
    enum class Read { Frame, Timeout, Gone };
    // Waits up to timeoutMs for the next frame.
    Read capture(QImage* frame, int timeoutMs);

    // Control mapping. Each answers true when the device took the command.
    bool setScaled(quint32 id, int value, int from, int to); // value in [from, to] -> control range
    bool step(quint32 id, int direction, int stepsOverRange);
    bool setValue(quint32 id, int value);
    bool value(quint32 id, int* out) const;

private:
    void enumerateModes();
    void enumerateControls();
    int xioctl(unsigned long request, void* arg) const;

    V4l2Io* m_io;
    int m_fd = -1;
    QString m_card;
    QString m_busInfo;
    QString m_driver;
    QList<Mode> m_modes;
    QMap<quint32, Control> m_controls;
    QSize m_size;
    quint32 m_bytesPerLine = 0;
    struct Buffer
    {
        void* start = nullptr;
        std::size_t length = 0;
    };
    QList<Buffer> m_buffers;
};
