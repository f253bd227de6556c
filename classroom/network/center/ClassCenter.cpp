/*
 * Ties the lifetime of a class's command server to its announcement and relays calls between the
 * program and that server. Selecting a class closes the previous one, starts a server and only
 * then announces it; releasing the last reference undoes all of this before the object goes. Calls
 * from the program take the static mutex and pass to m_server, while reports from the server come
 * back through the fire methods and leave as signals.
 */
#include "ClassCenter.h"

#include "ClassCmdServer.h"
#include "UPnPClassServer.h"
#include "VelorDataManager.h"

// Recursive because release() and selectClass() hold it while they call unselectClass(), which
// locks it again.
QRecursiveMutex ClassCenter::mutex;
ClassCenter* ClassCenter::_inst = nullptr;

ClassCenterIntf* acquireClassCenter()
{
    QMutexLocker lock(&ClassCenter::mutex);
    // A new object starts with a count of 1, so only later calls add to it: three acquires need
    // three releases.
    if (!ClassCenter::_inst)
        ClassCenter::_inst = new ClassCenter();
    else
        ++ClassCenter::_inst->m_refCount;
    return ClassCenter::_inst;
}

ClassCenter::ClassCenter() : m_announcer(UPnPClassServer::aquireUPnPClassServer()) {}

ClassCenter::~ClassCenter() = default;

void ClassCenter::release()
{
    QMutexLocker lock(&mutex);
    if (--m_refCount >= 1)
        return;
    // Cleared first, so the next acquire builds a new centre. unselectClass() still needs
    // m_announcer, hence the reference to it is given back afterwards.
    _inst = nullptr;
    unselectClass();
    m_announcer->release();
    m_announcer = nullptr;
    disconnect();
    // Deletion waits for the event loop, so a release() made from a slot of one of this object's
    // signals does not destroy it in mid-call.
    deleteLater();
}

void ClassCenter::setServerConfigSource(std::function<ClassServerConfig()> source)
{
    QMutexLocker lock(&mutex);
    m_configSource = std::move(source);
}

ClassServerConfig ClassCenter::serverConfig()
{
    // A replaced source decides everything: neither the environment nor the settings are read
    // then.
    if (m_configSource)
        return m_configSource();
    ClassServerConfig config = ClassServerConfig::fromEnvironment();
    if (!m_settings)
        m_settings = std::make_unique<VelorDataManager>();
    int mib = 0;
    // If the setting cannot be read, the environment's limit stays. A value of 8 gives 8 * 1024 *
    // 1024 = 8388608 bytes; widening to 64 bits first keeps 2048 and more from overflowing an int.
    if (m_settings->getClassStudentImageMaxMiB(mib) == VelorDataManager::Ok)
        config.maxStudentImageBytes = qint64(mib) * 1024 * 1024;
    return config;
}

int ClassCenter::selectClass(KiruVisionClass& openClass, KiruVisionTeacher& teacher)
{
    QMutexLocker lock(&mutex);
    // With "Math" open, selecting "math" returns 0 and leaves the running server and announcement
    // alone, so changed class or teacher details are not taken over.
    if (m_classOpen && QString::compare(m_selectedClass.subject, openClass.subject, Qt::CaseInsensitive) == 0)
        return 0;
    // The old class ends before the new server starts. If that start fails, no class is open
    // rather than the old one.
    unselectClass();
    const int result = prepareClass(openClass.subject, openClass, teacher);
    if (result != 0)
        return result;
    // Set only after success: unselectClass() uses m_server without a null test whenever this flag
    // is true.
    m_classOpen = true;
    m_selectedClass = openClass;
    return 0;
}

int ClassCenter::prepareClass(QString subject, KiruVisionClass& openClass, KiruVisionTeacher& teacher)
{
    const QString teacherName = teacher.firstName + QLatin1Char(' ') + teacher.lastName;
    // The server starts first: a class whose port is taken is never
    // announced, so no device is sent to a class that cannot be joined.
    m_server = new ClassCmdServer(*this, openClass, teacherName, serverConfig());
    const int result = m_server->startup();
    if (result < 0) {
        // The server disposes of itself, so it is not deleted here and the pointer is dropped at
        // once.
        m_server->shutdownAndSelfDestruct();
        m_server = nullptr;
        return result;
    }
    m_announcer->openClass(subject, teacherName);
    return result;
}

void ClassCenter::unselectClass()
{
    QMutexLocker lock(&mutex);
    if (!m_classOpen)
        return;
    // The server goes down before the announcement is withdrawn, the reverse of prepareClass().
    m_server->shutdownAndSelfDestruct();
    m_server = nullptr;
    m_announcer->closeClass();
    m_classOpen = false;
}

int ClassCenter::admireStudent(QString studentId)
{
    QMutexLocker lock(&mutex);
    if (!m_server)
        return -1;
    m_server->admireStudent(studentId);
    return 0;
}

int ClassCenter::pushImg(QImage image)
{
    QMutexLocker lock(&mutex);
    if (!m_server)
        return -1;
    // Unlike its neighbours this returns the server's own result, so -1 can also come from there.
    return m_server->pushTeacherImage(image);
}

int ClassCenter::allowStudentPush()
{
    QMutexLocker lock(&mutex);
    if (!m_server)
        return -1;
    m_server->allowStudentPush();
    return 0;
}

int ClassCenter::disallowStudentPush()
{
    QMutexLocker lock(&mutex);
    if (!m_server)
        return -1;
    m_server->disallowStudentPush();
    return 0;
}

int ClassCenter::allowStudentPush(QList<QString> studentIds)
{
    QMutexLocker lock(&mutex);
    if (!m_server)
        return -1;
    m_server->allowStudentPush(studentIds);
    return 0;
}

int ClassCenter::disallowStudentPush(QList<QString> studentIds)
{
    QMutexLocker lock(&mutex);
    if (!m_server)
        return -1;
    m_server->disallowStudentPush(studentIds);
    return 0;
}

// The fire methods take no lock and emit on the caller's thread. Directly connected slots finish
// before the server's call returns, so a slow slot holds up the server.
void ClassCenter::fireStudentCheckedIn(QString studentId)
{
    emit studentCheckedIn(studentId);
}

void ClassCenter::fireStudentCheckedOut(QString studentId)
{
    emit studentCheckedOut(studentId);
}

void ClassCenter::fireStudentUnavailable(QString studentId)
{
    emit studentUnavailable(studentId);
}

void ClassCenter::fireStudentRefused(QString studentId)
{
    emit studentRefused(studentId);
}

void ClassCenter::fireStudentPushImgReceived(QString studentId, QImage image)
{
    emit studentPushImgReceived(studentId, image);
}

void ClassCenter::fireStudentHeadImgReceived(QString studentId, QImage image, uint faceScale, uint faceLeft,
                                             uint faceTop)
{
    emit studentHeadImgReceived(studentId, image, faceScale, faceLeft, faceTop);
}
