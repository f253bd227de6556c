// The class page with the real class centre, class module and class
// database on port 3669 in a private network namespace, and simulated
// student devices on loopback: opening and closing a class, presence and
// the push flag, a busy port, pictures and head shots stored, locked
// students, the teacher's commands, drag of pictures, hostile names.
#include "ClassFolderItem.h"
#include "ClassGraphicsItem.h"
#include "ClassIntf.h"
#include "ClassNetTestSupport.h"
#include "ClassPanelWidgetImpl.h"
#include "ClassPictureFiles.h"
#include "ClassProtocol.h"
#include "ClassPushImageItem.h"
#include "ClassThumbnailView.h"
#include "ClassViewTestSupport.h"
#include "ClassViewWidget.h"
#include "Prerequisite.h"
#include "PrivateNetwork.h"
#include "RecordingPrompt.h"
#include "StudentInformation.h"
#include "ui_ClassPanelWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtEndian>

#include <memory>

using namespace ClassNetTest;
using namespace ClassViewTest;
using namespace ClassProtocol;

namespace {
// A PNG whose header claims 30000 x 30000 pixels and that holds almost none.
QByteArray giantPngHeader()
{
    // PNG's checksum, bit by bit: start from all ones, shift right, invert at the end. 0u - (crc &
    // 1u) is all ones when the lowest bit is set and 0 otherwise, so the polynomial is mixed in
    // without a branch. The cast to quint8 keeps a byte above 127 from being sign-extended into
    // the upper bits.
    auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (char c : bytes) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    // The length counts the data alone, while the checksum covers type and data. The checksums
    // have to be right, so that the picture is turned down for its size or its missing pixels and
    // not for a damaged header.
    auto chunk = [&](const char* type, const QByteArray& data) {
        QByteArray out(4, '\0');
        qToBigEndian(quint32(data.size()), out.data());
        const QByteArray body = QByteArray(type) + data;
        QByteArray crc(4, '\0');
        qToBigEndian(crc32(body), crc.data());
        return out + body + crc;
    };
    // Width, height, bit depth, colour type and three zero bytes make the 13 bytes. Decoded, the
    // picture would take 30000 * 30000 * 3 = 2.7 billion bytes, out of a file of 121.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(30000), header.data());
    qToBigEndian(quint32(30000), header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", QByteArray(64, 'x'))
        + chunk("IEND", QByteArray());
}

constexpr quint16 FormatPng = 1;

// QDir::Hidden matters: a student id that starts with dots gives a file name that starts with one,
// which would otherwise go uncounted. The iterator promises no order, so the list is sorted for
// comparison. A folder that does not exist yet gives an empty list, which lets a test poll it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}
} // namespace

// A test picks a class through the fake management, whose signal makes the panel open it; devices
// then connect over TCP, and the test watches tiles, labels, files, prompts and database rows.
// What happens within the pick can be checked at once, what comes from a device has to be waited
// for. Panel, management and prompt are new for each test, but the database and the pictures
// folder carry over from one to the next.
class TestClassView : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingPrompt> m_prompt;
    std::unique_ptr<FakeClassManagement> m_management;
    std::unique_ptr<ClassPanelWidgetImpl> m_panel;
    QList<StudentDevice*> m_devices;

    ClassThumbnailView* view() const { return m_panel->view(); }
    ClassViewWidget* canvas() const { return view()->classViewWidget(); }
    Ui::ClassPanelWidget* form() const { return m_panel->form(); }
    // With no class open the labels read N and A, which this joins to the N/A the tests compare
    // with. With a class it is online/total, such as 2/7.
    QString counts() const
    {
        return form()->textOnlineStudents->text() + QLatin1Char('/') + form()->textTotalStudents->text();
    }

    // Returns without waiting, which suits a device that will be refused. m_devices owns the
    // device, and cleanup() deletes it.
    StudentDevice* join(const QString& id)
    {
        StudentDevice::Plan plan;
        plan.studentId = id;
        auto* device = new StudentDevice(plan);
        m_devices << device;
        device->connectTo(QHostAddress(QHostAddress::LocalHost), DefaultPort);
        return device;
    }

