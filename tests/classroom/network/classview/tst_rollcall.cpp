// The roll call on the real class database, class module and class centre
// (whose reports are fired by hand): names and counts, presence without
// regard to letter case, the address label, head-shot faces, the layout.
// KIRU_TEST_SHOTS=<folder> also saves pictures of a class of 60 with head
// shots, and of the class page with 30 students, some online.
#include "ClassCenter.h"
#include "ClassGraphicsItem.h"
#include "ClassInterfaces.h"
#include "ClassNetTestSupport.h"
#include "ClassPanelWidgetImpl.h"
#include "ClassThumbnailView.h"
#include "ClassViewTestSupport.h"
#include "ClassViewWidget.h"
#include "Prerequisite.h"
#include "PrivateNetwork.h"
#include "RecordingPrompt.h"
#include "RollCallDialogImpl.h"
#include "RollCallStudentView.h"
#include "RollCallStudentWidget.h"
#include "ui_RollCallDialog.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace ClassNetTest;
using namespace ClassViewTest;

namespace {
// Gives the tests the concrete class centre, so that they can call its fire... methods directly.
// The cast is unchecked and relies on acquireClassCenter() returning a ClassCenter.
ClassCenter* center()
{
    // Acquired once, on first use, and then shared by every test, while the dialog is new for each
    // one.
    static ClassCenter* c = static_cast<ClassCenter*>(acquireClassCenter());
    return c;
}

// A head shot whose face frame (scale 1/2, frame at 10, 20: pixels 20..179
// and 40..231) is red and the rest green.
QImage headShot(int seed = 0)
{
    // In the whole 400 x 300 picture only the frame rectangle lacks the green, so a crop that is
    // off by some pixels shows green at its edge.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QPainter painter(&image);
    // The frame's 10, 20 at scale 1/2 double to 20, 40 here. The seed turns the hue, for example
    // seed 1 gives 37 degrees, so students differ. With saturation 60 and value 250 no colour
    // channel falls below about 190 at any hue, while dark green has no red at all.
    painter.fillRect(QRect(20, 40, 160, 192), QColor::fromHsv((seed * 37) % 360, 60, 250));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(60, 100, 20, 20));
    painter.drawEllipse(QRect(120, 100, 20, 20));
    // Qt counts arc angles in sixteenths of a degree, hence the factors of 16. The arc runs from
    // 200 to 340 degrees, the lower part of the ellipse, which draws a mouth.
    painter.drawArc(QRect(60, 140, 80, 50), 200 * 16, 140 * 16);
    return image;
}

QString shotsFolder()
{
    // Empty when the variable is not set, which makes screenshots() skip.
    return qEnvironmentVariable("KIRU_TEST_SHOTS");
}
} // namespace

// Each test drives the dialog from two sides: the fake management picks a class, and the class
// centre fires student reports. The result is then read from the form's labels and the grid's
// tiles. The dialog, fake and prompt are rebuilt for each test and data row, but the database and
// class centre live on for the whole run.
class TestRollCall : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingPrompt> m_prompt;
    // The dialog gets a raw pointer to this object, so it is declared before the dialog and
    // outlives it.
    std::unique_ptr<FakeClassManagement> m_management;
    std::unique_ptr<RollCallDialogImpl> m_dialog;

    Ui::RollCallDialog* form() const { return m_dialog->form(); }
    RollCallStudentWidget* grid() const { return m_dialog->studentView()->studentWidget(); }
    // Joins the three labels as the user reads them, such as "0/7". With no class the joined text
    // must be just "N/A", with no stray slash or number.
    QString counts() const
    {
        return form()->textOnlineStudents->text() + form()->textLine->text() + form()->textTotalStudents->text();
    }

public:
    // The class page's screenshot opens a class on the network.
    static void initMain() { PrivateNetwork::enter(); }

