/*
 * Carries a device connection from acceptance to its end and turns what happens to it into
 * reports. A new connection enters m_waiting; reserveStudentCheckIn() moves it to m_students under
 * its lower-cased id. A check-out removes that entry, while a lost connection leaves the id with a
 * null channel. Calls that reach students copy the channels under m_lock, take a reference on each
 * and send after unlocking. Picture pushes go to m_push, which sends its packets back out through
 * sendToAll(). startup() has to follow construction before any device can connect, and both ways
 * of ending the server meet in closeEverything().
 */
#include "ClassCmdServer.h"

#include "ClassCmdServerReports.h"
#include "ClassText.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "ModuleLogs.h"
#include "StudentChannel.h"
#include "TeacherImagePush.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {
constexpr const char* SourceFile = "classCenter/cmdServer/ClassCmdServer";
constexpr int ListenBacklog = 256;
} // namespace

quint32 ClassCmdServer::teacherPushCounter = 1;

quint32 ClassCmdServer::takeTeacherPushId()
{
    const quint32 id = teacherPushCounter;
    // After 4294967295 the next id is 1, because a plain increment would wrap to 0, which is never
    // given out.
    teacherPushCounter = teacherPushCounter == 0xFFFFFFFFu ? 1 : teacherPushCounter + 1;
    return id;
}

ClassCmdServer::ClassCmdServer(ClassCmdServerReports& center, const KiruVisionClass& openClass,
                               const QString& teacherName, const ClassServerConfig& config,
                               KiruVisionClassDBManagerIntf* database)
    : m_center(center)
    , m_class(openClass)
    , m_database(database ? database : acquireClassDBManager())
    , m_config(config)
    , m_classText(ClassText::make(openClass.subject, teacherName).toUtf8())
    , m_classPassword(openClass.password.toUtf8())
    , m_passwords(config.refusalsBeforeDelay, config.refusalDelayMs)
    , m_pictureBudget(
          std::make_shared<StudentPictureBudget>(config.studentPictureBudgetBytes, config.maxConcurrentDecodes))
{
    // The push object knows no channels: it hands each packet to this callback, so a connection
    // accepted halfway through a push receives the packets still to come.
    m_push = new TeacherImagePush([this](quint16 command, const QByteArray& payload) { sendToAll(command, payload); },
                                  this);
    // Single shot, and started again at the end of checkAlive(), so a slow check delays the next
    // one instead of letting timeouts run back to back.
    m_aliveTimer.setSingleShot(true);
    connect(&m_aliveTimer, &QTimer::timeout, this, &ClassCmdServer::checkAlive);
    if (m_config.aliveIntervalMs > 0)
        m_aliveTimer.start(m_config.aliveIntervalMs);
}

ClassCmdServer::~ClassCmdServer()
{
    closeEverything();
}

int ClassCmdServer::startup()
{
    QList<QHostAddress> addresses = m_config.listenAddresses;
    if (addresses.isEmpty())
        addresses.append(QHostAddress(QHostAddress::AnyIPv4));
    for (const QHostAddress& address : std::as_const(addresses)) {
        auto* listener = new QTcpServer(this);
        // Queued, so connections are taken from the event loop and not inside the listener's own
        // accept handling. One call empties every listener, and a call queued behind it may find
        // nothing left.
        connect(listener, &QTcpServer::newConnection, this, &ClassCmdServer::gotNewConnection,
                Qt::QueuedConnection);
        m_listeners.append(listener);
        // A whole class connects at once when the teacher opens it; a short
        // queue would drop connections for a second-long retry.
        listener->setListenBacklogSize(ListenBacklog);
        // Qt stops accepting once this many connections are pending, and its default is far lower
        // than the backlog, so both limits are raised together.
        listener->setMaxPendingConnections(ListenBacklog);
        if (!listener->listen(address, m_config.port)) {
            _CmdServerLog::log(2, "Cannot listen to TCP port %u!", unsigned(m_config.port));
            _CmdServerLog::log(2, "At %s, %s, line %d", SourceFile, "int ClassCmdServer::startup()", __LINE__);
            return -1;
        }
    }
    return 0;
}

void ClassCmdServer::shutdownAndSelfDestruct()
{
    closeEverything();
    deleteLater();
}

