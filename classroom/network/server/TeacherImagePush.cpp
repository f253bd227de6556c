/*
 * Turns a picture into JPEG bytes and sends them as numbered datagrams, paced by a timer that is
 * armed again for each next due chunk. push() and requestResend() both lead to startSequence(),
 * which announces the picture, opens fresh sockets and restarts the clock. mCastNextImgChunk()
 * then sends until the index reaches the chunk count and broadcasts the done message. The encoded
 * bytes outlive the sequence, so chunk() and later resends still have them.
 */
#include "TeacherImagePush.h"

#include "ClassInterfaces.h"
#include "ClassProtocol.h"
#include "ModuleLogs.h"

#include <QBuffer>
#include <QUdpSocket>

#include <cmath>

using namespace ClassProtocol;

TeacherImagePush::TeacherImagePush(std::function<void(quint16, const QByteArray&)> broadcast, QObject* parent)
    : QObject(parent)
    , m_broadcast(std::move(broadcast))
{
    // Single shot, since each wake-up works out the next delay from m_clock; a coarse timer could
    // be off by several percent.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TeacherImagePush::mCastNextImgChunk);
    // Unlike m_clock this one is not restarted, because the times kept in m_lastResend are
    // readings of it.
    m_resendClock.start();
}

TeacherImagePush::~TeacherImagePush()
{
    closeSockets();
}

