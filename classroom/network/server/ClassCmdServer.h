#pragma once
// The teacher's server of one open class: listens for student devices,
// makes a StudentChannel for every connection, admits students against the
// class database, drops checked-in students that fall silent and closes
// connections that never check in, keeps the push permissions and praise
// counts, and reports the students to the class centre.
//
// Made by the class centre when a class opens; shutdownAndSelfDestruct()
// ends it and deletes it later. All of it runs on the GUI thread. The lock
// guards the channel collections; it is never held while the server calls a
// channel's sending operations or the class centre (channels are taken with
// a reference under the lock and called after it is released).

#include "ClassServerConfig.h"
#include "KiruVisionClass.h"
#include "PasswordGuard.h"
#include "StudentPictureBudget.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class ClassCmdServerReports;
class KiruVisionClassDBManagerIntf;
class QTcpServer;
class StudentChannel;
class TeacherImagePush;

class ClassCmdServer : public QObject
{
    Q_OBJECT
public:
    struct TeacherImageInfo
    {
        quint32 imageId = 0;
        // 0 while no picture has been pushed in this class.
        quint32 size = 0;
        quint16 format = ClassProtocol::FormatJpeg;
    };

    // `database` defaults to the class-database service.
    ClassCmdServer(ClassCmdServerReports& center, const KiruVisionClass& openClass, const QString& teacherName,
                   const ClassServerConfig& config = ClassServerConfig::fromEnvironment(),
                   KiruVisionClassDBManagerIntf* database = nullptr);
    ~ClassCmdServer() override;

    // 0 when listening on every configured address, -1 when not.
    int startup();
    // Ends every channel without reports, stops listening, deletes later.
    void shutdownAndSelfDestruct();

    // Pushes the teacher's picture to every connection: the indication, the
    // multicast chunks at the protocol's pace, the done message. A push
    // still running is replaced. -1 for a null picture, else 0.
    int pushTeacherImage(QImage image);
    // One more praise for the student; an online student hears the count.
    void admireStudent(QString studentId);
    // Permission for every student; a message only on a change.
    void allowStudentPush();
    void disallowStudentPush();
    // Permission for the listed students (ids without regard to case).
    void allowStudentPush(QList<QString> studentIds);
    void disallowStudentPush(QList<QString> studentIds);

    // --- for the channels ---------------------------------------------------
    // 0 admitted, -1 not an active member of the open class, -2 online on
    // another connection. `studentId` is lower-cased.
    int reserveStudentCheckIn(QString studentId, StudentChannel* channel);
    // False when the student is on the refusal list.
    bool checkStudentPush(QString studentId) const;
    bool studentsMayPush() const { return m_studentsMayPush; }
    uint praiseCount(const QString& studentId) const { return m_praise.value(studentId.toLower()); }
    void studentCheckedIn(QString studentId);
    // A check-in refused by reserveStudentCheckIn because the id is no
    // member of the class (reported while the server runs).
    void studentRefused(QString studentId);
    void studentCheckedOut(QString studentId);
    void studentPushImgReceived(QString studentId, QImage image);
    void studentHeadImgReceived(QString studentId, QImage image, uint faceScale, uint faceLeft, uint faceTop);
    void channelDisconnected(StudentChannel* channel);
    // 0 with `out` filled, -1 not the current picture, -2 no such chunk.
    int getChunkPayload(uint imageId, ushort chunk, QByteArray& out);
    void resendTeacherPushImg(StudentChannel* asker);
    TeacherImageInfo currentTeacherImage() const;
    PasswordGuard::Verdict checkPassword(const QByteArray& payload, const QHostAddress& peer, int& refusals);
    const QByteArray& classText() const { return m_classText; }
    const QByteArray& classPassword() const { return m_classPassword; }
    const ClassServerConfig& config() const { return m_config; }
    // The class-wide budget of student pictures, shared with the channels.
    const std::shared_ptr<StudentPictureBudget>& pictureBudget() const { return m_pictureBudget; }

    // The next image id of the program's run: 1, 2, 3, ... across classes,
    // 0 never.
    static quint32 takeTeacherPushId();

    // --- for tests and diagnostics -----------------------------------------
    TeacherImagePush* teacherPush() const { return m_push; }
    // The port listened on (the first address's, when several).
    quint16 serverPort() const;
    int waitingCount() const;
    // Lower-cased ids of the students online now.
    QStringList onlineStudents() const;

public slots:
    // One alive check: silent students and connections past their check-in
    // deadline are dropped. Runs on the alive timer, or by hand when the
    // configuration has no period.
    void checkAlive();

private slots:
    void gotNewConnection();

private:
    // Ends the channels and the listeners; no report reaches the centre.
    void closeEverything();
    // Channels of every admitted student online, each with a reference.
    QList<StudentChannel*> takeOnlineChannels(const QStringList& onlyIds = {});
    // Sends one message to every open connection, checked in or not.
    void sendToAll(quint16 command, const QByteArray& payload);
    // Sends each channel its permission and drops the references.
    void sendPermission(const QList<StudentChannel*>& channels, bool allowed);
    bool mayPush(const QString& lowerId) const { return m_studentsMayPush && !m_refusalList.contains(lowerId); }
    bool m_shutDown = false;

    ClassCmdServerReports& m_center;
    KiruVisionClass m_class;
    KiruVisionClassDBManagerIntf* m_database = nullptr;
    ClassServerConfig m_config;
    QByteArray m_classText;
    QByteArray m_classPassword;
    QList<QTcpServer*> m_listeners;
    QTimer m_aliveTimer;
    PasswordGuard m_passwords;
    std::shared_ptr<StudentPictureBudget> m_pictureBudget;
    TeacherImagePush* m_push = nullptr;
    static quint32 teacherPushCounter;

    bool m_studentsMayPush = true;
    QHash<QString, uint> m_praise;
    // Lower-cased ids of the students refused permission to push.
    QSet<QString> m_refusalList;

    mutable QMutex m_lock;
    QList<StudentChannel*> m_waiting;
    // An entry keeps its id when its channel ends without check-out.
    QMap<QString, StudentChannel*> m_students;
};
