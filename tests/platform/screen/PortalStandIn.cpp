#include "PortalStandIn.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QTimer>
#include <QUrl>

namespace {

constexpr const char* PortalName = "org.freedesktop.portal.Desktop";
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";

// The object at the portal's path; its adaptors hand the calls to the
// stand-in with the caller's bus name, which the request path is made from.
class PortalObject : public QObject
{
public:
    explicit PortalObject(PortalStandIn* owner)
        : QObject(owner)
        , standIn(owner)
    {
    }
    PortalStandIn* standIn;
};

class ScreenshotAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    explicit ScreenshotAdaptor(PortalObject* parent)
        : QDBusAbstractAdaptor(parent)
        , object(parent)
    {
    }
    uint version() const { return 2; }

public slots:
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& call)
    {
        return QDBusObjectPath(object->standIn->screenshot(call.service(), options));
    }

private:
    PortalObject* object;
};

}

PortalStandIn::PortalStandIn()
{
    const QString config = folder.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        // A bare session bus: no service directories, so no real portal (nor
        // anything else) is started on it. Its socket is in /tmp, as the
        // tests' own folders make too long a socket name.
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                  "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                  "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                                  "<auth>EXTERNAL</auth><policy context=\"default\">"
                                  "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                  "<allow own=\"*\"/></policy></busconfig>\n")
                       .toUtf8());
        file.close();
    }
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted(5000)) {
        startError = QStringLiteral("dbus-daemon did not start (Debian package dbus-daemon): %1").arg(daemon.errorString());
        return;
    }
    while (!daemon.canReadLine() && daemon.state() == QProcess::Running)
        daemon.waitForReadyRead(5000);
    busAddress = QString::fromUtf8(daemon.readLine()).trimmed();
    if (busAddress.isEmpty())
        startError = QStringLiteral("dbus-daemon named no address: %1").arg(QString::fromUtf8(daemon.readAllStandardError()));
}

PortalStandIn::~PortalStandIn()
{
    for (const QString& name : std::as_const(clientNames))
        QDBusConnection::disconnectFromBus(name);
    if (!serviceConnection.isEmpty())
        QDBusConnection::disconnectFromBus(serviceConnection);
    daemon.terminate();
    daemon.waitForFinished(5000);
}

QDBusConnection PortalStandIn::clientBus(const QString& name)
{
    clientNames << name;
    return QDBusConnection::connectToBus(busAddress, name);
}

bool PortalStandIn::serve()
{
    serviceConnection = QStringLiteral("portal-stand-in-%1").arg(quintptr(this));
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, serviceConnection);
    auto* object = new PortalObject(this);
    new ScreenshotAdaptor(object);
    return bus.isConnected() && bus.registerObject(QLatin1String(PortalPath), object, QDBusConnection::ExportAdaptors)
        && bus.registerService(QLatin1String(PortalName));
}

QString PortalStandIn::screenshot(const QString& sender, const QVariantMap& options)
{
    screenshotOptions << options;
    QString caller = sender.mid(1);
    caller.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("%1/request/%2/%3")
                             .arg(QLatin1String(PortalPath), caller, options.value(QStringLiteral("handle_token")).toString());
    QString file;
    switch (mode) {
    case Mode::Answer:
        file = folder.filePath(QStringLiteral("Screenshot-%1.png").arg(screenshotOptions.size()));
        picture.save(file, "PNG");
        written << file;
        respond(path, 0, {{QStringLiteral("uri"), QUrl::fromLocalFile(file).toString()}});
        break;
    case Mode::BadFile: {
        file = folder.filePath(QStringLiteral("Screenshot-%1.png").arg(screenshotOptions.size()));
        QFile bad(file);
        if (bad.open(QIODevice::WriteOnly))
            bad.write("not a picture");
        written << file;
        respond(path, 0, {{QStringLiteral("uri"), QUrl::fromLocalFile(file).toString()}});
        break;
    }
    case Mode::Cancel:
        respond(path, 1, {});
        break;
    case Mode::Fail:
        respond(path, 2, {});
        break;
    case Mode::Silent:
        break;
    }
    return path;
}

void PortalStandIn::respond(const QString& path, uint code, const QVariantMap& results)
{
    // After the call's reply, as a portal answers.
    QTimer::singleShot(0, this, [this, path, code, results] {
        QDBusMessage signal =
            QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << code << results;
        QDBusConnection(serviceConnection).send(signal);
    });
}

#include "PortalStandIn.moc"
