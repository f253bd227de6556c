// The screen layer: which way each session's desktop is read, and the
// portal's screenshot against a stand-in portal on a private bus, answered,
// cancelled, refused, absent or unreadable; the portal's file never left.
#include "DesktopGrabber.h"
#include "PortalStandIn.h"
#include "ScreenTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ScreenBackend)
Q_DECLARE_METATYPE(ScreenError)
Q_DECLARE_METATYPE(PortalStandIn::Mode)

class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void backendChoice_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("forced");
        QTest::addColumn<ScreenBackend>("expected");
        QTest::newRow("X11 session") << "xcb" << "x11" << "" << "" << ScreenBackend::X11Grab;
        QTest::newRow("no session type") << "xcb" << "" << "" << "" << ScreenBackend::X11Grab;
        QTest::newRow("Qt on Wayland") << "wayland" << "wayland" << "wayland-0" << "" << ScreenBackend::Portal;
        QTest::newRow("Qt's wayland-egl platform") << "wayland-egl" << "" << "" << "" << ScreenBackend::Portal;
        // An xcb client inside a Wayland session: the platform name alone would say X11, so either
        // the session type or a Wayland socket name must be enough to choose the portal.
        QTest::newRow("XWayland client, session type") << "xcb" << "wayland" << "" << "" << ScreenBackend::Portal;
        QTest::newRow("XWayland client, socket only") << "xcb" << "" << "wayland-1" << "" << ScreenBackend::Portal;
        // The forced value outranks what the session says. "PORTAL" below shows that its case does
        // not matter, and "grim", which names no backend, falls back to the usual detection: xcb
        // with x11 gives X11Grab.
        QTest::newRow("forced X11 on Wayland") << "wayland" << "wayland" << "wayland-0" << "x11"
                                               << ScreenBackend::X11Grab;
        QTest::newRow("forced portal on X11") << "xcb" << "x11" << "" << "PORTAL" << ScreenBackend::Portal;
        QTest::newRow("unknown forced value") << "xcb" << "x11" << "" << "grim" << ScreenBackend::X11Grab;
    }
    void backendChoice()
    {
        QFETCH(QString, platform);
        QFETCH(QString, sessionType);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, forced);
        QFETCH(ScreenBackend, expected);
        QProcessEnvironment environment;
        // A variable is inserted only when its cell is filled, so an empty cell tests an unset
        // variable, not one set to an empty string. The environment starts empty, which keeps the
        // result independent of the desktop the test runs on.
        if (!sessionType.isEmpty())
            environment.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
        if (!waylandDisplay.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
        if (!forced.isEmpty())
            environment.insert(QStringLiteral("KIRU_SCREEN_BACKEND"), forced);
        QCOMPARE(chooseScreenBackend(platform, environment), expected);
    }

    void portalScreenshot_data()
    {
        QTest::addColumn<bool>("portalPresent");
        QTest::addColumn<PortalStandIn::Mode>("mode");
        QTest::addColumn<ScreenError>("expected");
        QTest::newRow("answered") << true << PortalStandIn::Mode::Answer << ScreenError::None;
        QTest::newRow("teacher cancelled") << true << PortalStandIn::Mode::Cancel << ScreenError::Cancelled;
        QTest::newRow("portal refused") << true << PortalStandIn::Mode::Fail << ScreenError::Failed;
        QTest::newRow("no picture in the file") << true << PortalStandIn::Mode::BadFile << ScreenError::NoPicture;
        // The mode is a filler here: with the first column false serve() is not called, so no
        // portal acts on it.
        QTest::newRow("no portal on the bus") << false << PortalStandIn::Mode::Answer << ScreenError::NoPortal;
    }
    void portalScreenshot()
    {
        QFETCH(bool, portalPresent);
        QFETCH(PortalStandIn::Mode, mode);
        QFETCH(ScreenError, expected);
        PortalStandIn portal;
        QVERIFY2(!portal.address().isEmpty(), qPrintable(portal.error()));
        portal.mode = mode;
        portal.picture = QImage(64, 40, QImage::Format_RGB32);
        portal.picture.fill(QColor(200, 30, 60));
        // The bus exists whether or not serve() is called. Skipping it leaves a working bus with
        // no portal on it, which is a different case from having no bus.
        if (portalPresent)
            QVERIFY(portal.serve());

        DesktopGrabber grabber(ScreenBackend::Portal, portal.clientBus(QStringLiteral("screen-client")));
        QList<ScreenPicture> answers;
        grabber.grab([&](const ScreenPicture& picture) { answers << picture; });
        QTRY_COMPARE(answers.size(), 1);
        QVERIFY(!grabber.busy());
        // The reference points into answers, so it must not be used after the wait at the end,
        // where a further answer could make the list reallocate.
        const ScreenPicture& answer = answers.first();
        QVERIFY2(answer.error == expected, screenErrorName(answer.error));
        if (expected == ScreenError::None) {
            QCOMPARE(answer.image.size(), portal.picture.size());
            // One pixel can speak for the whole picture because it was filled with a single
            // colour; the size check before it catches cropping or scaling.
            QCOMPARE(answer.image.pixel(3, 3), portal.picture.pixel(3, 3));
        } else {
            // A failure carries no image but does carry a text that explains it, whichever of the
            // failing rows is run.
            QVERIFY(answer.image.isNull());
            QVERIFY(!answer.detail.isEmpty());
        }
        if (portalPresent) {
            // Asked without the portal's dialog.
            QCOMPARE(portal.screenshotOptions.size(), 1);
            // A missing option fails here too: value() would then return an invalid QVariant,
            // which does not equal QVariant(false).
            QCOMPARE(portal.screenshotOptions.first().value(QStringLiteral("interactive")), QVariant(false));
        }
        for (const QString& file : std::as_const(portal.written))
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file + " was left behind"));
        // Nothing more comes later.
        QTest::qWait(50);
        QCOMPARE(answers.size(), 1);
    }

    // One grabber handles one request at a time. A grab() made while another waits is answered
    // with Failed before the call returns, does not reach the portal, and leaves the first request
    // pending.
    void secondRequestWhileOneWaits()
    {
        PortalStandIn portal;
        QVERIFY2(!portal.address().isEmpty(), qPrintable(portal.error()));
        portal.mode = PortalStandIn::Mode::Silent;
        QVERIFY(portal.serve());
        DesktopGrabber grabber(ScreenBackend::Portal, portal.clientBus(QStringLiteral("screen-client")));
        int answers = 0;
        grabber.grab([&](const ScreenPicture&) { ++answers; });
        // Waiting until the portal has recorded the first request makes sure that the second
        // grab() meets one that is already out on the bus.
        QTRY_COMPARE(portal.screenshotOptions.size(), 1);
        QVERIFY(grabber.busy());
        // Starts as None so that a callback that is not run fails the comparison below, which does
        // not wait.
        ScreenError second = ScreenError::None;
        grabber.grab([&](const ScreenPicture& picture) { second = picture.error; });
        QCOMPARE(second, ScreenError::Failed);
        QCOMPARE(portal.screenshotOptions.size(), 1);
        QCOMPARE(answers, 0);
    }

    // A portal whose dialog nobody answers never answers the request (GNOME's
    // access dialog left open): the request is closed after the answer time
    // and told, and the next capture is asked and answered.
    void unansweredRequestClosedThenNextAnswered()
    {
        PortalStandIn portal;
        QVERIFY2(!portal.address().isEmpty(), qPrintable(portal.error()));
        portal.mode = PortalStandIn::Mode::Silent;
        portal.picture = QImage(32, 20, QImage::Format_RGB32);
        portal.picture.fill(QColor(10, 200, 30));
        QVERIFY(portal.serve());
        DesktopGrabber grabber(ScreenBackend::Portal, portal.clientBus(QStringLiteral("screen-client")));
        // Shortened so that the grabber's own limit runs out well before the QTRY wait does.
        grabber.setAnswerTime(300);
        QList<ScreenPicture> answers;
        grabber.grab([&](const ScreenPicture& picture) { answers << picture; });
        QTRY_COMPARE(answers.size(), 1);
        QVERIFY2(answers.first().error == ScreenError::NoAnswer, screenErrorName(answers.first().error));
        QVERIFY(!grabber.busy());
        // Closing the request is a message over the bus and may arrive after the grabber has told
        // its caller, so it gets a wait of its own.
        QTRY_COMPARE(portal.requestsClosed.size(), 1);
        // A portal request's path ends in the handle_token that the call carried, so this ties the
        // closed request to the one that was asked.
        QVERIFY2(portal.requestsClosed.first().endsWith(portal.screenshotOptions.first()
                                                            .value(QStringLiteral("handle_token"))
                                                            .toString()),
                 qPrintable(portal.requestsClosed.first()));

        portal.mode = PortalStandIn::Mode::Answer;
        grabber.grab([&](const ScreenPicture& picture) { answers << picture; });
        // Two answers for two grabs: the request that timed out neither answered again nor took
        // the answer meant for the second one.
        QTRY_COMPARE(answers.size(), 2);
        QVERIFY2(answers.last().error == ScreenError::None, screenErrorName(answers.last().error));
        QCOMPARE(answers.last().image.pixel(1, 1), portal.picture.pixel(1, 1));
        QCOMPARE(portal.screenshotOptions.size(), 2);
    }

    // KDE's portal saves into the pictures folder and answers "cancelled"
    // where it is missing: on KDE the folder is made before asking.
    void picturesFolderForKde_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("made");
        QTest::newRow("KDE") << "KDE" << true;
        QTest::newRow("GNOME: left alone") << "GNOME" << false;
    }
    void picturesFolderForKde()
    {
        QFETCH(QString, desktop);
        QFETCH(bool, made);
        QTemporaryDir home;
        // With the home and configuration folders redirected, the pictures folder is looked up
        // under the temporary home, where it does not exist yet, and not in the home of whoever
        // runs the test.
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME"),
                         oldDesktop = qgetenv("XDG_CURRENT_DESKTOP");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
        // A guard is needed because a failing QVERIFY or QCOMPARE returns from the function at
        // once, which would leave the changed environment to the tests that follow.
        auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
            qputenv("XDG_CURRENT_DESKTOP", oldDesktop);
        });
        PortalStandIn portal;
        QVERIFY2(!portal.address().isEmpty(), qPrintable(portal.error()));
        portal.mode = PortalStandIn::Mode::IntoPictures;
        portal.picture = QImage(32, 20, QImage::Format_RGB32);
        portal.picture.fill(QColor(10, 20, 230));
        QVERIFY(portal.serve());
        DesktopGrabber grabber(ScreenBackend::Portal, portal.clientBus(QStringLiteral("screen-client")));
        QList<ScreenPicture> answers;
        grabber.grab([&](const ScreenPicture& picture) { answers << picture; });
        QTRY_COMPARE(answers.size(), 1);
        // The portal behaves the same in both rows; only the folder made beforehand turns
        // Cancelled into None.
        const ScreenError expected = made ? ScreenError::None : ScreenError::Cancelled;
        QVERIFY2(answers.first().error == expected, screenErrorName(answers.first().error));
        // This checks both directions: the folder must exist for KDE and must not have been
        // created for GNOME.
        QCOMPARE(QFileInfo(home.filePath(QStringLiteral("Pictures"))).isDir(), made);
        // The folder stays, but the picture saved into it is removed once it has been read.
        if (made)
            QVERIFY(QDir(home.filePath(QStringLiteral("Pictures"))).isEmpty());
    }
};

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
