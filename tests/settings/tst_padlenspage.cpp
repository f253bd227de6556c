// The "Padlens" page against wireless cameras played by the simulator
// in-process on loopback addresses, the real broker and a real
// "PadlensSetting.ini": rows and states, the favourites view, the "My
// Padlens" boxes and their guards, what OK stores, cameras coming and
// going, the IP search and the configuration tools.
#include "CameraConstants.h"
#include "KiruVisionCameraBase.h"
#include "MyFavoriteCheckBox.h"
#include "PadlensPage.h"
#include "PadlensSettingFile.h"
#include "RecordingLauncher.h"
#include "RecordingPrompt.h"
#include "SettingIntf.h"
#include "SettingsTestSupport.h"
#include "VelorDataManager.h"
#include "WirelessCameraHold.h"
#include "SimulatorThread.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTcpServer>
#include <QTest>

namespace {
const QString IdA = QStringLiteral("02:4B:00:00:00:0A");
const QString IdB = QStringLiteral("02:4B:00:00:00:0B");
const QString IdC = QStringLiteral("02:4B:00:00:00:0C");
const QString IdD = QStringLiteral("02:4B:00:00:00:0D");
const QString IdE = QStringLiteral("02:4B:00:00:00:0E");
// Played by the simulator like A, B and C, but kept out of discovery, so it gets no row until the
// search test asks for its address.
const QString IdLab = QStringLiteral("02:4B:00:00:00:1A");
// Present in the settings file but not played by the simulator, which makes their rows offline
// ones.
const QStringList OfflineIds{QStringLiteral("02:4B:00:00:00:0D"), QStringLiteral("02:4B:00:00:00:0E"),
                             QStringLiteral("02:4B:00:00:00:0F"), QStringLiteral("02:4B:00:00:00:10"),
                             QStringLiteral("02:4B:00:00:00:11")};

// A loopback address of its own, so that port 5150 is free for this test.
QString randomLoopback()
{
    auto* random = QRandomGenerator::global();
    return QStringLiteral("127.%1.%2.%3").arg(random->bounded(1, 255)).arg(random->bounded(1, 255))
        .arg(random->bounded(2, 254));
}

// A check box ignores clicks beside its indicator and label, so the centre of a box stretched by
// its table cell could miss. The style is asked where the indicator lies, for the size the box has
// now; the box must have been laid out.
void clickIndicator(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}
}

// Simulator, camera base, broker and settings file are made once and shared. Qt Test runs the
// slots in the order they are declared, and the tests rely on it: the search test adds a camera
// and a record that stay, so tests that count 3 + 5 rows must come before it.
class TestPadlensPage : public QObject
{
    Q_OBJECT

private:
    // A plain pointer, because the simulator has to be deleted at a set moment, after the camera
    // base is released.
    SimulatorThread* m_simulator = nullptr;
    KiruVisionCameraBase* m_cameraBase = nullptr;
    VelorDataManager* m_broker = nullptr;
    RecordingTts m_tts;
    // Empty until an address with a free port 5150 has been found.
    QString m_labHost;

    // Gives null when no listed camera has the id. The callers use the result unchecked, so they
    // must ask for cameras that are known to be listed.
    CameraObjectIntf* camera(const QString& id)
    {
        for (CameraObjectIntf* c : m_cameraBase->getCameraList(KiruCamera::KindWirelessCamera))
            if (c->getCameraId() == id)
                return c;
        return nullptr;
    }