void ClassCmdServer::closeEverything()
{
    if (m_shutDown)
        return;
    // Set before anything is ended, so the destructor's call after shutdownAndSelfDestruct()
    // returns at once and a call coming back in does no second round.
    m_shutDown = true;
    for (QTcpServer* listener : std::as_const(m_listeners)) {
        listener->disconnect(this);
        listener->close();
    }
    // The channels are moved out and both collections emptied before the first channel ends. A
    // channel that then calls channelDisconnected() or studentCheckedOut() finds no entry, and so
    // no report goes to the centre.
    QList<StudentChannel*> channels;
    {
        QMutexLocker lock(&m_lock);
        channels = m_waiting;
        for (StudentChannel* channel : std::as_const(m_students))
            if (channel)
                channels.append(channel);
        m_waiting.clear();
        m_students.clear();
    }
    for (StudentChannel* channel : std::as_const(channels))
        channel->shutdownAndSelfDestruct(true);
    m_aliveTimer.disconnect(this);
    m_aliveTimer.stop();
    m_push->stop();
    m_refusalList.clear();
}

int ClassCmdServer::pushTeacherImage(QImage image)
{
    if (m_shutDown || image.isNull())
        return -1;
    // The id is taken before the push is tried, so a push that fails still uses one up; ids rise
    // but need not be consecutive.
    return m_push->push(image, takeTeacherPushId()) ? 0 : -1;
}

void ClassCmdServer::sendToAll(quint16 command, const QByteArray& payload)
{
    QList<StudentChannel*> channels;
    {
        QMutexLocker lock(&m_lock);
        for (StudentChannel* channel : std::as_const(m_waiting)) {
            // The reference keeps the channel alive after the lock is released, as sending to one
            // channel may end it or another one in the list. Each incRef() here is paired with the
            // decRef() after sendPacket().
            channel->incRef();
            channels.append(channel);
        }
        for (StudentChannel* channel : std::as_const(m_students)) {
            if (channel) {
                channel->incRef();
                channels.append(channel);
            }
        }
    }
    for (StudentChannel* channel : std::as_const(channels)) {
        channel->sendPacket(command, payload);
        channel->decRef();
    }
}

void ClassCmdServer::gotNewConnection()
{
    for (QTcpServer* listener : std::as_const(m_listeners)) {
        while (listener->hasPendingConnections()) {
            QTcpSocket* socket = listener->nextPendingConnection();
            if (!socket)
                break;
            auto* channel = new StudentChannel(*this, socket);
            QList<StudentChannel*> evicted;
            {
                QMutexLocker lock(&m_lock);
                if (channel->isShutDown())
                    continue;
                const QHostAddress peer = channel->peerAddress();
                int fromPeer = 0;
                for (StudentChannel* waiting : std::as_const(m_waiting))
                    if (waiting->peerAddress() == peer)
                        ++fromPeer;
                // The oldest waiting connections make room: first those of
                // the same address, then any.
                for (qsizetype k = 0; k < m_waiting.size() && fromPeer >= m_config.maxWaitingPerAddress;) {
                    // Drops from the front, oldest first, until the newcomer fits. With a limit of
                    // 128 and 128 waiting from this address, one goes and the newcomer makes 128
                    // again. After takeAt(k) the next entry has moved to k, so k advances only
                    // past other addresses.
                    if (m_waiting[k]->peerAddress() == peer) {
                        evicted.append(m_waiting.takeAt(k));
                        --fromPeer;
                    } else {
                        ++k;
                    }
                }
                while (!m_waiting.isEmpty() && m_waiting.size() >= m_config.maxWaiting)
                    evicted.append(m_waiting.takeFirst());
                m_waiting.append(channel);
            }
            // Evicted channels are ended only after the lock is released, since ending one may
            // call back into channelDisconnected(), which takes the same lock. They have already
            // left m_waiting, so that call changes nothing.
            for (StudentChannel* old : std::as_const(evicted)) {
                _CmdServerLog::log(3, "Too many connections waiting for check-in, the oldest one from %s closed!",
                                   qPrintable(old->peerAddress().toString()));
                old->shutdownAndSelfDestruct(true);
            }
        }
    }
}

int ClassCmdServer::reserveStudentCheckIn(QString studentId, StudentChannel* channel)
{
    const QString id = studentId.toLower();
    QMutexLocker lock(&m_lock);
    if (m_shutDown || !m_database->isStudentInClass(m_class, id))
        return -1;
    const auto existing = m_students.constFind(id);
    // A null entry belongs to a student whose connection was lost, so that student may check in
    // again. The same channel asking twice is admitted again; only a different live channel gives
    // -2.
    if (existing != m_students.cend() && existing.value() && existing.value() != channel)
        return -2;
    // Both collections change under one lock, so nobody sees the channel in both or in neither,
    // and the check-in deadline stops counting for it.
    m_students.insert(id, channel);
    m_waiting.removeAll(channel);
    return 0;
}