private slots:
    // The database's stand-ins for a name never stored are not shown as English words.
    void teacherNameStandIns_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both stored") << "Ann" << "Lee" << "Ann Lee";
        QTest::newRow("none stored") << "Teacher" << "Name" << "Teacher Name";
        QTest::newRow("first only") << "Ann" << "Name" << "Ann";
        QTest::newRow("last only") << "Teacher" << "Lee" << "Lee";
    }
    void teacherNameStandIns()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, shown);
        KiruVisionTeacher teacher;
        teacher.firstName = first;
        teacher.lastName = last;
        // Checked first without a translator, then again with the Russian one, to show that real
        // names do not change with the language.
        QCOMPARE(RollCallStudentView::shownTeacherName(teacher), shown);
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral("Corvik2_ru_RU"), QStringLiteral(KIRU_LANGUAGES_DIR "/ru_RU")));
        QCoreApplication::installTranslator(&russian);
        // Fetched while the translator is installed and compared only after it is removed, because
        // later tests expect English texts such as the window title.
        const QString translated = RollCallStudentView::shownTeacherName(teacher);
        QCoreApplication::removeTranslator(&russian);
        if (first == "Teacher" && last == "Name")
            QCOMPARE(translated, QStringLiteral("Имя учителя"));
        else
            QCOMPARE(translated, shown);
    }
    // Runs once before all the tests, wherever it stands in the class. It adds the teacher and two
    // large classes to the seeded data, which holds the Math and Art classes used below.
    void initTestCase()
    {
        seedDatabase();
        KiruVisionClassDBManagerIntf* db = acquireClassDBManager();
        KiruVisionTeacher teacher;
        teacher.firstName = QStringLiteral("Ann");
        teacher.lastName = QStringLiteral("Lee");
        QCOMPARE(db->writeTeacherInfo(teacher), 0);
        // A class of 60 and one of 30, with names a teacher would see.
        const QStringList first = {"Ada", "Ben", "Cleo", "Dev", "Eli", "Fay", "Gus", "Hana", "Ivo", "Jun",
                                   "Kai", "Lena", "Mo", "Nia", "Oto", "Pia", "Quin", "Rui", "Sol", "Tea"};
        KiruVisionClass big;
        big.subject = QStringLiteral("Grade 5 Science");
        QCOMPARE(db->createClass(big), 0);
        KiruVisionClass thirty;
        thirty.subject = QStringLiteral("Grade 4 Art");
        QCOMPARE(db->createClass(thirty), 0);
        for (int n = 0; n < 60; ++n) {
            KiruVisionStudent s;
            // Padded to two digits, so the ids run from g01 to g60. screenshots() builds the same
            // ids and must keep this pattern.
            s.studentId = QStringLiteral("g%1").arg(n + 1, 2, 10, QLatin1Char('0'));
            s.firstName = first.at(n % first.size());
            // The initial changes every 20 students, just as the first names start over, so all 60
            // full names differ: n = 0 is Ada Aardner, n = 20 is Ada Bardner and n = 45 is Fay
            // Cardner.
            s.lastName = QStringLiteral("%1%2").arg(QChar('A' + n / 20)).arg(QStringLiteral("ardner"));
            s.gender = n % 2;
            QCOMPARE(db->createStudent(s), 0);
            QCOMPARE(db->joinClass(s, big), 0);
            // The first 30 students, g01 to g30, belong to both classes.
            if (n < 30)
                QCOMPARE(db->joinClass(s, thirty), 0);
        }
    }

    // Runs before each test and each data row, so every one starts with a dialog for which no
    // class has been picked.
    void init()
    {
        m_prompt = std::make_unique<RecordingPrompt>();
        m_management = std::make_unique<FakeClassManagement>();
        ClassViewServices services;
        services.classManagement = m_management.get();
        m_dialog = std::make_unique<RollCallDialogImpl>(nullptr, services);
    }

    void cleanup()
    {
        // The dialog goes first because it was given a pointer to the management object.
        m_dialog.reset();
        m_management.reset();
        m_prompt.reset();
        // The address source is static and would outlast the dialog, so it is cleared here, where
        // it happens even after a failed test.
        RollCallDialogImpl::setAddressSource({});
    }

    void presenceAndCounts()
    {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Class online information"));
        QVERIFY(m_dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(m_dialog->windowModality(), Qt::ApplicationModal);

        m_management->pick(storedClass(QStringLiteral("Math")));
        QCOMPARE(form()->className->text(), QStringLiteral("Math"));
        QCOMPARE(form()->teacherName->text(), QStringLiteral("Ann Lee"));
        QCOMPARE(counts(), QStringLiteral("0/7"));
        QCOMPARE(m_dialog->studentView()->tiles().size(), 7);

        center()->fireStudentCheckedIn(QStringLiteral("S1"));
        QCOMPARE(counts(), QStringLiteral("1/7"));
        // The same student under another letter case must not be counted twice.
        center()->fireStudentCheckedIn(QStringLiteral("s1"));
        QCOMPARE(counts(), QStringLiteral("1/7"));
        // An id that is not in the class changes neither number.
        center()->fireStudentCheckedIn(QStringLiteral("outsider"));
        QCOMPARE(counts(), QStringLiteral("1/7"));
        // s2 never checked in, so its becoming unavailable must not lower the count.
        center()->fireStudentUnavailable(QStringLiteral("s2"));
        QCOMPARE(counts(), QStringLiteral("1/7"));
        center()->fireStudentCheckedOut(QStringLiteral("s1"));
        QCOMPARE(counts(), QStringLiteral("0/7"));

        // Another class starts with nobody online.
        center()->fireStudentCheckedIn(QStringLiteral("s3"));
        // s3 was just checked in, so "0/6" shows that the online count was reset and not carried
        // over.
        m_management->pick(storedClass(QStringLiteral("Art")));
        QCOMPARE(counts(), QStringLiteral("0/6"));
        m_dialog->studentView()->deleteClass();
        QCOMPARE(form()->className->text(), QStringLiteral("N/A"));
        QCOMPARE(form()->teacherName->text(), QStringLiteral("N/A"));
        QCOMPARE(counts(), QStringLiteral("N/A"));
        QVERIFY(m_dialog->studentView()->tiles().isEmpty());
    }

    void addressLabel()
    {
        // Set after init() has built the dialog, so the label cannot be filled once and for all in
        // the constructor.
        RollCallDialogImpl::setAddressSource([] {
            return QList<QHostAddress>{QHostAddress(QStringLiteral("192.168.1.5")), QHostAddress(QStringLiteral("::1")),
                                       QHostAddress(QStringLiteral("10.0.0.2"))};
        });
        m_dialog->show();
        // "::1" is left out, and each remaining address ends with a line break, the last one too.
        QCOMPARE(form()->ipLabel->text(), QStringLiteral("192.168.1.5\n10.0.0.2\n"));
        // The program's own list never holds a loopback address.
        for (const QHostAddress& address : ClassInterfaces::teacherAddresses(QString()))
            QVERIFY2(!address.isLoopback(), qPrintable(address.toString()));
    }

    void headShotFaces()
    {
        m_management->pick(storedClass(QStringLiteral("Math")));
        center()->fireStudentCheckedIn(QStringLiteral("s4"));
        // The id is "S4" here but "s4" at check-in and in the tile lookup, so head shots must find
        // their tile without regard to case as well.
        center()->fireStudentHeadImgReceived(QStringLiteral("S4"), headShot(), 5000, 10, 20);
        ClassGraphicsItem* tile = grid()->studentTile(QStringLiteral("s4"));
        QVERIFY(tile);
        // Only the face frame remains: no green at its edges.
        const QImage face = tile->face().convertToFormat(QImage::Format_RGB32);
        // The 160 x 192 frame scaled to a height of 60 keeps its proportions: 160 * 60 / 192 = 50.
        QCOMPARE(face.size(), QSize(50, 60));
        // Two opposite corners are sampled, one pixel inside the edge. The frame colour has a red
        // value near 250 and the green around it has 0, so 150 separates them clearly.
        for (const QPoint& p : {QPoint(1, 1), QPoint(face.width() - 2, face.height() - 2)})
            QVERIFY2(face.pixelColor(p).red() > 150,
                     qPrintable(face.pixelColor(p).name()));
        // A frame outside the picture: the whole picture.
        center()->fireStudentHeadImgReceived(QStringLiteral("s5"), headShot(), 5000, 900, 900);
        // The full 400 x 300 picture at a height of 60 is 80 wide. s5 has not checked in during
        // this test, yet its tile still takes the face.
        QCOMPARE(grid()->studentTile(QStringLiteral("s5"))->face().size(), QSize(80, 60));
    }

    void layoutFollowsSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024 x 700") << QSize(1024, 700);
        QTest::newRow("1920 x 1040") << QSize(1920, 1040);
    }

    void layoutFollowsSize()
    {
        QFETCH(QSize, size);
        m_dialog->show();
        // Resized after show(), so the layout must follow a change of size and not only the first
        // one.
        m_dialog->setFixedSize(size);
        QCOMPARE(form()->background->geometry(), QRect(QPoint(0, 0), size));
        // 250 x 100 asked; the form keeps the label at least 120 high.
        QCOMPARE(form()->ipLabel->pos(), QPoint(size.width() / 2 + 250, 100));
        QCOMPARE(form()->ipLabel->width(), 250);
        QCOMPARE(form()->line->geometry(), QRect(50, 250, size.width() - 100, 3));
        // At 1024 x 700 the view is 924 x 400 and ends at 670, leaving 30 pixels below it and 50
        // on each side.
        QCOMPARE(m_dialog->studentView()->geometry(), QRect(50, 270, size.width() - 100, size.height() - 300));
        QCOMPARE(form()->textOnlineStudents->y(), 200);

        // A long class name ends in "…" before the IP picture, never cut
        // mid-word without a mark; the whole name is its tool tip.
        const QString name = QStringLiteral("Mathematik 7b – Größenordnungen, Brüche und Dezimalzahlen im Alltag");
        m_dialog->setClassName(name);
        QLabel* shown = form()->className;
        QVERIFY2(shown->text().endsWith(QChar(0x2026)), qPrintable(shown->text()));
        // Without the final mark, the shown text must be an unchanged beginning of the full name.
        QVERIFY(name.startsWith(shown->text().chopped(1)));
        QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->contentsRect().width());
        QVERIFY(shown->geometry().right() < form()->ipImage->x());
        QVERIFY(form()->classNameLabel->geometry().right() < shown->x());
        QCOMPARE(shown->toolTip(), name);
        // A short name afterwards must appear whole, so the earlier shortening leaves nothing
        // behind.
        m_dialog->setClassName(QStringLiteral("Art"));
        QCOMPARE(shown->text(), QStringLiteral("Art"));
    }

    // Pictures for the eye: the roll call of 60 with head shots, the class
    // page of 30 with some online.
    void screenshots()
    {
        if (shotsFolder().isEmpty())
            QSKIP("KIRU_TEST_SHOTS is not set");
        if (!PrivateNetwork::problem().isEmpty())
            SUITE_SKIP_MISSING(QStringLiteral("needs a private network namespace: ") + PrivateNetwork::problem());
        QDir().mkpath(shotsFolder());
        RollCallDialogImpl::setAddressSource([] { return QList<QHostAddress>{QHostAddress("192.168.10.23")}; });
        m_dialog->setFixedSize(1280, 800);
        m_dialog->show();
        m_management->pick(storedClass(QStringLiteral("Grade 5 Science")));
        for (int n = 1; n <= 60; ++n) {
            // Every seventh student stays offline, 8 of the 60. Of the 52 online, the 18 whose
            // number divides by 3 get no head shot, so the picture shows all three kinds of tile.
            if (n % 7 == 0)
                continue;
            const QString id = QStringLiteral("g%1").arg(n, 2, 10, QLatin1Char('0'));
            center()->fireStudentCheckedIn(id);
            if (n % 3 != 0)
                center()->fireStudentHeadImgReceived(id, headShot(n), 5000, 10, 20);
        }
        // Lets pending layout and paint events run before the window is grabbed.
        QCoreApplication::processEvents();
        QVERIFY(m_dialog->grab().save(shotsFolder() + QStringLiteral("/rollcall-60.png")));

        ClassViewServices services;
        services.classManagement = m_management.get();
        ClassPanelWidgetImpl panel(nullptr, services);
        panel.resize(360, 760);
        panel.show();
        // Picked only after the panel exists, since the panel learns of the class through the same
        // management object as the dialog.
        m_management->pick(storedClass(QStringLiteral("Grade 4 Art")));
        for (int n = 1; n <= 30; n += 2)
            center()->fireStudentCheckedIn(QStringLiteral("g%1").arg(n, 2, 10, QLatin1Char('0')));
        // g03 is one of the 15 odd-numbered students just checked in, so the pushed picture
        // belongs to someone online.
        center()->fireStudentPushImgReceived(QStringLiteral("g03"), testPicture(640, 480, 3));
        QCoreApplication::processEvents();
        QVERIFY(panel.grab().save(shotsFolder() + QStringLiteral("/classpage-30.png")));
    }
};

// QTEST_MAIN calls initMain() before it creates the application object, so the private network is
// entered ahead of everything else. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestRollCall)
#include "tst_rollcall.moc"
