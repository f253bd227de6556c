#pragma once
// The one object through which the program runs a class on the network.
// selectClass() starts the command server for the class and, once it
// listens, the announcement; unselectClass() ends both. Meanwhile it hands
// the teacher's actions to the command server and turns the server's
// reports into the signals of ClassCenterIntf (ids lower-cased).
//
// A reference-counted singleton (acquireClassCenter()); at most one class is
// open. Lock order: ClassImpl's mutex, then ClassCenter::mutex, then the
// announcer's. Everything runs on the GUI thread.

#include "ClassCenterIntf.h"
#include "ClassCmdServerReports.h"
#include "ClassServerConfig.h"

#include <QRecursiveMutex>

#include <functional>
#include <memory>

class ClassCmdServer;
class UPnPClassServer;
class VelorDataManager;

class ClassCenter : public ClassCenterIntf, public ClassCmdServerReports
{
    Q_OBJECT
public:
    void release() override;
    // 0 when the class is open afterwards (also when it was open already,
    // letter case of the subject aside); -1 when the class's port cannot be
    // listened on: then no class is open and nothing was announced.
    int selectClass(KiruVisionClass& openClass, KiruVisionTeacher& teacher) override;
    void unselectClass() override;
    // 0 when handed to the open class, -1 without one (nothing is sent).
    int admireStudent(QString studentId) override;
    // Also -1 for a null picture.
    int pushImg(QImage image) override;
    int allowStudentPush() override;
    int disallowStudentPush() override;
    int allowStudentPush(QList<QString> studentIds) override;
    int disallowStudentPush(QList<QString> studentIds) override;

    // For the command server: emit the interface's signals, directly.
    void fireStudentCheckedIn(QString studentId) override;
    void fireStudentCheckedOut(QString studentId) override;
    void fireStudentUnavailable(QString studentId) override;
    void fireStudentPushImgReceived(QString studentId, QImage image) override;
    void fireStudentHeadImgReceived(QString studentId, QImage image, uint faceScale, uint faceLeft,
                                    uint faceTop) override;
    void fireStudentRefused(QString studentId) override;

    bool isClassOpen() const { return m_classOpen; }
    // The class last opened successfully.
    KiruVisionClass selectedClass() const { return m_selectedClass; }
    // The server of the open class; null when none is open.
    ClassCmdServer* commandServer() const { return m_server; }
    // How each class's server is configured; by default from the
    // environment and the shared settings. Tests replace it.
    void setServerConfigSource(std::function<ClassServerConfig()> source);

    static QRecursiveMutex mutex;

private:
    friend ClassCenterIntf* acquireClassCenter();
    ClassCenter();
    ~ClassCenter() override;
    int prepareClass(QString subject, KiruVisionClass& openClass, KiruVisionTeacher& teacher);
    ClassServerConfig serverConfig();

    static ClassCenter* _inst;

    KiruVisionClass m_selectedClass;
    int m_refCount = 1;
    bool m_classOpen = false;
    ClassCmdServer* m_server = nullptr;
    UPnPClassServer* m_announcer = nullptr;
    std::function<ClassServerConfig()> m_configSource;
    std::unique_ptr<VelorDataManager> m_settings;
};