bool ClassCmdServer::checkStudentPush(QString studentId) const
{
    return !m_refusalList.contains(studentId.toLower());
}

void ClassCmdServer::studentRefused(QString studentId)
{
    {
        QMutexLocker lock(&m_lock);
        if (m_shutDown)
            return;
    }
    m_center.fireStudentRefused(studentId.toLower());
}

void ClassCmdServer::studentCheckedIn(QString studentId)
{
    m_center.fireStudentCheckedIn(studentId.toLower());
}

void ClassCmdServer::studentCheckedOut(QString studentId)
{
    const QString id = studentId.toLower();
    bool known = false;
    {
        QMutexLocker lock(&m_lock);
        // remove() also counts an entry whose channel is null, so a student already reported
        // unavailable can still be reported as checked out. A second check-out finds no entry and
        // stays silent.
        known = m_students.remove(id) > 0;
    }
    if (known)
        m_center.fireStudentCheckedOut(id);
}

void ClassCmdServer::studentPushImgReceived(QString studentId, QImage image)
{
    m_center.fireStudentPushImgReceived(studentId.toLower(), image);
}

void ClassCmdServer::studentHeadImgReceived(QString studentId, QImage image, uint faceScale, uint faceLeft,
                                            uint faceTop)
{
    m_center.fireStudentHeadImgReceived(studentId.toLower(), image, faceScale, faceLeft, faceTop);
}

void ClassCmdServer::channelDisconnected(StudentChannel* channel)
{
    QString lost;
    {
        QMutexLocker lock(&m_lock);
        // A connection that never checked in has no student to report, so it leaves without a word
        // to the centre.
        if (m_waiting.removeAll(channel) > 0)
            return;
        for (auto it = m_students.begin(); it != m_students.end(); ++it) {
            if (it.value() == channel) {
                // The id stays with a null channel, which counts as offline but lets the student
                // return. A second call for the same channel matches nothing, so the loss is
                // reported once.
                it.value() = nullptr;
                lost = it.key();
                break;
            }
        }
    }
    if (!lost.isEmpty())
        m_center.fireStudentUnavailable(lost);
}

void ClassCmdServer::checkAlive()
{
    QList<StudentChannel*> silent;
    QList<StudentChannel*> late;
    {
        QMutexLocker lock(&m_lock);
        for (StudentChannel* channel : std::as_const(m_students)) {
            if (!channel)
                continue;
            // The tick counts up to the limit: at the defaults of 20 checks and 1000 ms, a student
            // is dropped after about 20 seconds of silence. Channels are only collected here,
            // because dropping them changes the map being walked and needs the lock free.
            if (channel->addIdleTick() >= m_config.silentChecksToDrop) {
                channel->incRef();
                silent.append(channel);
            } else {
                channel->addPictureIdleCheck(m_config.pictureStallChecks);
            }
        }
        for (StudentChannel* channel : std::as_const(m_waiting)) {
            if (channel->addWaitTick() >= m_config.checkInDeadlineChecks) {
                channel->incRef();
                late.append(channel);
            }
        }
    }
    for (StudentChannel* channel : std::as_const(silent)) {
        _CmdServerLog::log(3, "Student fell silent, connection dropped!");
        channel->shutdownAndSelfDestruct(true);
        // Called here directly so the entry is cleared and the student reported unavailable
        // whatever the channel itself reports; a repeated call does nothing. The reference keeps
        // the pointer valid until then.
        channelDisconnected(channel);
        channel->decRef();
    }
    for (StudentChannel* channel : std::as_const(late)) {
        _CmdServerLog::log(3, "Connection from %s did not check in in time, closed!",
                           qPrintable(channel->peerAddress().toString()));
        channel->shutdownAndSelfDestruct(true);
        channelDisconnected(channel);
        channel->decRef();
    }
    // Tested again because a report sent above may have led the centre to shut the server down,
    // and the timer must then stay stopped.
    if (!m_shutDown && m_config.aliveIntervalMs > 0)
        m_aliveTimer.start(m_config.aliveIntervalMs);
}

QList<StudentChannel*> ClassCmdServer::takeOnlineChannels(const QStringList& onlyIds)
{
    QList<StudentChannel*> channels;
    QMutexLocker lock(&m_lock);
    for (auto it = m_students.cbegin(); it != m_students.cend(); ++it) {
        // An empty list selects everybody online, so callers with a list of changed ids must not
        // call this when that list is empty.
        if (!it.value() || (!onlyIds.isEmpty() && !onlyIds.contains(it.key())))
            continue;
        it.value()->incRef();
        channels.append(it.value());
    }
    return channels;
}

