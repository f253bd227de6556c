// Camera selection panel: the layout for mixes of cameras in both wireless
// filter modes, the marks that follow the controller's slots, choosing a
// camera, camera holds; and CamMenu staying open on a choice.

#include "CamMenu.h"
#include "KiruVisionCameraBase.h"
#include "LiveviewFakes.h"
#include "SelectCamPanel.h"
#include "VelorDataManager.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Feeds hand-made camera events to real selection panels and checks the buttons, marks and sizes
// that result. Tests emit signals on the shared camera base, on a fake camera or on the fake
// controller, and the panels answer by reading the controller's slots and the camera's state. A
// slot or camera field therefore has to be set before the signal that makes a panel look at it.
// Panels count their holds on cameras and are locals of each test, so they are gone when cleanup()
// requires every count to be zero and frees the fakes.
class TestSelectCamPanel : public QObject
{
    Q_OBJECT

private:
    // Acquired once in initTestCase() and shared by every test, so its signals reach whichever
    // panels are alive at that moment.
    KiruVisionCameraBase* base = nullptr;
    FakeVisionMain controller;
    // Owns the fakes. Each one is allocated separately, so the raw pointers kept by tests and
    // slots stay valid when the vector grows; they end when cleanup() clears it.
    std::vector<std::unique_ptr<FakeCamera>> cameras;

