#pragma once
// One simulated student device on the class command protocol
// (docs/class-protocol.md): connects, says hello, proves the class password,
// checks in, pings, pushes pictures and head shots, and records every frame
// the teacher sends. Well-behaved by default; the raw operations let a test
// or the kiru-student-sim tool script any misbehaviour.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

class QTcpSocket;
class QUdpSocket;

class StudentDevice : public QObject
{
    Q_OBJECT
public:
    struct Plan
    {
        QString studentId;
        // The class password the device's user typed (used for the proof).
        QByteArray password;
        QList<quint32> versions{100};
        // Hello, proof (when the class asks for one) and check-in by itself
        // once connected.
        bool autoHandshake = true;
        // A ping every so often once admitted; 0 sends none.
        int pingIntervalMs = 0;
        // Every frame leaves one byte per write.
        bool splitBytes = false;

        // --- the teacher's pushed pictures ---
        // Join 239.255.255.250:3669 on this interface (none: no multicast;
        // the device then fetches every chunk over TCP after the done message).
        QString multicastInterface;
        // Share of datagrams dropped on purpose, 0 to 1 (seeded per device).
        double dropRatio = 0.0;
        // Fetch the chunks missing at the done message over TCP.
        bool fetchMissing = true;
        // Ask for a resend (0x1006) at every indication: a device that keeps
        // asking.
        bool resendOnIndication = false;
        // Stop reading the socket once admitted (a device that hangs).
        bool stopReading = false;
        // pushPicture() sends its chunks as the socket drains instead of
        // all at once, so that a device pushing a large picture holds a
        // small send buffer (hundreds of devices in one process).
        bool pacedPushes = false;
    };

    // A teacher picture as the device put it together.
    struct TeacherPicture
    {
        quint32 imageId = 0;
        QByteArray bytes;
        int viaMulticast = 0;
        int viaFetch = 0;
    };

    struct Frame
    {
        quint16 code = 0;
        QByteArray payload;
    };

    enum class Stage { Idle, Connecting, Helloed, Proving, CheckingIn, Admitted, Closed };

    explicit StudentDevice(Plan plan, QObject* parent = nullptr);
    ~StudentDevice() override;

    const Plan& plan() const { return m_plan; }
    Stage stage() const { return m_stage; }
    QString studentId() const { return m_plan.studentId; }
    bool isConnected() const;

    void connectTo(const QHostAddress& host, quint16 port);
    void disconnectNow();

    // --- raw protocol -------------------------------------------------------
    void sendFrame(quint16 code, const QByteArray& payload = QByteArray());
    void sendRaw(const QByteArray& bytes);
    void hello();
    // A proof for `nonce` (32 random bytes when empty); `proof` replaces the
    // computed one when given.
    void passwordCheck(QByteArray nonce = QByteArray(), QByteArray proof = QByteArray());
    void checkIn(const QByteArray& idBytes);
    void checkIn();
    void ping(const QByteArray& payload = QByteArray(4, '\x2a'));
    void checkOut();
    void announcePicture(quint32 imageId, quint32 size, quint16 chunkSize, quint16 format);
    void announceHeadShot(quint32 imageId, quint32 size, quint32 faceScale, quint16 chunkSize, quint16 format,
                          quint16 faceLeft, quint16 faceTop);
    void sendChunk(quint32 imageId, quint16 index, const QByteArray& bytes);
    // Announces and sends a whole picture (head shot when faceScale != 0).
    void pushPicture(quint32 imageId, const QByteArray& bytes, quint16 chunkSize, quint16 format,
                     quint32 faceScale = 0, quint16 faceLeft = 0, quint16 faceTop = 0);

    // --- what the teacher sent ----------------------------------------------
    const QList<Frame>& received() const { return m_received; }
    QList<quint16> receivedCodes() const;
    int countOf(quint16 code) const;
    // The last frame with that code (code 0xFFFF and empty when none).
    Frame last(quint16 code) const;
    void clearReceived() { m_received.clear(); }
    // The class text and password flag of the hello reply.
    QString classText() const { return m_classText; }
    bool classHasPassword() const { return m_classHasPassword; }
    // Result of the last check-in reply (1 before any).
    int checkInResult() const { return m_checkInResult; }

    // Teacher pictures completed, oldest first.
    const QList<TeacherPicture>& teacherPictures() const { return m_pictures; }
    // Multicast datagrams received (dropped ones included).
    int datagramsSeen() const { return m_datagramsSeen; }

    // Runs the event loop until `done` holds or the time is up.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    bool waitForCount(quint16 code, int count, int timeoutMs = 5000);
    bool waitForClose(int timeoutMs = 5000);

signals:
    void connectedToTeacher();
    void teacherPictureComplete(quint32 imageId);
    void frameReceived(quint16 code, QByteArray payload);
    void admitted();
    void refused(int result);
    void closed();
    // A paced push has handed its last chunk to the socket.
    void pushSent(quint32 imageId);

private:
    void readFrames();
    void handle(const Frame& frame);
    void joinMulticast();
    void readDatagrams();
    // A picture under way: `have` marks the chunks received.
    void startPicture(quint32 imageId, quint32 size);
    void storeChunk(quint32 imageId, quint16 index, const char* data, qsizetype length, bool viaFetch);
    void fetchMissing();
    void completeIfWhole();
    void pumpPushes();

    Plan m_plan;
    QTcpSocket* m_socket = nullptr;
    QByteArray m_inbox;
    QList<Frame> m_received;
    Stage m_stage = Stage::Idle;
    QString m_classText;
    bool m_classHasPassword = false;
    int m_checkInResult = 1;
    QTimer m_pingTimer;

    QUdpSocket* m_multicast = nullptr;
    quint32 m_rngState = 1;
    int m_datagramsSeen = 0;
    struct Assembly
    {
        quint32 imageId = 0;
        quint32 size = 0;
        QByteArray bytes;
        QList<bool> have;
        int missing = 0;
        int viaMulticast = 0;
        int viaFetch = 0;
        bool complete = false;
    };
    Assembly m_assembly;
    struct PendingPush
    {
        quint32 imageId = 0;
        QByteArray bytes;
        quint16 chunkSize = 0;
        quint16 next = 0;
    };
    QList<PendingPush> m_pushes;
    QList<TeacherPicture> m_pictures;
};