void ClassCmdServer::sendPermission(const QList<StudentChannel*>& channels, bool allowed)
{
    for (StudentChannel* channel : channels) {
        if (allowed)
            channel->allowStudentPush();
        else
            channel->disallowStudentPush();
        // Uses up the reference taken by takeOnlineChannels(); the caller must not touch the
        // channels afterwards.
        channel->decRef();
    }
}

void ClassCmdServer::admireStudent(QString studentId)
{
    const QString id = studentId.toLower();
    // A missing entry starts at 0, so the first praise gives 1. Praise for an offline student is
    // counted too and shows in the next count sent.
    const uint count = ++m_praise[id];
    QList<StudentChannel*> channels = takeOnlineChannels({id});
    for (StudentChannel* channel : std::as_const(channels)) {
        channel->admireStudent(count);
        channel->decRef();
    }
}

void ClassCmdServer::allowStudentPush()
{
    if (m_studentsMayPush)
        return;
    m_studentsMayPush = true;
    QList<StudentChannel*> channels = takeOnlineChannels();
    // Students on the refusal list stay refused and hear nothing.
    for (qsizetype k = channels.size() - 1; k >= 0; --k) {
        // Channels left out here never reach sendPermission(), so their reference is dropped on
        // the spot. Walking from the end keeps the remaining indexes right after removeAt().
        if (m_refusalList.contains(channels[k]->studentId())) {
            channels[k]->decRef();
            channels.removeAt(k);
        }
    }
    sendPermission(channels, true);
}

void ClassCmdServer::disallowStudentPush()
{
    if (!m_studentsMayPush)
        return;
    m_studentsMayPush = false;
    QList<StudentChannel*> channels = takeOnlineChannels();
    for (qsizetype k = channels.size() - 1; k >= 0; --k) {
        if (m_refusalList.contains(channels[k]->studentId())) {
            channels[k]->decRef();
            channels.removeAt(k);
        }
    }
    sendPermission(channels, false);
}

void ClassCmdServer::allowStudentPush(QList<QString> studentIds)
{
    QStringList changed;
    for (const QString& studentId : std::as_const(studentIds)) {
        const QString id = studentId.toLower();
        // remove() is true only for an id that was on the list, so duplicates and students never
        // refused cause no message. While pushing is off for the whole class, the list changes
        // silently and the next general permission reaches them.
        if (m_refusalList.remove(id) && m_studentsMayPush)
            changed << id;
    }
    if (!changed.isEmpty())
        sendPermission(takeOnlineChannels(changed), true);
}

void ClassCmdServer::disallowStudentPush(QList<QString> studentIds)
{
    QStringList changed;
    for (const QString& studentId : std::as_const(studentIds)) {
        const QString id = studentId.toLower();
        if (m_refusalList.contains(id))
            continue;
        m_refusalList.insert(id);
        if (m_studentsMayPush)
            changed << id;
    }
    // The check matters: an empty list would make takeOnlineChannels() return the whole class and
    // refuse everyone.
    if (!changed.isEmpty())
        sendPermission(takeOnlineChannels(changed), false);
}

int ClassCmdServer::getChunkPayload(uint imageId, ushort chunk, QByteArray& out)
{
    return m_push->chunk(imageId, chunk, out);
}

void ClassCmdServer::resendTeacherPushImg(StudentChannel* asker)
{
    // A null asker is passed on as an empty student id.
    m_push->requestResend(asker ? asker->studentId() : QString());
}

ClassCmdServer::TeacherImageInfo ClassCmdServer::currentTeacherImage() const
{
    return {m_push->imageId(), m_push->size(), ClassProtocol::FormatJpeg};
}

PasswordGuard::Verdict ClassCmdServer::checkPassword(const QByteArray& payload, const QHostAddress& peer,
                                                     int& refusals)
{
    return m_passwords.check(m_classPassword, payload, peer, refusals);
}

quint16 ClassCmdServer::serverPort() const
{
    return m_listeners.isEmpty() ? 0 : m_listeners.first()->serverPort();
}

int ClassCmdServer::waitingCount() const
{
    QMutexLocker lock(&m_lock);
    return int(m_waiting.size());
}

QStringList ClassCmdServer::onlineStudents() const
{
    QStringList ids;
    QMutexLocker lock(&m_lock);
    for (auto it = m_students.cbegin(); it != m_students.cend(); ++it)
        if (it.value())
            ids << it.key();
    return ids;
}