    // Waits until the device is admitted. Failure is only logged and the device still returned,
    // since QVERIFY cannot be used in a function that returns a value; a later check in the test
    // has to catch it. Admission can come before the tile changes, so the tile's state is waited
    // for separately.
    StudentDevice* joined(const QString& id)
    {
        StudentDevice* device = join(id);
        const bool admitted =
            StudentDevice::waitUntil([device] { return device->stage() == StudentDevice::Stage::Admitted; });
        if (!admitted)
            qWarning("%s was not admitted", qPrintable(id));
        return device;
    }

    ClassGraphicsItem* tile(const QString& id) const { return canvas()->studentTile(id); }
    // Counts the two fixed tiles in front. The marker lists hold entries for student tiles alone,
    // so they are indexed with this minus 2.
    int tileIndex(const QString& id) const { return canvas()->indexOf(tile(id)); }

    // Sets the selection on the tiles directly, without mouse or grid. Tiles not named are
    // deselected, so an empty list clears the selection. The ids must be spelled as the tiles hold
    // them, including case.
    void select(const QStringList& ids)
    {
        for (ClassGraphicsItem* t : canvas()->studentTiles()) {
            t->setSelected(ids.contains(t->getStudentId()));
            t->setCover(t->isSelected());
        }
    }

    bool pushFlag() const
    {
        ClassIntf* module = acquireClassImpl();
        const bool on = module->isPushDataEnabled();
        module->release();
        return on;
    }

    static QImage picture(int seed = 1) { return testPicture(320, 240, seed); }

public:
    // Qt Test calls this before it creates the application, so the sockets of the run are opened
    // inside the namespace. QTEST_MAIN finds it by name, which is why it is public and static.
    static void initMain() { PrivateNetwork::enter(); }

private slots:
    void initTestCase()
    {
        if (!PrivateNetwork::problem().isEmpty())
            SUITE_SKIP_MISSING(QStringLiteral("needs a private network namespace: ") + PrivateNetwork::problem());
        seedDatabase();
        // A class from an imported package with hostile names.
        KiruVisionClassDBManagerIntf* db = acquireClassDBManager();
        // The subject becomes a folder name and the student id part of a file name; both try to
        // climb out. Class and student are created before joinClass() ties them together, and 0 is
        // the success value of these calls.
        KiruVisionClass hostile;
        hostile.subject = QStringLiteral("a/../../b");
        QCOMPARE(db->createClass(hostile), 0);
        KiruVisionStudent climber;
        climber.studentId = QStringLiteral("../../x");
        climber.firstName = QStringLiteral("Climber");
        QCOMPARE(db->createStudent(climber), 0);
        QCOMPARE(db->joinClass(climber, hostile), 0);
    }

    void init()
    {
        ClassViewClock::set([] { return QDateTime(QDate(2014, 3, 7), QTime(9, 41, 5)); });
        m_prompt = std::make_unique<RecordingPrompt>();
        m_management = std::make_unique<FakeClassManagement>();
        ClassViewServices services;
        services.classManagement = m_management.get();
        m_panel = std::make_unique<ClassPanelWidgetImpl>(nullptr, services);
        // The fixed size keeps layout and elision alike in each run. show() is needed because a
        // child counts as visible only while its parents are.
        m_panel->resize(360, 600);
        m_panel->show();
    }

