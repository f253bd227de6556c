#pragma once
// The teacher's picture for one class: encoded once per push as JPEG, its
// chunks multicast to 239.255.255.250:3669 from every class address at the
// protocol's pace, single chunks served over TCP, and resends.
//
// Pacing: chunk k is due 10 ms x (k + 1) after the indication, on a
// monotonic clock; a late wake-up sends every chunk that is due, so delays
// do not add up, and no chunk ever leaves before its time.
// Resends: asked while a sequence runs, they are merged into one rerun after
// it; each student is heard at most once every 2 s. So no device can keep a
// push from finishing.
// Runs on the GUI thread.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class QUdpSocket;

class TeacherImagePush : public QObject
{
    Q_OBJECT
public:
    static constexpr int ChunkIntervalMs = 10;
    static constexpr int ResendSpacingMs = 2000;
    static constexpr int JpegQuality = 50;

    // `broadcast` sends one message to every open connection of the class.
    explicit TeacherImagePush(std::function<void(quint16, const QByteArray&)> broadcast, QObject* parent = nullptr);
    ~TeacherImagePush() override;

    // Encodes `image` under `imageId` and starts its sequence, replacing one
    // still running. A picture that would need more than 65535 chunks is
    // encoded again smaller. False for a null picture (nothing changes).
    bool push(const QImage& image, quint32 imageId);
    // Ends a running sequence without its done message; no more datagrams.
    void stop();
    // A student asks for the current picture again (`asker` is its id).
    // Nothing when no picture was pushed.
    void requestResend(const QString& asker);

    // 0 with `out` = u32 id, u16 index, chunk bytes; -1 not the current
    // picture (or none), -2 no such chunk.
    int chunk(quint32 imageId, quint16 index, QByteArray& out) const;

    quint32 imageId() const { return m_imageId; }
    // 0 while nothing was pushed.
    quint32 size() const { return quint32(m_encoded.size()); }
    quint16 chunkCount() const { return m_chunkCount; }
    const QByteArray& encoded() const { return m_encoded; }
    bool isRunning() const { return m_running; }

    // Encodes as the push does: JPEG quality 50, smaller until it fits
    // `maxBytes` (65535 chunks).
    static constexpr qint64 MaxEncodedBytes = qint64(65535) * 1280;
    static QByteArray encode(const QImage& image, qint64 maxBytes = MaxEncodedBytes);

signals:
    // The done message of a sequence has gone out.
    void sequenceFinished(quint32 imageId);

private slots:
    void mCastNextImgChunk();

private:
    void startSequence();
    void openSockets();
    void closeSockets();
    QByteArray datagram(quint16 index) const;

    std::function<void(quint16, const QByteArray&)> m_broadcast;
    QByteArray m_encoded;
    quint32 m_imageId = 0;
    quint16 m_chunkCount = 0;
    quint16 m_index = 0;
    bool m_running = false;
    bool m_rerunPending = false;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QList<QUdpSocket*> m_sockets;
    // When each student's last resend request was taken.
    QHash<QString, qint64> m_lastResend;
    QElapsedTimer m_resendClock;
};