QByteArray TeacherImagePush::encode(const QImage& image, qint64 maxBytes)
{
    QImage picture = image;
    while (true) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "JPG", JpegQuality))
            return {};
        if (bytes.size() <= maxBytes || picture.width() < 2 || picture.height() < 2)
            return bytes;
        // Bytes grow about with the area: shrink both sides by the root of
        // the excess, and a little more so one step usually suffices.
        const double factor = std::sqrt(double(maxBytes) / double(bytes.size())) * 0.9;
        // At four times the limit the factor is 0.5 x 0.9 = 0.45, so 4000 x 2000 becomes 1800 x
        // 900. The lower bound of 1 keeps a very thin picture from losing a side.
        picture = picture.scaled(std::max(1, int(picture.width() * factor)), std::max(1, int(picture.height() * factor)),
                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

bool TeacherImagePush::push(const QImage& image, quint32 imageId)
{
    if (image.isNull())
        return false;
    // Encoded into a local first, so a failure leaves the current picture and its running sequence
    // untouched.
    const QByteArray bytes = encode(image);
    if (bytes.isEmpty())
        return false;
    m_encoded = bytes;
    m_imageId = imageId;
    // The narrowing relies on encode() holding the bytes to MaxEncodedBytes.
    m_chunkCount = quint16(teacherChunkCount(quint32(bytes.size())));
    // A rerun still owed belongs to the replaced picture, so it is dropped.
    m_rerunPending = false;
    startSequence();
    return true;
}

void TeacherImagePush::requestResend(const QString& asker)
{
    if (m_encoded.isEmpty())
        return;
    // An ignored request does not renew the stamp: from one student, requests at 0, 1500 and 2100
    // ms are taken, ignored and taken.
    const qint64 now = m_resendClock.elapsed();
    const auto last = m_lastResend.constFind(asker);
    if (last != m_lastResend.cend() && now - last.value() < ResendSpacingMs)
        return;
    m_lastResend.insert(asker, now);
    if (m_running)
        m_rerunPending = true;
    else
        startSequence();
}

void TeacherImagePush::startSequence()
{
    m_index = 0;
    m_running = true;
    QByteArray indication;
    appendU32(indication, m_imageId);
    appendU32(indication, quint32(m_encoded.size()));
    appendU16(indication, TeacherChunkSize);
    appendU16(indication, FormatJpeg);
    m_broadcast(KIRU_CLASS_CMD_T_IMG_PUSH_INDICATION, indication);
    openSockets();
    // Started after the indication and the sockets, so the time they take is not charged to chunk
    // 0, due 10 ms from here.
    m_clock.start();
    m_timer.start(ChunkIntervalMs);
}

// The encoded picture stays, so chunk() keeps answering and a later resend request can start a new
// sequence.
void TeacherImagePush::stop()
{
    m_timer.stop();
    m_running = false;
    m_rerunPending = false;
    closeSockets();
}

void TeacherImagePush::openSockets()
{
    closeSockets();
    for (const ClassInterfaces::SendAddress& entry : ClassInterfaces::multicastAddresses()) {
        auto* socket = new QUdpSocket(this);
        m_sockets.append(socket);
        if (!socket->bind(entry.address, 0)) {
            _CmdServerLog::log(4, "bind udp socket fail: %s (%s)", qPrintable(socket->errorString()),
                               qPrintable(entry.address.toString()));
            continue;
        }
        // Without this the system picks the outgoing interface, and several sockets could send
        // through the same network.
        socket->setMulticastInterface(entry.interface);
    }
}

void TeacherImagePush::closeSockets()
{
    for (QUdpSocket* socket : std::as_const(m_sockets)) {
        socket->close();
        socket->deleteLater();
    }
    m_sockets.clear();
}

QByteArray TeacherImagePush::datagram(quint16 index) const
{
    const qsizetype offset = qsizetype(index) * TeacherChunkSize;
    // The last chunk carries the remainder: with chunks of 1280, 3000 bytes go as 1280, 1280 and
    // 440. The index must be below m_chunkCount, or the length could turn negative.
    const qsizetype length = std::min<qsizetype>(TeacherChunkSize, m_encoded.size() - offset);
    QByteArray out;
    out.reserve(DatagramHeadSize + length);
    appendU32(out, m_imageId);
    appendU32(out, quint32(m_encoded.size()));
    appendU16(out, quint16(length));
    appendU16(out, index);
    appendU16(out, 0);
    out.append(m_encoded.constData() + offset, length);
    return out;
}

void TeacherImagePush::mCastNextImgChunk()
{
    const QHostAddress group(QString::fromLatin1(MulticastGroup));
    // Read once for the whole loop: a wake-up at 35 ms with index 0 sends chunks 0, 1 and 2 and
    // leaves chunk 3 for 40 ms.
    const qint64 elapsedNs = m_clock.nsecsElapsed();
    // Every chunk that is due goes now; chunk k is due at 10 ms x (k + 1).
    while (m_index < m_chunkCount && qint64(m_index + 1) * ChunkIntervalMs * 1000000 <= elapsedNs) {
        const QByteArray bytes = datagram(m_index);
        for (QUdpSocket* socket : std::as_const(m_sockets))
            socket->writeDatagram(bytes, group, MulticastPort);
        ++m_index;
    }
    if (m_index < m_chunkCount) {
        const qint64 dueNs = qint64(m_index + 1) * ChunkIntervalMs * 1000000;
        // Rounded up to whole milliseconds, as 4.2 ms left must give 5; a 4 ms timer would wake
        // before the chunk is due. An overdue chunk gives 0.
        m_timer.start(int(std::max<qint64>(0, (dueNs - m_clock.nsecsElapsed() + 999999) / 1000000)));
        return;
    }
    // Cleared before the broadcast and the signal, so a resend requested from one of their
    // handlers finds no sequence running and starts one.
    m_running = false;
    QByteArray done;
    appendU32(done, m_imageId);
    m_broadcast(KIRU_CLASS_CMD_T_IMG_PUSH_DONE, done);
    emit sequenceFinished(m_imageId);
    if (m_rerunPending) {
        m_rerunPending = false;
        startSequence();
    }
}

int TeacherImagePush::chunk(quint32 imageId, quint16 index, QByteArray& out) const
{
    // Checked before the index, so an outdated id gets -1 whatever index comes with it. Both
    // refusals leave `out` as it was.
    if (m_encoded.isEmpty() || imageId != m_imageId)
        return -1;
    if (index >= m_chunkCount)
        return -2;
    const qsizetype offset = qsizetype(index) * TeacherChunkSize;
    out.clear();
    appendU32(out, imageId);
    appendU16(out, index);
    out.append(m_encoded.constData() + offset, std::min<qsizetype>(TeacherChunkSize, m_encoded.size() - offset));
    return 0;
}
