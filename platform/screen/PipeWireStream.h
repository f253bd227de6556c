#pragma once
// Reads a screen cast's PipeWire stream (the remote the portal opened, and
// its node) on PipeWire's own thread, keeping the latest picture for the
// recording engine, which asks for it from its thread. Buffers are taken as
// mapped memory (no DMA-BUF), in one of the 32-bit RGB layouts Qt reads
// directly.

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>

#include <atomic>
#include <memory>

class PipeWireStream : public QObject
{
    Q_OBJECT
public:
    explicit PipeWireStream(QObject* parent = nullptr);
    ~PipeWireStream() override;

    // Connects to `node` through the remote `fd` (taken over: closed on
    // failure and when the stream ends). `minFrameMs`: frames closer than
    // this to the last one kept are dropped unread. Answers false with
    // `error` when PipeWire refuses the remote or the stream.
    bool open(int fd, quint32 node, int minFrameMs, QString* error);
    void close();

    // The latest picture (thread-safe); null before the first.
    QImage latestFrame() const;
    quint64 framesKept() const { return kept.load(); }
    // The compositor's side of the stream answered: a picture format was
    // agreed on (pictures may still not come).
    bool formatAgreed() const { return agreed.load(); }

signals:
    // The first picture has come.
    void started();
    // The stream stopped (the compositor or the portal ended it, PipeWire
    // went away); `why` is PipeWire's word, for the log.
    void ended(const QString& why);

private:
    struct Private;
    friend struct Private;
    std::unique_ptr<Private> d;
    mutable QMutex lock;
    QImage latest;
    std::atomic<quint64> kept{0};
    std::atomic<bool> agreed{false};
};