    void writeRecords()
    {
        // A (present), then five cameras that are not, one named at length
        // with markup, a duplicate of D and an entry without an id.
        QStringList lines{QStringLiteral("[FavoritePadlens]\nTotal=8")};
        auto entry = [&lines](int n, const QString& name, const QString& ip, const QString& mac) {
            // The three texts are filled in by one arg() call, which replaces them in a single
            // pass; a name that contained "%3" would not be filled in again.
            lines << QStringLiteral("[Padlens_%1]\nName=%2\nIP=%3\nPadlensMac=%4").arg(n).arg(name, ip, mac);
        };
        // The recorded address is not the one the simulator plays this camera at, so the address
        // cannot be what joins the record to the live camera.
        entry(1, QStringLiteral("Room A"), QStringLiteral("10.0.0.1"), IdA);
        entry(2, QStringLiteral("Hall D"), QStringLiteral("10.0.0.4"), OfflineIds[0]);
        entry(3, QStringLiteral("Gym E"), QStringLiteral("10.0.0.5"), OfflineIds[1]);
        entry(4, QStringLiteral("Library F"), QStringLiteral("10.0.0.6"), OfflineIds[2]);
        entry(5, QStringLiteral("Music G"), QStringLiteral("10.0.0.7"), OfflineIds[3]);
        // An address that cannot be parsed and an overlong name must not cost the entry its row.
        entry(6, QStringLiteral("<b>Art</b> ") + QString(500, QLatin1Char('x')), QStringLiteral("garbage"), OfflineIds[4]);
        entry(7, QStringLiteral("Hall D again"), QStringLiteral("10.0.0.44"), OfflineIds[0]);
        entry(8, QStringLiteral("No id"), QStringLiteral("10.0.0.8"), QString());
        const QString path = PadlensSettingFile().path();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // Truncating drops what an earlier run left behind, such as the Lab record that the search
        // test adds.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
    }

    // The dialog is really shown because tests ask isVisible() and click at positions that exist
    // only after layout.
    std::unique_ptr<SettingDialog> openDialog()
    {
        auto dialog = makeDialog(&m_tts);
        dialog->selectPage(SettingIntf::PadlensPage);
        dialog->show();
        return dialog;
    }

private slots:
    void initTestCase()
    {
        m_simulator = new SimulatorThread;
        QVERIFY(m_simulator->listenDiscovery());
        // The owner given for Room C makes it occupied from the start; Room A stays free and Room
        // B is taken by this test further down.
        for (const QString& plan : {QStringLiteral("id=%1,name=Room A").arg(IdA),
                                    QStringLiteral("id=%1,name=Room B").arg(IdB),
                                    QStringLiteral("id=%1,name=Room C,owner=other").arg(IdC)})
            QVERIFY(m_simulator->addCamera(plan));
        // Found only by a search for its own address, at the default port.
        for (int attempt = 0; attempt < 5 && m_labHost.isEmpty(); ++attempt) {
            const QString host = randomLoopback();
            // Adding fails when the port is taken at that address, and then another random address
            // is tried, five at most.
            if (m_simulator->addCamera(QStringLiteral("id=%1,name=Lab,host=%2,control=5150,discover=no").arg(IdLab, host)))
                m_labHost = host;
        }
        QVERIFY(!m_labHost.isEmpty());
        writeRecords();
        // Both variables must be set before the camera base is acquired below, which then looks
        // for cameras at the simulator's port.
        qputenv("KIRU_CAMERA_BACKEND", "wireless");
        qputenv("KIRU_WIRELESS_DISCOVERY", QByteArray("127.0.0.1:") + QByteArray::number(m_simulator->discoveryPort()));
        m_cameraBase = acquireKiruVisionCameraBaseImpl(QString());
        // A, B and C; Lab is kept out of discovery and must not be counted.
        QTRY_COMPARE_WITH_TIMEOUT(m_cameraBase->getCameraList(KiruCamera::KindWirelessCamera).size(), 3, 10000);
        // Room B streams to this computer: connected.
        QCOMPARE(camera(IdB)->startStreaming(), 0);
        QTRY_COMPARE(camera(IdB)->getConnectStatus(), int(KiruCamera::ConnectConnected));
        QTRY_COMPARE(camera(IdC)->getConnectStatus(), int(KiruCamera::ConnectOccupied));
        m_broker = new VelorDataManager(QString(), this);
    }