    void cleanup()
    {
        // The order matters: the panel holds a plain pointer to the management and has to go
        // before it. The drag runner captures a test's locals by reference, so it is replaced
        // before the next test.
        qDeleteAll(m_devices);
        m_devices.clear();
        m_panel.reset();
        m_management.reset();
        m_prompt.reset();
        ClassViewWidget::setDragRunner({});
        ClassViewClock::set({});
        // Objects given to deleteLater() wait for an event loop that may not run between tests;
        // sending the events here destroys them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Open, students come and go, close: tile order, counts, push flag.
    void openClassFollowsStudents()
    {
        QSignalSpy exists(m_panel.get(), &ClassPanelWidget::classExist);
        // The signal is delivered directly, so the class is open when pick() returns, and the
        // checks that follow need no wait.
        m_management->pick(storedClass(QStringLiteral("Math")));
        QVERIFY(m_panel->classPresent());
        QCOMPARE(exists.count(), 1);
        QCOMPARE(m_management->openedCalls, QList<bool>{true});
        QCOMPARE(form()->textClassName->text(), QStringLiteral("Math"));
        // The fixed tiles first, then the seven active students (s9 is not).
        QCOMPARE(canvas()->count(), 2 + 7);
        QVERIFY(qobject_cast<ClassPushImageItem*>(canvas()->itemAt(0)));
        QVERIFY(qobject_cast<ClassFolderItem*>(canvas()->itemAt(1)));
        QVERIFY(!tile(QStringLiteral("s9")));
        QCOMPARE(counts(), QStringLiteral("0/7"));
        QVERIFY(!pushFlag());

        StudentDevice* first = joined(QStringLiteral("s1"));
        // The device types its id in capitals: the same student.
        StudentDevice* second = joined(QStringLiteral("S2"));
        QTRY_COMPARE(counts(), QStringLiteral("2/7"));
        QVERIFY(tile(QStringLiteral("s1"))->isOnline() && tile(QStringLiteral("s2"))->isOnline());
        // The flag follows the number of students online: on from the first, still on when one of
        // two is left, off with the last. A dropped connection and an orderly check-out count
        // alike.
        QVERIFY(pushFlag());

        first->disconnectNow();
        QTRY_COMPARE(counts(), QStringLiteral("1/7"));
        QVERIFY(pushFlag());
        second->checkOut();
        QTRY_COMPARE(counts(), QStringLiteral("0/7"));
        QVERIFY(!pushFlag());

        joined(QStringLiteral("s3"));
        QTRY_COMPARE(counts(), QStringLiteral("1/7"));
        m_panel->deleteClass();
        QVERIFY(!m_panel->classPresent());
        QCOMPARE(form()->textClassName->text(), QStringLiteral("N/A"));
        QCOMPARE(counts(), QStringLiteral("N/A"));
        QCOMPARE(canvas()->count(), 0);
        QVERIFY(!pushFlag());
        QCOMPARE(m_management->openedCalls, (QList<bool>{true, false}));
        // The class left the network: the device was let go.
        QVERIFY(m_devices.last()->waitForClose());
    }

    // Picking the open class again starts it afresh: everybody offline.
    void reopeningStartsAfresh()
    {
        m_management->pick(storedClass(QStringLiteral("Math")));
        joined(QStringLiteral("s1"));
        QTRY_COMPARE(counts(), QStringLiteral("1/7"));
        // Picking the open class closes it and opens it again, hence true, false, true. The tile
        // is looked up anew afterwards, because a pointer from before may belong to the closed
        // class.
        m_management->pick(storedClass(QStringLiteral("Math")));
        QCOMPARE(counts(), QStringLiteral("0/7"));
        QVERIFY(!tile(QStringLiteral("s1"))->isOnline());
        QCOMPARE(m_management->openedCalls, (QList<bool>{true, false, true}));
    }

    // A device whose id is no student of the class is refused, and the
    // teacher is told once for that id while the class is open.
    void refusedDeviceIsShownOnce()
    {
        m_management->pick(storedClass(QStringLiteral("Math")));
        m_prompt->asked.clear();
        StudentDevice* stranger = join(QStringLiteral("Nobody7"));
        QTRY_COMPARE(m_prompt->asked.size(), 1);
        QVERIFY2(m_prompt->asked.first().message.text.startsWith(
                     QStringLiteral("A device with the student ID \"nobody7\" was refused")),
                 qPrintable(m_prompt->asked.first().message.text));
        QVERIFY(stranger->stage() != StudentDevice::Stage::Admitted);
        joined(QStringLiteral("s1")); // a member still joins, and its check-in comes after the second refusal's
        // In capitals it is the same id, so no second prompt may appear. Silence cannot be waited
        // for; s2 joins afterwards to give the refusal time to be handled before the prompts are
        // counted.
        join(QStringLiteral("NOBODY7"));
        joined(QStringLiteral("s2"));
        QCOMPARE(m_prompt->asked.size(), 1);
        // Opened again, the class tells again.
        m_management->pick(storedClass(QStringLiteral("Math")));
        join(QStringLiteral("nobody7"));
        QTRY_COMPARE(m_prompt->asked.size(), 2);
    }

    // A class whose server cannot listen is not shown as open.
    void busyPortLeavesClassClosed()
    {
        QTcpServer squatter;
        // Holding the port makes the server's own listen fail. The failure must show everywhere:
        // no tiles, no call to the management, and a single prompt that names the port.
        QVERIFY(squatter.listen(QHostAddress::Any, DefaultPort));
        m_management->pick(storedClass(QStringLiteral("Math")));
        QVERIFY(!view()->isClassOpen());
        QVERIFY(!m_panel->classPresent());
        QCOMPARE(canvas()->count(), 0);
        QVERIFY(m_management->openedCalls.isEmpty());
        QCOMPARE(m_prompt->asked.size(), 1);
        QVERIFY(m_prompt->asked.first().message.text.contains(QStringLiteral("3669")));
        squatter.close();
        m_management->pick(storedClass(QStringLiteral("Math")));
        QVERIFY(m_panel->classPresent());
    }

    // Pushed pictures in the dated folder under unique names; a locked
    // student's pictures dropped although the network lower-cases its id.
    void studentPicturesStored()
    {
        m_management->pick(storedClass(QStringLiteral("Math")));
        const QString dated = view()->classPicturesRoot() + QStringLiteral("Math/Student/2014.03.07/");
        StudentDevice* s1 = joined(QStringLiteral("s1"));
        StudentDevice* emile = joined(QStringLiteral("Émile"));
        QTRY_COMPARE(counts(), QStringLiteral("2/7"));

        s1->pushPicture(1, encoded(picture(1), "JPG"), 1000, FormatJpeg);
        QTRY_VERIFY(tile(QStringLiteral("s1"))->isPushback());
        s1->pushPicture(2, encoded(picture(2), "JPG"), 1000, FormatJpeg);
        // isPushback() is already true from the first picture, so the second is awaited by the
        // number of files. Both fall in the same second of the fixed clock, which is why the
        // second name gets _2.
        QTRY_COMPARE(filesBelow(dated).size(), 2);
        QCOMPARE(filesBelow(dated),
                 (QStringList{dated + QStringLiteral("s1_09.41.05.jpg"), dated + QStringLiteral("s1_09.41.05_2.jpg")}));
        QCOMPARE(tile(QStringLiteral("s1"))->getPushImagePath(), dated + QStringLiteral("s1_09.41.05_2.jpg"));
        QVERIFY(m_prompt->asked.isEmpty());

        select({QStringLiteral("Émile")});
        // lockStudent() toggles: this call locks the selected student, the same call further down
        // unlocks. The device hears of each change in a push-permission command, and the test
        // waits for that before it sends a picture.
        canvas()->lockStudent();
        QVERIFY(tile(QStringLiteral("Émile"))->isLock());
        QVERIFY(canvas()->markers(ClassViewWidget::LockMarker).at(tileIndex(QStringLiteral("Émile")) - 2)->isVisibleTo(canvas()));
        QVERIFY(emile->waitForCount(KIRU_CLASS_CMD_S_PUSH_PERMISSION, 1));
        // Émile's picture goes out first and s1's after it, to give the test something to wait
        // for. The expected count is three files; a stored picture of Émile's would make it four.
        emile->pushPicture(3, encoded(picture(3), "JPG"), 1000, FormatJpeg);
        s1->pushPicture(4, encoded(picture(4), "JPG"), 1000, FormatJpeg);
        QTRY_COMPARE(filesBelow(dated).size(), 3);
        QVERIFY(!tile(QStringLiteral("Émile"))->isPushback());

        // Unlocked, its pictures arrive again.
        canvas()->lockStudent();
        QVERIFY(!tile(QStringLiteral("Émile"))->isLock());
        QVERIFY(emile->waitForCount(KIRU_CLASS_CMD_S_PUSH_PERMISSION, 2));
        emile->pushPicture(5, encoded(picture(5), "JPG"), 1000, FormatJpeg);
        QTRY_VERIFY(tile(QStringLiteral("Émile"))->isPushback());
        QVERIFY(QFile::exists(dated + QStringLiteral("émile_09.41.05.jpg")));
    }

    // A head shot becomes the profile photo, its face frame the stored crop.
    void headShotBecomesProfilePhoto_data()
    {
        QTest::addColumn<uint>("scale");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QRect>("crop");
        // 400 x 300 shown at half size: the 80 x 96 frame is 160 x 192.
        QTest::newRow("inside") << 5000u << 10 << 20 << QRect(20, 40, 160, 192);
        // The frame runs past the scaled picture's right edge: cut there.
        QTest::newRow("past the edge") << 5000u << 150 << 0 << QRect(300, 0, 100, 192);
        // A frame beyond the picture: the whole picture, stored as no crop.
        QTest::newRow("frame outside") << 5000u << 60000 << 60000 << QRect(0, 0, 0, 0);
    }

    void headShotBecomesProfilePhoto()
    {
        QFETCH(uint, scale);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QRect, crop);
        m_management->pick(storedClass(QStringLiteral("Math")));
        StudentDevice* s2 = joined(QStringLiteral("s2"));
        QTRY_COMPARE(counts(), QStringLiteral("1/7"));
        // The database keeps what an earlier row stored. Without an empty path the wait below
        // would end at once on the old photo, and the odd crop of 7 shows that a crop of zeros is
        // really written and not just left over.
        KiruVisionStudent plain = storedStudent(QStringLiteral("s2"));
        plain.photoPath.clear();
        plain.cropX = plain.cropY = 7;
        QCOMPARE(acquireClassDBManager()->writeStudent(plain), 0);

        const QByteArray shot = encoded(testPicture(400, 300, 4), "PNG");
        s2->announceHeadShot(9, quint32(shot.size()), scale, 4096, FormatPng, quint16(left), quint16(top));
        // The shot goes out in pieces of 4096 bytes numbered from 0, the last one shorter: 10000
        // bytes would be pieces of 4096, 4096 and 1808. The announcement comes first and gives the
        // full size.
        for (quint16 i = 0; i * 4096 < shot.size(); ++i)
            s2->sendChunk(9, i, shot.mid(i * 4096, 4096));
        QTRY_VERIFY(!storedStudent(QStringLiteral("s2")).photoPath.isEmpty());
        const KiruVisionStudent stored = storedStudent(QStringLiteral("s2"));
        // The crop is stored beside the photo, which keeps its full 400 x 300. The tile in the
        // open class must already refer to the new file.
        QCOMPARE(QRect(stored.cropX, stored.cropY, int(stored.cropWidth), int(stored.cropHeight)), crop);
        QVERIFY(QImage(stored.photoPath).size() == QSize(400, 300));
        QCOMPARE(tile(QStringLiteral("s2"))->getStudentData().photoPath, stored.photoPath);
        QVERIFY(!tile(QStringLiteral("s2"))->face().isNull());
        // The hand-over file is gone; only the database's copy remains.
        for (const QString& file : filesBelow(canvas()->photosFolder()))
            QVERIFY2(!QFileInfo(file).fileName().startsWith(QStringLiteral("20140307094105000")), qPrintable(file));
    }

