#pragma once
// A desktop portal played by the tests on a private D-Bus daemon of their
// own (no service files, so nothing real is ever started on it): the
// Screenshot interface answers as `mode` says, with a picture file it
// writes, a cancel, or a failure; the ScreenCast interface as `castMode`
// says. Without `serve()` the bus has no portal.

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

class PortalStandIn : public QObject
{
    Q_OBJECT
public:
    enum class Mode {
        Answer,    // the picture, as a PNG file named by its uri
        Cancel,    // response 1, as when the teacher closes the dialog
        Fail,      // response 2
        BadFile,   // a uri to a file that is no picture
        Silent,    // never answers
        IntoPictures, // KDE's portal: saves into the user's pictures folder; "cancelled" when it is missing
    };

    PortalStandIn();
    ~PortalStandIn() override;

    // The private bus; empty when dbus-daemon could not start (`error` says why).
    QString address() const { return busAddress; }
    QString error() const { return startError; }
    // A client's connection to the private bus, under a name of its own.
    QDBusConnection clientBus(const QString& name);

    // Takes the portal's name on the bus and answers from now on; withdraw()
    // gives the name up again (the bus then has no portal).
    bool serve();
    void withdraw();

    enum class CastMode {
        DeadRemote,   // every step answered; the PipeWire remote is a socket nobody serves
        Cancel,       // the teacher cancels the dialog of Start
        NoRemote,     // OpenPipeWireRemote answers an error
        CloseSession, // a remote that stays silent; then the portal closes the session
        PipeWire,     // the remote is this user's PipeWire ($XDG_RUNTIME_DIR/pipewire-0), the stream castNode
        SilentStart,  // Start never answered, as a dialog nobody answers
    };

    Mode mode = Mode::Answer;
    CastMode castMode = CastMode::DeadRemote;
    // AvailableCursorModes of the ScreenCast interface.
    uint cursorModes = 1 | 2;
    // The options of each SelectSources call, and how many sessions were closed.
    QList<QVariantMap> selectOptions;
    int sessionsClosed = 0;
    QString restoreTokenToGive = QStringLiteral("token-from-the-portal");
    quint32 castNode = 42;

    // Closes the cast's session from the portal's side, as when the teacher
    // stops the sharing in the desktop's own controls.
    void closeSessionNow();
    QImage picture;
    // What the portal was asked, for the tests to look at.
    QList<QVariantMap> screenshotOptions;
    // Files it wrote (removed by a client that read them).
    QStringList written;
    // Requests the client closed (Request.Close) before they were answered.
    QStringList requestsClosed;

    // Called by the adaptor.
    QString screenshot(const QString& sender, const QVariantMap& options);
    QString createSession(const QString& sender, const QVariantMap& options);
    QString selectSources(const QString& sender, const QVariantMap& options);
    QString startCast(const QString& sender, const QVariantMap& options);
    void openRemote(const QDBusMessage& call);
    void closeSession(const QString& path);
    void closeRequest(const QString& path);

private:
    void respond(const QString& path, uint code, const QVariantMap& results);
    QString requestPath(const QString& sender, const QVariantMap& options) const;
    // The request's object, exported at its path until answered or closed.
    QString openRequest(const QString& sender, const QVariantMap& options);
    QString sessionPath;
    int heldSocket = -1;

    QTemporaryDir folder;
    QProcess daemon;
    QString busAddress;
    QString startError;
    QString serviceConnection;
    QStringList clientNames;
};