    void cleanupTestCase()
    {
        // The order matters: the stream is stopped and the camera base released while the
        // simulator can still answer them. The broker is a child of this object and goes with it.
        camera(IdB)->stopStreaming();
        m_cameraBase->release();
        delete m_simulator;
    }

    // Runs before each test and each data row. The broker outlives them, so favourites stored by
    // one test would reach the next. A document camera as the main one makes the dialog open on
    // the full list.
    void init()
    {
        m_tts.calls.clear();
        m_broker->setMainVision(VelorDataManager::VISION_DOCCAM, QString());
        m_broker->setFavotiteDocCams({});
    }

    void rowsAndStates()
    {
        m_broker->setFavotiteDocCams({IdA, OfflineIds[1]});
        auto dialog = openDialog();
        PadlensPage* page = dialog->padlensPage();
        QTableWidget* table = dialog->padlensTable;
        // Three live cameras, then the eight records less three: A, which is live, the second
        // entry for D and the one without an id.
        QCOMPARE(table->rowCount(), 3 + 5);
        QVERIFY(!dialog->noWifiMsg->isVisible());
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Camera Name"));
        QVERIFY(table->isColumnHidden(PadlensPage::IdColumn));

        struct Live { QString id; QString state; QColor colour; bool icon; };
        const QList<Live> live{{IdA, QStringLiteral("Free"), Qt::black, false},
                               {IdB, QStringLiteral("Connected"), Qt::black, true},
                               {IdC, QStringLiteral("Occupied"), Qt::red, false}};
        for (const Live& expected : live) {
            const int row = page->rowOf(expected.id);
            // The live cameras fill the first three rows; their order among themselves is left
            // open.
            QVERIFY2(row >= 0 && row < 3, qPrintable(expected.id));
            QCOMPARE(table->item(row, 2)->text(), expected.state);
            QCOMPARE(table->item(row, 2)->foreground().color(), expected.colour);
            QCOMPARE(table->item(row, 2)->textAlignment(), int(Qt::AlignCenter));
            QCOMPARE(!table->item(row, 0)->icon().isNull(), expected.icon);
            QCOMPARE(table->item(row, 1)->foreground().color(), QColor(Qt::blue));
            QCOMPARE(page->favouriteBox(row)->isChecked(), expected.id == IdA);
        }
        // Offline rows below, the last recorded first; duplicates and
        // entries without an id are not listed; names are shown as text.
        QStringList offline;
        for (int row = 3; row < table->rowCount(); ++row) {
            offline << page->rowId(row);
            QCOMPARE(table->item(row, 2)->text(), QStringLiteral("Offline"));
        }
        // The file's order reversed, from the fifth offline camera back to the first.
        QCOMPARE(offline, (QStringList{OfflineIds[4], OfflineIds[3], OfflineIds[2], OfflineIds[1], OfflineIds[0]}));
        QVERIFY(table->item(3, 1)->text().startsWith(QStringLiteral("<b>Art</b> xxx")));
        QVERIFY(page->favouriteBox(page->rowOf(OfflineIds[1]))->isChecked());
        saveScreenshot(dialog.get(), QStringLiteral("padlens-page"));

        // The favourites view: A and E only.
        dialog->sortPadlens->setCurrentIndex(1);
        // The view hides rows and does not remove them, so row numbers stay valid and the rows
        // come back when the view is changed.
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row))
                shown << page->rowId(row);
        QCOMPARE(shown, (QStringList{IdA, OfflineIds[1]}));
        dialog->sortPadlens->setCurrentIndex(0);
        for (int row = 0; row < table->rowCount(); ++row)
            QVERIFY(!table->isRowHidden(row));
    }

    void opensOnTheFavouritesWhenTheMainCameraIsOne_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("main");
        QTest::addColumn<int>("view");
        // Both conditions are needed for view 1, the favourites. Camera C is wireless but not
        // marked, and in the last row the marked id belongs to a main camera of another kind; both
        // give view 0.
        QTest::newRow("wireless favourite") << int(VelorDataManager::VISION_WIRELESS) << IdA << 1;
        QTest::newRow("wireless, not favourite") << int(VelorDataManager::VISION_WIRELESS) << IdC << 0;
        QTest::newRow("document camera") << int(VelorDataManager::VISION_DOCCAM) << IdA << 0;
    }

    void opensOnTheFavouritesWhenTheMainCameraIsOne()
    {
        QFETCH(int, kind);
        QFETCH(QString, main);
        QFETCH(int, view);
        m_broker->setFavotiteDocCams({IdA});
        // Has to come before the dialog is opened, since the view is chosen on opening.
        m_broker->setMainVision(VelorDataManager::VISION_TYPE(kind), main);
        auto dialog = openDialog();
        QCOMPARE(dialog->sortPadlens->currentIndex(), view);
        QCOMPARE(dialog->padlensTable->isRowHidden(dialog->padlensPage()->rowOf(IdC)), view == 1);
    }

    void favouriteBoxGuards()
    {
        RecordingPrompt prompt;
        // Marks a free, a connected and an offline camera. The occupied one starts unmarked, so
        // that toggling is tried in both directions.
        m_broker->setFavotiteDocCams({IdA, IdB, OfflineIds[1]});
        auto dialog = openDialog();
        PadlensPage* page = dialog->padlensPage();
        MyFavoriteCheckBox* connected = page->favouriteBox(page->rowOf(IdB));
        QVERIFY(connected->isChecked());

        // The mark of the camera in use stays, by mouse and by keyboard.
        clickIndicator(connected);
        QVERIFY(connected->isChecked());
        QCOMPARE(prompt.asked.size(), 1);
        QCOMPARE(prompt.asked.last().message.text,
                 QStringLiteral("Room B is being used, so you can not remove it from My Padlens."));
        // Camera names can contain markup, as one record here does, so the message must show them
        // as they are.
        QCOMPARE(prompt.asked.last().message.textFormat, Qt::PlainText);
        connected->setFocus();
        // The space key reaches the box by another route than the mouse. The second prompt shows
        // that the guard was asked and that the key was not simply lost.
        QTest::keyClick(connected, Qt::Key_Space);
        QVERIFY(connected->isChecked());
        QCOMPARE(prompt.asked.size(), 2);

        // An offline row's box does not change, and says nothing.
        MyFavoriteCheckBox* offline = page->favouriteBox(page->rowOf(OfflineIds[1]));
        clickIndicator(offline);
        QVERIFY(offline->isChecked());
        // Free and occupied cameras toggle freely.
        MyFavoriteCheckBox* free = page->favouriteBox(page->rowOf(IdA));
        clickIndicator(free);
        QVERIFY(!free->isChecked());
        MyFavoriteCheckBox* occupied = page->favouriteBox(page->rowOf(IdC));
        clickIndicator(occupied);
        QVERIFY(occupied->isChecked());
        // Still two: neither the offline box nor the two free toggles added a message.
        QCOMPARE(prompt.asked.size(), 2);
        // The program may always set a box.
        connected->setChecked(false);
        // The guard stands in the way of the user's clicks and keys, not of setChecked(), which
        // puts the stored marks into the boxes.
        QVERIFY(!connected->isChecked());
    }

    void okStoresTheMergedFavourites()
    {
        // A favourite with neither a live camera nor a record, and so without a row to keep its
        // mark.
        const QString noRow = QStringLiteral("02:4B:00:00:00:99");
        m_broker->setFavotiteDocCams({IdA, noRow, OfflineIds[0]});
        auto dialog = openDialog();
        PadlensPage* page = dialog->padlensPage();
        clickIndicator(page->favouriteBox(page->rowOf(IdA)));
        clickIndicator(page->favouriteBox(page->rowOf(IdC)));
        dialog->btnSave->click();
        // Stored were A, the one without a row and D. A was unmarked and C marked, so A drops out,
        // the other two keep their order and C goes to the end.
        QCOMPARE(m_broker->getFavotiteDocCams(), (QList<QString>{noRow, OfflineIds[0], IdC}));
    }

    void aLateBrokerKeepsOfflineFavourites()
    {
        m_broker->setFavotiteDocCams({OfflineIds[2]});
        // Holds the broker back, so the dialog opens before the favourites can be read. The
        // release lets the load finish through the event loop, hence the wait for isLoaded().
        VelorDataManager::holdReadiness();
        auto dialog = openDialog();
        PadlensPage* page = dialog->padlensPage();
        // The row is there already, since it comes from the settings file; its mark is not.
        QVERIFY(!page->favouriteBox(page->rowOf(OfflineIds[2]))->isChecked());
        VelorDataManager::releaseReadiness();
        QTRY_VERIFY(dialog->isLoaded());
        QVERIFY(page->favouriteBox(page->rowOf(OfflineIds[2]))->isChecked());
        dialog->btnSave->click();
        // The user cannot tick an offline box, so a mark lost in the late load would be gone for
        // good after OK.
        QCOMPARE(m_broker->getFavotiteDocCams(), QList<QString>{OfflineIds[2]});
    }

    void followsTheCameras()
    {
        m_broker->setFavotiteDocCams({IdA});
        auto dialog = openDialog();
        PadlensPage* page = dialog->padlensPage();
        QTableWidget* table = dialog->padlensTable;

        // An empty reply means that the command was carried out. The change itself reaches the
        // table later through the event loop, so each result is waited for.
        QVERIFY(m_simulator->command(QStringLiteral("rename %1 Room A2").arg(IdA)).isEmpty());
        QTRY_COMPARE(table->item(page->rowOf(IdA), 1)->text(), QStringLiteral("Room A2"));
        QVERIFY(m_simulator->command(QStringLiteral("free %1").arg(IdC)).isEmpty());
        QTRY_COMPARE(table->item(page->rowOf(IdC), 2)->text(), QStringLiteral("Free"));
        // Takes the camera again, so that it is back in the occupied state that other tests
        // expect.
        QVERIFY(m_simulator->command(QStringLiteral("steal %1").arg(IdC)).isEmpty());
        QTRY_COMPARE(table->item(page->rowOf(IdC), 2)->text(), QStringLiteral("Occupied"));
        QVERIFY(m_simulator->command(QStringLiteral("rename %1 Room A").arg(IdA)).isEmpty());

        // A recorded camera that goes away stays listed, offline, with its mark.
        CameraObjectIntf* a = camera(IdA);
        // Emitted by hand: the listeners are told that the camera left while the camera object
        // lives on, so the same pointer can be announced again below.
        emit m_cameraBase->cameraRemoved(a);
        QCOMPARE(page->wirelessCameras().cameras().size(), 2);
        const int row = page->rowOf(IdA);
        // B and C now fill rows 0 and 1, and A becomes the first offline row, above the five
        // others.
        QCOMPARE(row, 2);
        QVERIFY(page->isOfflineRow(row));
        QCOMPARE(table->item(row, 2)->text(), QStringLiteral("Offline"));
        QVERIFY(page->favouriteBox(row)->isChecked());
        // Back again: a live row once more, below the others.
        emit m_cameraBase->cameraDetected(a);
        QCOMPARE(page->rowOf(IdA), 2);
        QVERIFY(!page->isOfflineRow(2));
        QCOMPARE(table->rowCount(), 3 + 5);
        QCOMPARE(page->wirelessCameras().cameras().size(), 3);

        // A camera that was never recorded just leaves: offline rows are the
        // recorded cameras only.
        CameraObjectIntf* c = camera(IdC);
        emit m_cameraBase->cameraRemoved(c);
        QCOMPARE(page->rowOf(IdC), -1);
        // C has no record to fall back on, so its row goes: two live rows and five offline ones
        // remain.
        QCOMPARE(table->rowCount(), 2 + 5);
        for (int r = 2; r < table->rowCount(); ++r)
            QVERIFY2(OfflineIds.contains(page->rowId(r)), qPrintable(page->rowId(r)));
        // Puts C back for the tests that follow.
        emit m_cameraBase->cameraDetected(c);
        QCOMPARE(page->rowOf(IdC), 2);
        QCOMPARE(table->rowCount(), 3 + 5);
    }

    void ipSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("searched");
        QTest::newRow("letters") << "abc" << int(InvaildIpDialog::Page::Invalid) << false;
        QTest::newRow("short form") << "10.1" << int(InvaildIpDialog::Page::Invalid) << false;
        QTest::newRow("broadcast") << "255.255.255.255" << int(InvaildIpDialog::Page::Invalid) << false;
        QTest::newRow("IPv6") << "::1" << int(InvaildIpDialog::Page::Invalid) << false;
        QTest::newRow("recorded already") << "010.0.0.4" << int(InvaildIpDialog::Page::Success) << false;
    }

    void ipSearch()
    {
        QFETCH(QString, typed);
        QFETCH(int, page);
        QFETCH(bool, searched);
        // The whole file as bytes, to show afterwards that a refused or already recorded address
        // leaves it untouched.
        const QByteArray before = [] {
            QFile file(PadlensSettingFile().path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        auto dialog = openDialog();
        PadlensPage* padlens = dialog->padlensPage();
        QSignalSpy answers(m_cameraBase, &KiruVisionCameraBase::searchByIpResult);
        dialog->btnSearchByIp->click();
        QVERIFY(padlens->inputIpDialog()->isVisible());
        padlens->inputIpDialog()->ipEdit->setText(typed);
        padlens->inputIpDialog()->btnOK->click();
        QVERIFY(!padlens->inputIpDialog()->isVisible());
        // The answer is there as soon as the click returns, with no turn of the event loop
        // between.
        QVERIFY(padlens->invalidIpDialog()->isVisible());
        QCOMPARE(int(padlens->invalidIpDialog()->page()), page);
        saveScreenshot(padlens->invalidIpDialog(), QStringLiteral("ip-result-%1").arg(page));
        QCOMPARE(padlens->isSearching(), searched);
        QFile file(PadlensSettingFile().path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        padlens->invalidIpDialog()->btnOK->click();
        QVERIFY(!padlens->invalidIpDialog()->isVisible());
    }

    void searchFindsAndRecordsTheCameraThatAnswered()
    {
        auto dialog = openDialog();
        PadlensPage* page = dialog->padlensPage();
        QCOMPARE(page->rowOf(IdLab), -1);
        page->searchPadlensByIp(QStringLiteral("  ") + m_labHost + QStringLiteral(" "));
        QCOMPARE(page->invalidIpDialog()->page(), InvaildIpDialog::Page::Waiting);
        // isVisibleTo() tells whether the button would show inside the box. There is no OK while
        // the search runs; the cross is the way out.
        QVERIFY(!page->invalidIpDialog()->btnOK->isVisibleTo(page->invalidIpDialog()));
        saveScreenshot(page->invalidIpDialog(), QStringLiteral("ip-result-waiting"));
        page->searchPadlensByIp(QStringLiteral("10.9.9.9")); // ignored while one waits
        QTRY_COMPARE_WITH_TIMEOUT(page->invalidIpDialog()->page(), InvaildIpDialog::Page::Success, 10000);
        QVERIFY(page->rowOf(IdLab) >= 0);
        QVERIFY(!page->isOfflineRow(page->rowOf(IdLab)));
        const QList<PadlensSettingFile::Entry> entries = PadlensSettingFile().entries();
        // The record is added at the end, with the id and name the camera itself gave and the
        // address without the typed blanks.
        QCOMPARE(entries.last().mac, IdLab);
        QCOMPARE(entries.last().name, QStringLiteral("Lab"));
        QCOMPARE(entries.last().ip, m_labHost);
        QVERIFY(!PadlensSettingFile().containsAddress(QStringLiteral("10.9.9.9")));
    }

    void searchGivesUpAfterItsTimeOut()
    {
        // Something that takes the connection and never greets.
        QTcpServer silent;
        QString host;
        for (int attempt = 0; attempt < 5 && host.isEmpty(); ++attempt) {
            const QString candidate = randomLoopback();
            if (silent.listen(QHostAddress(candidate), 5150))
                host = candidate;
        }
        QVERIFY(!host.isEmpty());
        auto dialog = openDialog();
        PadlensPage* page = dialog->padlensPage();
        // Set before the search starts, and short enough to end well within the default five
        // seconds of QTRY_COMPARE.
        page->setSearchTimeout(200);
        page->searchPadlensByIp(host);
        QVERIFY(page->isSearching());
        QTRY_COMPARE(page->invalidIpDialog()->page(), InvaildIpDialog::Page::Invalid);
        QVERIFY(!page->isSearching());

        // Closing the waiting box with its cross gives a search up too.
        page->setSearchTimeout(10000);
        page->searchPadlensByIp(host);
        QVERIFY(page->isSearching());
        page->invalidIpDialog()->btnClose->click();
        QVERIFY(!page->invalidIpDialog()->isVisible());
        QVERIFY(!page->isSearching());
    }

    void inputBox()
    {
        InputIpDialog box;
        QSignalSpy searched(&box, &InputIpDialog::setSearchIp);
        box.show();
        box.ipEdit->setText(QStringLiteral("10.0.0.9 "));
        saveScreenshot(&box, QStringLiteral("ip-input"));
        box.btnCancel->click();
        QVERIFY(!box.isVisible());
        box.show();
        // Text left by a cancelled input is not offered again.
        QVERIFY(box.ipEdit->text().isEmpty());
        box.btnClose->click();
        // Neither Cancel nor the cross sends an address.
        QVERIFY(searched.isEmpty());
        box.show();
        box.btnOK->click();
        // OK sends the text even when it is empty; judging it is left to the page, not to this
        // box.
        QCOMPARE(searched.size(), 1);
        QCOMPARE(searched.first().first().toString(), QString());
        QVERIFY(!box.isVisible());
    }

    void configurationTools_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("program");
        QTest::newRow("Wi-Fi setting") << "btnSettingPadlens" << "VelorPadlensWifiSetting";
        QTest::newRow("advanced setting") << "btnNetworkSetting" << "KiruDocCamConfigTool";
    }

    void configurationTools()
    {
        QFETCH(QString, button);
        QFETCH(QString, program);
        RecordingLauncher launcher;
        RecordingPrompt prompt;
        auto dialog = openDialog();
        auto* push = dialog->findChild<QPushButton*>(button);
        push->click();
        QCOMPARE(launcher.calls.size(), 1);
        // Only the end is compared, since a folder may stand in front of the program's name.
        QVERIFY(launcher.calls.first().first.endsWith(program));
        QCOMPARE(launcher.calls.first().second, QStringList{QStringLiteral("Corvik")});
        QVERIFY(prompt.asked.isEmpty());
        // The next start fails, and the user must then be told which program it was.
        launcher.succeed = false;
        push->click();
        QCOMPARE(prompt.asked.size(), 1);
        QVERIFY(prompt.asked.first().message.text.contains(program));
    }
};

QTEST_MAIN(TestPadlensPage)
#include "tst_padlenspage.moc"