    // Evaluate, lock, reset and connect on the selected tiles.
    void teacherCommands()
    {
        m_management->pick(storedClass(QStringLiteral("Math")));
        const KiruVisionClass math = storedClass(QStringLiteral("Math"));
        StudentDevice* s1 = joined(QStringLiteral("s1"));
        StudentDevice* s2 = joined(QStringLiteral("s2"));
        QTRY_COMPARE(counts(), QStringLiteral("2/7"));
        auto marker = [this](ClassViewWidget::MarkerKind kind, const QString& id) {
            return canvas()->markers(kind).at(tileIndex(id) - 2);
        };
        auto praised = [&] {
            int rows = 0;
            for (const QString& id : {QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3")}) {
                QList<KiruVisionEvaluation> found;
                acquireClassDBManager()->queryEvaluations(math, storedStudent(id), found);
                rows += int(found.size());
            }
            return rows;
        };

        // Evaluate with nobody selected, or only students offline, says why
        // nobody was praised, and does not hold the next press back.
        select({});
        m_prompt->asked.clear();
        view()->evaluateStudent();
        QCOMPARE(m_prompt->asked.size(), 1);
        QVERIFY(m_prompt->asked.last().message.text.startsWith(QStringLiteral("Select the students to praise first")));
        select({QStringLiteral("s3")});
        view()->evaluateStudent();
        QCOMPARE(m_prompt->asked.size(), 2);
        QVERIFY(m_prompt->asked.last().message.text.startsWith(QStringLiteral("None of the selected students is online")));
        QCOMPARE(praised(), 0);
        // A refused press must not start the interval, or the real press below would be ignored.
        QVERIFY(!canvas()->evaluateRunning());
        m_prompt->asked.clear();
        select({QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3")});

        // Evaluate: online and selected only; a second press inside the
        // interval is ignored.
        view()->evaluateStudent();
        // Both presses come within one interval, so each online student has one evaluation, not
        // two, and s3, selected but offline, has none.
        view()->evaluateStudent();
        for (const QString& id : {QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3")}) {
            QList<KiruVisionEvaluation> rows;
            acquireClassDBManager()->queryEvaluations(math, storedStudent(id), rows);
            QCOMPARE(rows.size(), id == QLatin1String("s3") ? 0 : 1);
            QCOMPARE(marker(ClassViewWidget::EvaluateMarker, id)->isVisibleTo(canvas()), id != QLatin1String("s3"));
        }
        QVERIFY(s1->waitForCount(KIRU_CLASS_CMD_ADMIRE, 1));
        QVERIFY(s2->waitForCount(KIRU_CLASS_CMD_ADMIRE, 1));
        // The markers sit at the tile's right edge.
        const QRect cell = canvas()->itemGeometry(tileIndex(QStringLiteral("s1")));
        QCOMPARE(marker(ClassViewWidget::EvaluateMarker, QStringLiteral("s1"))->geometry(),
                 QRect(cell.topLeft() + QPoint(79, 40), QSize(26, 35)));
        // The test ends the interval by hand instead of waiting for it; that hides the markers and
        // leaves no evaluation running.
        canvas()->hideEvaluateLabel();
        QVERIFY(!marker(ClassViewWidget::EvaluateMarker, QStringLiteral("s1"))->isVisibleTo(canvas()));
        QVERIFY(!canvas()->evaluateRunning());

        // Reset: every tile flagged, markers over the online ones.
        s1->pushPicture(1, encoded(picture(1), "JPG"), 1000, FormatJpeg);
        QTRY_VERIFY(tile(QStringLiteral("s1"))->isPushback());
        view()->resetStudent();
        QVERIFY(tile(QStringLiteral("s3"))->isReset());
        QVERIFY(marker(ClassViewWidget::ResetMarker, QStringLiteral("s1"))->isVisibleTo(canvas()));
        QVERIFY(!marker(ClassViewWidget::ResetMarker, QStringLiteral("s3"))->isVisibleTo(canvas()));
        // grab() paints the canvas at once, so the next check reads the tile after it has been
        // drawn with the reset flag on, without waiting for a repaint.
        canvas()->grab();
        QVERIFY(!tile(QStringLiteral("s1"))->isPushback());
        canvas()->hideResetLabel();
        QVERIFY(!tile(QStringLiteral("s1"))->isReset());
        QVERIFY(!marker(ClassViewWidget::ResetMarker, QStringLiteral("s1"))->isVisibleTo(canvas()));

        // Connect: the selection alone, offline or not.
        select({QStringLiteral("s3")});
        view()->connectStudent();
        QVERIFY(tile(QStringLiteral("s3"))->isInConnect());
        QVERIFY(marker(ClassViewWidget::ConnectMarker, QStringLiteral("s3"))->isVisibleTo(canvas()));
        QVERIFY(!marker(ClassViewWidget::ConnectMarker, QStringLiteral("s1"))->isVisibleTo(canvas()));

        // Lock without a selection does nothing.
        select({});
        view()->lockStudent();
        QVERIFY(!canvas()->isLocked());
    }

    // Dragging selected pictures gives a uri-list, also on the clipboard.
    void dragSelectedPictures()
    {
        m_management->pick(storedClass(QStringLiteral("Math")));
        StudentDevice* s1 = joined(QStringLiteral("s1"));
        s1->pushPicture(1, encoded(picture(1), "JPG"), 1000, FormatJpeg);
        QTRY_VERIFY(tile(QStringLiteral("s1"))->isPushback());
        const QString file = tile(QStringLiteral("s1"))->getPushImagePath();

        QList<QUrl> dragged;
        // Takes the place of the real drag, which would block until a drop. The runner takes over
        // the drag object and so has to delete it. A failing QVERIFY in here leaves the lambda,
        // not the test.
        ClassViewWidget::setDragRunner([&](QDrag* drag) {
            dragged = drag->mimeData()->urls();
            QVERIFY(drag->mimeData()->hasFormat(QStringLiteral("text/uri-list")));
            drag->deleteLater();
        });
        const QPoint inPicture = canvas()->itemGeometry(tileIndex(QStringLiteral("s1"))).topLeft() + QPoint(50, 30);
        // Nothing is selected beforehand, so the press itself has to bring s1 into the drag. The
        // move of 40 pixels each way is well beyond Qt's default start distance of 10.
        pressMoveRelease(canvas(), inPicture, inPicture + QPoint(40, 40));
        QCOMPARE(dragged, QList<QUrl>{QUrl::fromLocalFile(file)});
        QCOMPARE(QApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(file)});
        // An offline tile offers nothing.
        select({QStringLiteral("s2")});
        QVERIFY(view()->getSelectedPath().isEmpty());
    }

    // A press on a tile's name shows the student's card and selects that
    // student alone; a press on the picture selects through the grid.
    void namePressShowsCard()
    {
        m_management->pick(storedClass(QStringLiteral("Math")));
        // Two other students are selected first, so the check below shows that the press replaces
        // the selection and does not add to it.
        select({QStringLiteral("s1"), QStringLiteral("s2")});
        const QRect cell = canvas()->itemGeometry(tileIndex(QStringLiteral("s3")));
        // Height 90 lies in the name strip, 30 in the picture. Press and release are sent apart
        // because the card has to be up while the button is still down.
        QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(50, 90));
        QVERIFY(canvas()->studentInformation()->isVisible());
        QCOMPARE(canvas()->studentInformation()->idText(), QStringLiteral("s3"));
        QCOMPARE(canvas()->getSelectedItems(), QList<int>{tileIndex(QStringLiteral("s3"))});
        QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(50, 90));
        canvas()->studentInformation()->hide();

        QTest::mouseClick(canvas(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(50, 30));
        QVERIFY(!canvas()->studentInformation()->isVisible());
    }

    // Names from outside stay inside the class folder; pictures that
    // cannot be decoded are dropped.
    void hostileInputStaysInside()
    {
        m_management->pick(storedClass(QStringLiteral("a/../../b")));
        const QString root = view()->classPicturesRoot();
        const QString classFolder = root + QStringLiteral("a_.._.._b/");
        QVERIFY(QFileInfo(classFolder).isDir());
        StudentDevice* climber = joined(QStringLiteral("../../x"));
        QTRY_COMPARE(counts(), QStringLiteral("1/1"));

        // The undecodable picture goes first over the same connection. The good one after it shows
        // that the connection survives, and gives the test something to wait for.
        climber->pushPicture(1, giantPngHeader(), 1000, FormatPng);
        climber->pushPicture(2, encoded(picture(2), "JPG"), 1000, FormatJpeg);
        QTRY_VERIFY(tile(QStringLiteral("../../x"))->isPushback());
        // Nothing anywhere under the pictures folder but in this class's.
        QStringList files = filesBelow(QDir::cleanPath(root + QStringLiteral("..")));
        // Other tests leave their pictures in Math/ under the same root. With those set aside one
        // file may remain, the good picture. The search starts one level above the root, so a name
        // that climbed out that far would be counted too.
        files.removeIf([&](const QString& f) { return QDir::cleanPath(f).startsWith(root + QStringLiteral("Math/")); });
        QVERIFY2(files.size() == 1, qPrintable(files.join(QLatin1Char(' '))));
        QVERIFY2(ClassPictureFiles::liesUnder(files.first(), classFolder), qPrintable(files.first()));
        // The two slashes became underscores and the dots stayed, so the name begins with a dot
        // and the file is a hidden one on Unix.
        QCOMPARE(QFileInfo(files.first()).fileName(), QStringLiteral(".._.._x_09.41.05.jpg"));
    }

    // The panel's two layouts and its class name.
    void panelLayout_data()
    {
        // N/A is the panel's own text for no class and is matched with its case, so a class called
        // n/a still counts as one.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("elided");
        QTest::newRow("class") << QStringLiteral("Math") << true << false;
        QTest::newRow("exactly N/A") << QStringLiteral("N/A") << false << false;
        QTest::newRow("n/a in other case") << QStringLiteral("n/a") << true << false;
        QTest::newRow("long") << QStringLiteral("Advanced Placement Environmental Science") << true << true;
    }

    void panelLayout()
    {
        QFETCH(QString, name);
        QFETCH(bool, present);
        QFETCH(bool, elided);
        QSignalSpy exists(m_panel.get(), &ClassPanelWidget::classExist);
        QSignalSpy notExists(m_panel.get(), &ClassPanelWidget::classNotExist);
        // No class is opened here: presence and layout follow from the name alone. The view and
        // labelFirstSpace exclude each other.
        m_panel->setClassName(name);
        QCOMPARE(m_panel->classPresent(), present);
        QCOMPARE(view()->isVisibleTo(m_panel.get()), present);
        QCOMPARE(form()->labelFirstSpace->isVisibleTo(m_panel.get()), !present);
        QCOMPARE(form()->textClassName->text().endsWith(QChar(0x2026)), elided);
        // Every call reports, also when nothing changes.
        m_panel->checkClassExist();
        // One signal from setClassName() and one from checkClassExist() make 2, and both must be
        // of the kind that fits the name.
        QCOMPARE(exists.count() + notExists.count(), 2);
        QCOMPARE(exists.count(), present ? 2 : 0);
    }

    // Upload requests reach each observer once.
    void uploadRequestsRelayed()
    {
        QSignalSpy uploads(m_panel.get(), &ClassPanelWidget::uploadRequest);
        view()->regObserver(m_panel.get());
        // A null observer must not disturb the relay. The panel answers a relayed request with its
        // own signal, and after its removal the count has to stay at 1.
        view()->regObserver(nullptr);
        view()->revUploadRequest({QStringLiteral("/tmp/a.jpg")});
        QCOMPARE(uploads.count(), 1);
        view()->unregObserver(m_panel.get());
        view()->revUploadRequest({QStringLiteral("/tmp/a.jpg")});
        QCOMPARE(uploads.count(), 1);
    }
};

QTEST_MAIN(TestClassView)
#include "tst_classview.moc"
