// Miniband on a Wayland session: its window goes through XWayland where
// there is one; the desktop portal (played on a private bus) gives the
// capture's picture, which is saved as on X11; when it does not (no portal,
// the teacher cancelled, the portal refused, an unreadable file) the teacher
// is told what happened and nothing is written.
#include "DesktopGrabber.h"
#include "MinibandMain.h"
#include "PortalStandIn.h"
#include "RecordingPrompt.h"
#include "SyntheticCameraBackend.h"
#include "GeneralCamera.h"
#include "DocCamManager.h"
#include "VelorDataManager.h"
#include "WidgetModeToolBar.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(PortalStandIn::Mode)

class TestPortal : public QObject
{
    Q_OBJECT

private slots:
    // An empty result means that nothing is forced and Qt picks its platform as usual. "xcb" is
    // forced when the session is Wayland and DISPLAY shows that an X server can be reached.
    void platformOnEachSession_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("X11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QByteArray();
        QTest::newRow("Wayland with XWayland")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"} << QByteArray("xcb");
        // Without XDG_SESSION_TYPE the WAYLAND_DISPLAY variable alone is enough to recognise the
        // session.
        QTest::newRow("Wayland socket only, XWayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"} << QByteArray("xcb");
        // Without DISPLAY there is no X server to connect to, so forcing "xcb" would keep the
        // program from starting.
        QTest::newRow("Wayland without XWayland")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"} << QByteArray();
        // A QT_QPA_PLATFORM that is already set wins over the rule, even though this session would
        // otherwise get "xcb".
        QTest::newRow("platform chosen by the user")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1", "QT_QPA_PLATFORM=wayland"} << QByteArray();
    }
    void platformOnEachSession()
    {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, platform);
        // Starts empty and not from the system's environment, so the session the tests run in
        // cannot influence a row.
        QProcessEnvironment env;
        // "DISPLAY=:1" is split at the first equals sign into "DISPLAY" and ":1"; a further equals
        // sign would stay in the value.
        for (const QString& pair : std::as_const(environment))
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        QCOMPARE(minibandPlatform(env), platform);
    }

    void captureThroughThePortal_data()
    {
        QTest::addColumn<bool>("portalPresent");
        QTest::addColumn<PortalStandIn::Mode>("mode");
        QTest::addColumn<QString>("message"); // empty: saved, nothing said
        QTest::newRow("saved") << true << PortalStandIn::Mode::Answer << QString();
        // The mode has no effect in this row, since the portal is not served on the bus.
        QTest::newRow("no portal") << false << PortalStandIn::Mode::Answer << "has no desktop portal";
        QTest::newRow("teacher cancelled") << true << PortalStandIn::Mode::Cancel << "the screenshot was cancelled";
        QTest::newRow("portal refused") << true << PortalStandIn::Mode::Fail << "portal refused";
        QTest::newRow("unreadable picture") << true << PortalStandIn::Mode::BadFile << "does not allow programs";
        // Its dialog left open: told after the answer time, and the next Capture works.
        QTest::newRow("no answer") << true << PortalStandIn::Mode::Silent << "The desktop portal did not answer.";
    }
    void captureThroughThePortal()
    {
        QFETCH(bool, portalPresent);
        QFETCH(PortalStandIn::Mode, mode);
        QFETCH(QString, message);
        QTemporaryDir scratch;
        const QString captures = scratch.filePath(QStringLiteral("captures"));
        {
            // The settings go in through a broker that is destroyed at the end of this block,
            // before the toolbar exists.
            VelorDataManager broker;
            QTRY_VERIFY(broker.isReady());
            broker.setMainVision(VelorDataManager::VISION_DOCCAM, QString());
            broker.setVisionCaptureData(QStringLiteral("Capture"), captures, true, false, QStringLiteral("png"), 0);
            // One second keeps the row without an answer short and well inside the five seconds
            // that the QTRY macros wait by default.
            broker.setDesktopPortalAnswerSeconds(1);
        }
        PortalStandIn portal;
        QVERIFY2(!portal.address().isEmpty(), qPrintable(portal.error()));
        portal.mode = mode;
        portal.picture = QImage(320, 200, QImage::Format_RGB32);
        portal.picture.fill(QColor(250, 200, 10));
        // Without serve() the bus still works but has no portal on it, which is a different
        // failure from having no bus.
        if (portalPresent)
            QVERIFY(portal.serve());
        QDBusConnection bus = portal.clientBus(QStringLiteral("miniband-client"));

        RecordingPrompt prompt;
        WidgetModeServices services;
        // This path does not exist in the new scratch folder, so no recorder installed on the
        // machine can be started by the test.
        services.recorderProgram = scratch.filePath(QStringLiteral("no-recorder-here"));
        // The portal backend is fixed here, so the test takes this way on an X11 machine too. The
        // connection is captured by value because the toolbar can call the function later.
        services.makeGrabber = [bus](QObject* parent) { return new DesktopGrabber(ScreenBackend::Portal, bus, parent); };
        auto toolbar = std::make_unique<WidgetModeToolBar>(nullptr, services);
        toolbar->show();
        QVERIFY(!SyntheticCameraBackend::plug(QStringLiteral("doc:Desk:640x480")).isEmpty());
        // The button becomes usable after the camera has been noticed; a click on a disabled
        // button would do nothing and the test would wait in vain.
        QTRY_VERIFY(toolbar->captureBtn->isEnabled());
        toolbar->captureBtn->click();

        if (message.isEmpty()) {
            // The answer arrives over the bus, so the file appears some time after the click. The
            // macro keeps the event loop running while it waits.
            QTRY_COMPARE(QDir(captures).entryList(QDir::Files).size(), 1);
            const QString saved = QDir(captures).filePath(QDir(captures).entryList(QDir::Files).first());
            QVERIFY2(saved.endsWith(QLatin1String(".png")), qPrintable(saved));
            // PNG keeps colours exactly, so one pixel of the evenly filled picture can be compared
            // for equality.
            QCOMPARE(QImage(saved).pixel(7, 7), portal.picture.pixel(7, 7));
            QCOMPARE(QGuiApplication::clipboard()->image().size(), portal.picture.size());
            QVERIFY(prompt.asked.isEmpty());
        } else {
            // Exactly one message is expected; its text tells the failures apart.
            QTRY_COMPARE(prompt.asked.size(), 1);
            QVERIFY2(prompt.asked.first().message.text.contains(message),
                     qPrintable(prompt.asked.first().message.text));
            QVERIFY(QDir(captures).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
        }
        if (mode == PortalStandIn::Mode::Silent) {
            // After the answer time the open request has to be closed at the portal, or its dialog
            // would stay on the screen beside the next capture.
            QTRY_COMPARE(portal.requestsClosed.size(), 1);
            portal.mode = PortalStandIn::Mode::Answer;
            toolbar->captureBtn->click();
            QTRY_COMPARE(QDir(captures).entryList(QDir::Files).size(), 1);
            // Two requests reached the portal, but there is still one message: the second capture
            // succeeded quietly and the first was not reported again.
            QCOMPARE(portal.screenshotOptions.size(), 2);
            QCOMPARE(prompt.asked.size(), 1);
        }
        // The portal's own file is never left behind.
        for (const QString& file : std::as_const(portal.written))
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));

        // The toolbar goes first, while its camera is still plugged in, so the unplugging does not
        // reach a toolbar that is being taken down.
        toolbar.reset();
        SyntheticCameraBackend::unplug(QStringLiteral("SYN-1"));
        // Objects released with deleteLater wait for an event loop; delivering these events here
        // destroys them before the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Waits until no camera object and no manager remain, so that the next row starts from the
        // same state as the first.
        QTRY_VERIFY(GeneralCamera::liveCount() == 0 && !DocCamManager::exists());
    }
};

// The toolbar and the clipboard need a full GUI application, which this macro sets up before the
// tests run.
QTEST_MAIN(TestPortal)
#include "tst_portal.moc"