    // The display name differs from the id ("d1" gets "d1 name"), so a test can tell which of the
    // two a button uses.
    FakeCamera* camera(int kind, const QString& id)
    {
        cameras.push_back(std::make_unique<FakeCamera>(kind, id, id + " name"));
        return cameras.back().get();
    }
    // Relies on the panel using the camera id as the button's object name; gives null when no
    // button carries the id.
    static QRadioButton* button(SelectCamPanel& p, const QString& id)
    {
        for (QRadioButton* b : p.cameraButtons()) {
            if (b->objectName() == id)
                return b;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        base = acquireKiruVisionCameraBaseImpl(QString());
        QVERIFY(base);
    }
    void cleanupTestCase() { base->release(); }
    // Runs before each test and each data row. The controller outlives the fakes, so a slot left
    // filled would point at a camera that cleanup() has already destroyed.
    void init()
    {
        for (int s = 0; s < 3; ++s) {
            controller.cameras[s] = nullptr;
            controller.connecting[s] = false;
        }
        controller.connectRequests.clear();
    }
    void cleanup()
    {
        for (auto& c : cameras)
            QVERIFY2(c->refs == 0, qPrintable(c->getCameraId()));
        cameras.clear();
    }

    // Cameras arrive in the listed order: "d" document, "w" web, "p" wireless.
    // Expected: each shown camera button as "id@y", then the panel height.
    void layout_data()
    {
        QTest::addColumn<bool>("pip");
        QTest::addColumn<QStringList>("arrivals");
        QTest::addColumn<QStringList>("favorites");
        QTest::addColumn<bool>("favoritesOnly");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("switchShown");

        // Document rows start at 26 and step by 20, so d2 is at 46 and the height is 46 + 20 = 66.
        // The web camera still gets a button, but a hidden one, so it is missing from the expected
        // list.
        QTest::newRow("main panel: documents and a web camera, no wireless")
            << false << QStringList{"d1", "d2", "w1"} << QStringList() << false
            << QStringList{"d1@26", "d2@46"} << 66 << false;
        // Documents end at 46, the web rows start 25 lower at 71 and end at 111, and the wireless
        // row follows 31 lower at 142. The height adds 35 below the start of that last row: 177.
        QTest::newRow("pip panel: document, two web cameras, wireless")
            << true << QStringList{"d1", "w1", "w2", "p1"} << QStringList() << false
            << QStringList{"d1@26", "w1@71", "w2@91", "p1@142"} << 177 << true;
        // With the web section last the panel ends 21 below the start of the last row, 71 + 21 =
        // 92, against 20 when documents come last.
        QTest::newRow("pip panel: web cameras after documents, no wireless")
            << true << QStringList{"d1", "w1"} << QStringList() << false
            << QStringList{"d1@26", "w1@71"} << 92 << false;
        // With no web section in between, wireless rows start 30 below the documents: 46 + 30 =
        // 76.
        QTest::newRow("main panel: all wireless cameras")
            << false << QStringList{"d1", "p1", "p2"} << QStringList{"p2"} << false
            << QStringList{"d1@26", "p1@76", "p2@96"} << 131 << true;
        // p1 is filtered out and p2 moves up into its place at 76, so the panel is one row shorter
        // than above: 131 - 20 = 111.
        QTest::newRow("main panel: favourites only")
            << false << QStringList{"d1", "p1", "p2"} << QStringList{"p2"} << true
            << QStringList{"d1@26", "p2@76"} << 111 << true;
        // Another row less, 111 - 20 = 91. The switch has to stay, or the user could not get back
        // to the full list.
        QTest::newRow("favourites only, none present: switch alone")
            << false << QStringList{"d1", "p1"} << QStringList{"elsewhere"} << true
            << QStringList{"d1@26"} << 91 << true;
        // Without a document section the first wireless row moves up to 30, and 30 + 35 gives 65.
        QTest::newRow("pip panel: wireless only")
            << true << QStringList{"p1"} << QStringList() << false
            << QStringList{"p1@30"} << 65 << true;
    }
    void layout()
    {
        QFETCH(bool, pip);
        QFETCH(QStringList, arrivals);
        QFETCH(QStringList, favorites);
        QFETCH(bool, favoritesOnly);
        QFETCH(QStringList, shown);
        QFETCH(int, height);
        QFETCH(bool, switchShown);

        SelectCamPanel panel(pip ? VisionMainIntf::SubCamera : VisionMainIntf::MainCamera, pip, nullptr, &controller);
        // Called directly so that the row's favourites are in place before the first camera
        // arrives.
        panel.favoriteDocCamsChanged(favorites);
        // A new panel lists all wireless cameras; one call flips it to favourites only.
        if (favoritesOnly)
            panel.changePadlensList();
        QCOMPARE(panel.isShowingAllPadlens(), !favoritesOnly);
        for (const QString& a : arrivals) {
            // The first letter picks the kind: "d1" gives 0, "p1" gives 1 and anything else, such
            // as "w1", gives 2.
            const int kind = a.startsWith('d') ? 0 : a.startsWith('p') ? 1 : 2;
            emit base->cameraDetected(camera(kind, a));
        }
        // Counts hidden buttons too: filtering hides a button and does not remove it.
        QCOMPARE(panel.cameraButtons().size(), arrivals.size());

        QStringList nowShown;
        for (QRadioButton* b : panel.cameraButtons()) {
            // isHidden() is used because the panel itself is never shown here, and isVisible()
            // would then be false for every child.
            if (!b->isHidden())
                nowShown << QString("%1@%2").arg(b->objectName()).arg(b->y());
        }
        QCOMPARE(nowShown, shown);
        QCOMPARE(panel.height(), height);
        QCOMPARE(panel.frame->size(), panel.size());
        QCOMPARE(!panel.padlensBtn->isHidden(), switchShown);
        if (!switchShown)
            QVERIFY(panel.hLine->isHidden());
        QCOMPARE(panel.webCamLabel->isHidden(), !pip || panel.webCameraButtons().isEmpty());
    }

    // The hold count should go 0, 1, 1, 0 over the two detections and the removal, and the empty
    // panel shrinks to height 0.
    void lastCameraRemovedCollapsesThePanel()
    {
        SelectCamPanel panel(VisionMainIntf::MainCamera, false, nullptr, &controller);
        FakeCamera* d1 = camera(0, "d1");
        emit base->cameraDetected(d1);
        emit base->cameraDetected(d1); // reported twice: one button, one hold
        QCOMPARE(panel.cameraButtons().size(), 1);
        QCOMPARE(d1->refs, 1);
        emit base->cameraRemoved(d1);
        QCOMPARE(panel.cameraButtons().size(), 0);
        QCOMPARE(d1->refs, 0);
        QCOMPARE(panel.height(), 0);
        QVERIFY(panel.docCamLabel->isHidden());
        // A camera never held: its removal drops no hold.
        FakeCamera* stranger = camera(0, "d9");
        stranger->refs = 0;
        emit base->cameraRemoved(stranger);
        QCOMPARE(stranger->refs, 0);
    }

    void marksFollowTheSlots()
    {
        FakeCamera* d1 = camera(0, "d1");
        FakeCamera* w1 = camera(2, "w1");
        // Cameras are occupied and in their slots before detection, so the marks checked first
        // must come from detection alone; no connection notice has been sent.
        d1->occupied = true;
        w1->occupied = true;
        controller.cameras[0] = d1;
        controller.cameras[1] = w1;
        SelectCamPanel mainPanel(VisionMainIntf::MainCamera, false, nullptr, &controller);
        SelectCamPanel pipPanel(VisionMainIntf::SubCamera, true, nullptr, &controller);
        emit base->cameraDetected(d1);
        emit base->cameraDetected(w1);

        // Own slot checked, another slot's camera disabled.
        QVERIFY(button(mainPanel, "d1")->isChecked());
        QVERIFY(!button(mainPanel, "w1")->isEnabled());
        QVERIFY(!button(pipPanel, "d1")->isEnabled());
        QVERIFY(!button(pipPanel, "d1")->isChecked());
        QVERIFY(button(pipPanel, "w1")->isChecked());

        // The pip panel serves the main slot now.
        pipPanel.setPriority(VisionMainIntf::MainCamera);
        // The same two cameras swap roles: d1 now sits in the panel's own slot, while w1 in slot 1
        // belongs to another.
        QVERIFY(button(pipPanel, "d1")->isEnabled());
        QVERIFY(button(pipPanel, "d1")->isChecked());
        QVERIFY(!button(pipPanel, "w1")->isEnabled());
        QVERIFY(!button(pipPanel, "w1")->isChecked());

        // Disconnection frees the button on every panel.
        emit d1->cameraDisconnected("d1");
        // Slot 0 still holds d1 here, so the mark has to clear because of the signal and not
        // because of an empty slot. The reconnection step below needs that slot as well.
        QVERIFY(!button(mainPanel, "d1")->isChecked());
        QVERIFY(button(mainPanel, "d1")->isEnabled());
        // The controller's reconnection notice checks it again.
        emit controller.cameraReConnected("d1");
        QVERIFY(button(mainPanel, "d1")->isChecked());
    }

    void connectStatusKeepsBusyCamerasSelectable()
    {
        FakeCamera* d1 = camera(0, "d1");
        FakeCamera* p1 = camera(1, "p1");
        p1->connectStatus = 2; // held by another presenter
        controller.cameras[1] = d1;
        controller.cameras[2] = p1;
        SelectCamPanel panel(VisionMainIntf::MainCamera, false, nullptr, &controller);
        emit base->cameraDetected(d1);
        emit base->cameraDetected(p1);
        QVERIFY(!button(panel, "p1")->icon().isNull());
        QVERIFY(button(panel, "d1")->icon().isNull());

        // Both cameras sit in slots this panel does not serve, yet only the document camera is
        // disabled; the wireless one stays selectable.
        emit controller.updateConnectStatus();
        QVERIFY(!button(panel, "d1")->isEnabled());
        QVERIFY(button(panel, "p1")->isEnabled());

        // While a slot connects its camera cannot be chosen.
        controller.connecting[2] = true;
        // Setting the flag announces nothing, so the signal is needed to make the panel read it.
        emit controller.updateConnectStatus();
        QVERIFY(!button(panel, "p1")->isEnabled());

        // The owner changes: the busy mark follows; renaming follows too.
        p1->connectStatus = 0;
        // Both signals carry only the id, so the new status and name must be in the camera before
        // they are emitted.
        p1->setName("Renamed camera");
        emit p1->padlensIPChange("p1");
        emit p1->padlensNameChange("p1");
        QVERIFY(button(panel, "p1")->icon().isNull());
        QCOMPARE(button(panel, "p1")->text(), QString("Renamed camera"));
    }

    void choosingACamera()
    {
        FakeCamera* d1 = camera(0, "d1");
        FakeCamera* w1 = camera(2, "w1");
        d1->occupied = true;
        controller.cameras[0] = d1;
        SelectCamPanel panel(VisionMainIntf::SubCamera, true, nullptr, &controller);
        SelectCamPanel mainPanel(VisionMainIntf::MainCamera, false, nullptr, &controller);
        QSignalSpy pip(&panel, &SelectCamPanel::showPipMode);
        emit base->cameraDetected(d1);
        emit base->cameraDetected(w1);

        // The checked camera of the main panel: stays checked, nothing connects.
        mainPanel.show();
        button(mainPanel, "d1")->click();
        QVERIFY(button(mainPanel, "d1")->isChecked());
        QVERIFY(controller.connectRequests.isEmpty());
        QVERIFY(mainPanel.isVisible());

        // A disabled camera cannot be chosen.
        button(panel, "d1")->click();
        QVERIFY(controller.connectRequests.isEmpty());

        // A free web camera: the panel hides, asks the controller, signals pip.
        panel.show();
        button(panel, "w1")->click();
        QVERIFY(!panel.isVisible());
        // Each request pairs the camera id with the slot the panel serves, here 1 for the sub
        // camera.
        QCOMPARE(controller.connectRequests, (QList<QPair<QString, int>>{{"w1", 1}}));
        QCOMPARE(pip.size(), 1);
        QCOMPARE(pip.at(0).at(0).toBool(), true);
        // The check mark waits for the connection notice.
        QVERIFY(!button(panel, "w1")->isChecked());
        // The test plays the controller's part: it fills slot 1 first, then sends the notice that
        // makes both panels look.
        controller.cameras[1] = w1;
        emit w1->cameraConnected("w1");
        QVERIFY(button(panel, "w1")->isChecked());
        QVERIFY(!button(mainPanel, "w1")->isEnabled());

        // The controller's request to re-place panels hides them.
        mainPanel.show();
        emit controller.triSyncSelectPanelLocation();
        QVERIFY(!mainPanel.isVisible());
    }

    void favouritesComeFromTheBroker()
    {
        VelorDataManager writer;
        QVERIFY(writer.isReady());
        QCOMPARE(writer.setFavotiteDocCams({"p1"}), 0);
        // Created after the write, so the panel must load the stored list while it is constructed.
        // The later change arrives as a notification, which is why that comparison waits.
        SelectCamPanel panel(VisionMainIntf::MainCamera, false, nullptr, &controller);
        QCOMPARE(panel.favorites(), QList<QString>{"p1"});
        QCOMPARE(writer.setFavotiteDocCams({"p1", "p2"}), 0);
        QTRY_COMPARE(panel.favorites(), (QList<QString>{"p1", "p2"}));
    }

    void camMenuStaysOpenOnAChoice()
    {
        CamMenu menu;
        QAction* first = menu.addAction("1024x768");
        first->setCheckable(true);
        QAction* off = menu.addAction("disabled");
        off->setEnabled(false);
        QSignalSpy triggered(first, &QAction::triggered);
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The release goes straight to the menu at the middle of the entry's rectangle. The menu
        // has to be on screen first so that its entries are laid out.
        QTest::mouseRelease(&menu, Qt::LeftButton, {}, menu.actionGeometry(first).center());
        QCOMPARE(triggered.size(), 1);
        QVERIFY(first->isChecked());
        QVERIFY(menu.isVisible());
        QSignalSpy offTriggered(off, &QAction::triggered);
        // Releasing on a disabled entry must neither trigger it nor close the menu.
        QTest::mouseRelease(&menu, Qt::LeftButton, {}, menu.actionGeometry(off).center());
        QCOMPARE(offTriggered.size(), 0);
        QVERIFY(menu.isVisible());
    }
};

QTEST_MAIN(TestSelectCamPanel)
#include "tst_selectcampanel.moc"
