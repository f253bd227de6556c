#pragma once
// A desktop portal played by the tests on a private D-Bus daemon of their
// own (no service files, so nothing real is ever started on it): the
// Screenshot interface answers as `mode` says, with a picture file it
// writes, a cancel, or a failure. Without `serve()` the bus has no portal.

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
    };

    PortalStandIn();
    ~PortalStandIn() override;

    // The private bus; empty when dbus-daemon could not start (`error` says why).
    QString address() const { return busAddress; }
    QString error() const { return startError; }
    // A client's connection to the private bus, under a name of its own.
    QDBusConnection clientBus(const QString& name);

    // Takes the portal's name on the bus and answers from now on.
    bool serve();

    Mode mode = Mode::Answer;
    QImage picture;
    // What the portal was asked, for the tests to look at.
    QList<QVariantMap> screenshotOptions;
    // Files it wrote (removed by a client that read them).
    QStringList written;

    // Called by the adaptor.
    QString screenshot(const QString& sender, const QVariantMap& options);

private:
    void respond(const QString& path, uint code, const QVariantMap& results);

    QTemporaryDir folder;
    QProcess daemon;
    QString busAddress;
    QString startError;
    QString serviceConnection;
    QStringList clientNames;
};
