// Tunewell's pen pages in the window with the pen simulator: routing of pen
// sets and the pen buttons, Apply and the student-pen model, the teacher
// pen's binding, pictures, speed and mode, the student rows, the status
// pictures for every value, and bad input (a thousand pens, the set removed
// at every step of a binding); every pen reference is given back.
#include "BatteryStatusDisplayer.h"
#include "DeviceSettingTestSupport.h"
#include "KiruPenManager.h"
#include "KiruPenSet.h"
#include "KiruPen_Pen.h"
#include "PenSimulator.h"
#include "ProgressDialog.h"
#include "SignalStatusDisplayer.h"
#include "StudentPenDataSource.h"
#include "StudentPenSetting.h"
#include "TeacherPenSetting.h"
#include "Tunewell.h"
#include "ModalGuard.h"

#include <QImage>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Maps a missing set to an empty string, so that "no set on this page" can be written as "" in a
// data row and compared like a name.
QString setName(KiruPenSet* set)
{
    return set ? set->name() : QString();
}

// Compares each pixel with the top left one, so a uniform picture of whatever colour counts as
// blank. The image needs at least one pixel, because pixel (0, 0) is read before the loops.
bool isBlank(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// Paints one status value into an image without showing a widget. The value arrives as a plain int
// and is cast to the displayer's own enum, so undefined values can be passed too. The two
// displayers name their slot differently (statusChanged and statusChange); if constexpr discards
// the other branch, so each type needs only its own slot.
template <typename Displayer, typename Value>
QImage painted(Value value)
{
    Displayer displayer;
    displayer.resize(31, 21);
    displayer.setAttribute(Qt::WA_NoSystemBackground);
    if constexpr (std::is_same_v<Displayer, BatteryStatusDisplayer>)
        displayer.statusChanged(KiruPenBatteryStatus(value));
    else
        displayer.statusChange(KiruPenSignalStatus(value));
    displayer.enableStatusChange(true);
    QImage image(displayer.size(), QImage::Format_ARGB32);
    // A QImage made from a size has uninitialised pixels. Without this fill the comparisons
    // between pictures, and isBlank, would depend on leftover memory.
    image.fill(Qt::white);
    displayer.render(&image);
    return image;
}

} // namespace

class TestPenPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void routing_data();
    void routing();
    void applyOffersTheModelsSet();
    void lastSetLeavingReturnsToTheCameraPage();
    void teacherPenBindFailAndRemove();
    void teacherPenSpeedAndMode();
    void setRemovedWhileBinding_data();
    void setRemovedWhileBinding();
    void studentRows();
    void languageChangeKeepsTheModel();
    void statusPictures_data();
    void statusPictures();
    void thousandPens();

private:
    // This test waits in real modal loops: the binding progress dialogs, which close themselves when the work is done.
    ModalGuard::Expected m_ownModalLoops;
    // Starts the window on a simulator script, one command to a line; an empty script means no
    // dongle. The environment and the stored pen model are set before the window is constructed,
    // so they already hold while it starts up. The returned pointer is only borrowed: m_window
    // owns the window until cleanup() or until a test releases it.
    Tunewell* open(const QString& script, bool firstModel = true)
    {
        m_script = std::make_unique<QTemporaryFile>();
        if (!m_script->open())
            return nullptr;
        m_script->write(script.toUtf8());
        // The file stays open, so the text could still sit in the write buffer; flushing makes it
        // visible to a reader that opens the file by name.
        m_script->flush();
        qputenv("KIRU_PEN_BACKEND", "simulator");
        qputenv("KIRU_PEN_SIMULATION", m_script->fileName().toLocal8Bit());
        qputenv("KIRU_PEN_SIMULATION_DELAY_MS", "20");
        VelorDataManager().setIsPenIPriorityPlayGame(firstModel);
        m_window = std::make_unique<Tunewell>();
        // The three times belong together: the simulator answers after 20 ms, the "silent" rows
        // unplug after 100 ms, and the binding gives up at 300. Shortening this value below the
        // unplug time would let the binding end before the set goes.
        m_window->teacherPenPage()->setBindingTimeout(300);
        m_window->studentPenPage()->setBindingTimeout(300);
        m_window->show();
        return m_window.get();
    }
    // Sends one line, in the same form as the script lines, to the running simulator. It needs
    // open() first, because the current simulator is used without a null check.
    bool simulate(const QString& line) { return PenSimulator::current()->command(line); }
    // Looks on the simulator's side rather than the page's, so a test can check what really
    // reached the pen. Gives null when no set has that name. The teacher's pen is asked for with
    // id 0.
    KiruPen_Pen* simulatedPen(const QString& set, int id) const
    {
        for (KiruPenSet* s : PenSimulator::current()->sets())
            if (s->name() == set)
                return s->pen(id);
        return nullptr;
    }
    // Reads the button texts from the top row to the bottom one: "Remove" for a bound pen, "Add"
    // for a free row. Comparing the whole list therefore checks the number of rows as well.
    QStringList bindTexts() const
    {
        QStringList texts;
        for (StudentPenDataSource* row : m_window->studentPenPage()->rows())
            texts << row->getAssignBtn()->text();
        return texts;
    }

    // Members are destroyed in reverse order, so the window goes before the script file it was
    // started with.
    std::unique_ptr<QTemporaryFile> m_script;
    std::unique_ptr<Tunewell> m_window;
};

// Qt Test calls this before each test function and again before each data row, so no row starts
// with the broker state or cameras of the one before.
void TestPenPages::init()
{
    resetBroker();
    chooseCameras("none");
}

void TestPenPages::cleanup()
{
    // The window has to go first: the manager, the sets and the pens are expected to be gone only
    // after it. The reset does nothing when the test has already released the window.
    m_window.reset();
    qunsetenv("KIRU_PEN_BACKEND");
    QVERIFY(!KiruPenManager::exists());
    QCOMPARE(KiruPenSet::liveCount(), 0);
    QCOMPARE(KiruPen_Pen::liveCount(), 0);
    QVERIFY(noCameraLeft());
}

// An empty set name means the page has no set. The rows spell out the routing: a type 2 set always
// goes to the teacher page, while the student page takes type 1 under the first model and type 2
// under the second. The pen buttons depend only on a dongle being present, so "type 1, second
// model stored" expects them visible although both pages are empty.
void TestPenPages::routing_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("firstModel"); // true: "KiruPen Student Pen" (type 1)
    QTest::addColumn<bool>("penButtons");
    QTest::addColumn<QString>("teacherSet");
    QTest::addColumn<QString>("studentSet");
    QTest::newRow("no dongle") << "" << true << false << "" << "";
    QTest::newRow("type 1, second model stored") << "set s 1" << false << true << "" << "";
    QTest::newRow("type 1, first model") << "set s 1" << true << true << "" << "s";
    QTest::newRow("type 2, second model") << "set t 2" << false << true << "t" << "t";
    QTest::newRow("type 2, first model") << "set t 2" << true << true << "t" << "";
    QTest::newRow("both, first model") << "set t 2\nset s 1" << true << true << "t" << "s";
}

void TestPenPages::routing()
{
    QFETCH(QString, script);
    QFETCH(bool, firstModel);
    QFETCH(bool, penButtons);
    QFETCH(QString, teacherSet);
    QFETCH(QString, studentSet);
    Tunewell* w = open(script, firstModel);
    // Without a dongle there is no change to wait for, so the test waits ten times the simulator's
    // delay and then checks that the buttons are still hidden.
    if (penButtons)
        QTRY_VERIFY(w->btnDeviceI->isVisible());
    else
        QTest::qWait(200);
    QTRY_COMPARE(setName(w->teacherPenPage()->currentSet()), teacherSet);
    QCOMPARE(setName(w->studentPenPage()->currentSet()), studentSet);
    QCOMPARE(w->btnDeviceI->isVisible(), penButtons);
    QCOMPARE(w->btnDeviceII->isVisible(), penButtons);
    // A page without its set says so.
    QCOMPARE(w->teacherPenPage()->errMsg->isVisibleTo(w->teacherPenPage()), teacherSet.isEmpty());
    // isVisibleTo asks whether the label would show if its page did. Plain isVisible would be
    // false whenever the page is not the current one of the stack.
    QCOMPARE(w->studentPenPage()->errMsg->isVisibleTo(w->studentPenPage()), studentSet.isEmpty());
}

void TestPenPages::applyOffersTheModelsSet()
{
    Tunewell* w = open(QStringLiteral("set s 1"), false);
    StudentPenSetting* page = w->studentPenPage();
    QTRY_VERIFY(w->btnDeviceII->isVisible());
    // The dongle is present, hence the buttons, but it is type 1 while the second model is stored,
    // so the page gets no set until the model changes.
    QVERIFY(!page->currentSet());
    page->penModelSelector->setCurrentIndex(0);
    w->btnApply->click();
    QCOMPARE(setName(page->currentSet()), QStringLiteral("s"));
    QVERIFY(VelorDataManager().getIsPenIPriorityPlayGame());
    // The other model's set is absent: the page says so, the buttons stay.
    page->penModelSelector->setCurrentIndex(1);
    // Index 1 is the second model, which wants a type 2 set. Applying it takes "s" off the page
    // although its dongle is still plugged in.
    w->btnApply->click();
    QVERIFY(!page->currentSet());
    QVERIFY(page->errMsg->isVisibleTo(page));
    QVERIFY(!VelorDataManager().getIsPenIPriorityPlayGame());
    QVERIFY(w->btnDeviceII->isVisible());
}

void TestPenPages::lastSetLeavingReturnsToTheCameraPage()
{
    Tunewell* w = open(QStringLiteral("set t 2\nset s 1"));
    QTRY_COMPARE(setName(w->studentPenPage()->currentSet()), QStringLiteral("s"));
    w->btnDeviceII->click();
    QCOMPARE(w->stackedWidget->currentIndex(), 2);
    // The teacher's dongle goes: the student page keeps its set.
    QVERIFY(simulate(QStringLiteral("unplug t")));
    QTRY_VERIFY(!w->teacherPenPage()->currentSet());
    QCOMPARE(setName(w->studentPenPage()->currentSet()), QStringLiteral("s"));
    QVERIFY(w->btnDeviceII->isVisible());
    QCOMPARE(w->stackedWidget->currentIndex(), 2);
    // The last one goes: back to the camera page.
    QVERIFY(simulate(QStringLiteral("unplug s")));
    QTRY_VERIFY(!w->btnDeviceII->isVisible());
    // Only the second button was waited for. The other button, the page index and the camera
    // button are checked at once, so they must have changed by the time it is hidden.
    QVERIFY(!w->btnDeviceI->isVisible());
    QCOMPARE(w->stackedWidget->currentIndex(), 0);
    QVERIFY(w->btnDocCamSetting->isChecked());
}

void TestPenPages::teacherPenBindFailAndRemove()
{
    Tunewell* w = open(QStringLiteral("set t 2"));
    TeacherPenSetting* page = w->teacherPenPage();
    QTRY_VERIFY(page->currentSet());
    QCOMPARE(page->btn_assign->text(), QStringLiteral("Assign"));
    QVERIFY(!page->statusWidget->isVisibleTo(page));

    // The click returns only when the modal progress loop has ended, so the checks below need no
    // waiting.
    page->btn_assign->click(); // runs the progress box until the pen is bound
    QCOMPARE(page->btn_assign->text(), QStringLiteral("Remove"));
    QCOMPARE(page->label->text(), QStringLiteral("Remove teacher pen:"));
    QVERIFY(page->statusWidget->isVisibleTo(page));
    QVERIFY(page->btn_assign->isEnabled());
    QVERIFY(page->batteryDisplayer->isStatusEnabled() && page->statusDisplayer->isStatusEnabled());
    QVERIFY(!page->bindingDialog()->isVisible());

    // The arguments are set, pen id and value: value 2 for pen 0 of "t" must show as low. Reports
    // arrive through the event loop, so the result is polled.
    QVERIFY(simulate(QStringLiteral("battery t 0 2")));
    QTRY_COMPARE(page->batteryDisplayer->status(), int(KIRUPEN_BATTERY_LOW));
    QVERIFY(simulate(QStringLiteral("signal t 0 1")));
    QTRY_COMPARE(page->statusDisplayer->status(), int(KIRUPEN_SIGNAL_WEAK));

    // A removal the dongle refuses leaves the pen bound, its pictures shown.
    QVERIFY(simulate(QStringLiteral("removal t fail")));
    page->btn_assign->click();
    QCOMPARE(page->btn_assign->text(), QStringLiteral("Remove"));
    QVERIFY(page->btn_assign->isEnabled());
    QVERIFY(page->batteryDisplayer->isStatusEnabled() && page->statusDisplayer->isStatusEnabled());

    QVERIFY(simulate(QStringLiteral("removal t accept")));
    page->btn_assign->click(); // removing
    QCOMPARE(page->btn_assign->text(), QStringLiteral("Assign"));
    QVERIFY(!page->statusWidget->isVisibleTo(page));

    QVERIFY(simulate(QStringLiteral("binding t fail")));
    // A refused binding must leave the page as it was before the click: still "Assign", the button
    // usable again and both pictures off.
    page->btn_assign->click();
    QCOMPARE(page->btn_assign->text(), QStringLiteral("Assign"));
    QVERIFY(page->btn_assign->isEnabled());
    QVERIFY(!page->batteryDisplayer->isStatusEnabled() && !page->statusDisplayer->isStatusEnabled());
    // A binding nobody answers ends with the time-out the same way.
    QVERIFY(simulate(QStringLiteral("binding t silent")));
    // With no answer coming, this click returns once the shortened time-out has ended the progress
    // box.
    page->btn_assign->click();
    QVERIFY(page->btn_assign->isEnabled());
    QVERIFY(!page->bindingDialog()->isVisible());
}

void TestPenPages::teacherPenSpeedAndMode()
{
    // Stored before the window opens, so that the page finds this mode when the already bound pen
    // arrives; the "teacher t" line in the script does the binding.
    VelorDataManager().setTeacherPenIsPresentationMode(false);
    Tunewell* w = open(QStringLiteral("set t 2\nteacher t"));
    TeacherPenSetting* page = w->teacherPenPage();
    QTRY_VERIFY(page->currentSet());
    // Bound at once: the stored mode shows beside the pen; the selector stays hidden.
    QCOMPARE(page->btn_assign->text(), QStringLiteral("Remove"));
    QCOMPARE(page->label_rightclick->text(), QStringLiteral("Right click"));
    QVERIFY(!page->modeSelector->isVisibleTo(page));
    QCOMPARE(page->speedSlider->value(), 3);
    const unsigned int speeds[] = {8, 16, 32, 64};
    // Position p stands for speeds[p - 1], so position 4 must give 64. The slider starts at 3 and
    // QSlider signals only real changes; the order 1, 4, 2, 3 makes every step a change, including
    // the return to 3.
    for (int position : {1, 4, 2, 3}) {
        page->speedSlider->setValue(position);
        QTRY_COMPARE(simulatedPen(QStringLiteral("t"), 0)->mouseSpeed(), speeds[position - 1]);
    }
    QVERIFY(simulate(QStringLiteral("speed t 0 48"))); // not a speed of the slider
    // This second report proves that the page still follows the pen after a speed without a slider
    // position: 16 is the second entry, so the slider must move from 3 to 2.
    QVERIFY(simulate(QStringLiteral("speed t 0 16")));
    QTRY_COMPARE(page->speedSlider->value(), 2);
    // The pen was not told the reported speed back.
    QCOMPARE(simulatedPen(QStringLiteral("t"), 0)->mouseSpeed(), 16u);

    page->teacherPenChangeMode(0); // what the (hidden) selector would do
    QCOMPARE(page->label_rightclick->text(), QStringLiteral("Enter/Leave presentation"));
    // Starts as false, so the check below passes only if the getter really delivers a stored true.
    // No Apply or OK is clicked: changing the mode stores it directly.
    bool presenter = false;
    VelorDataManager().getTeacherPenIsPresentationMode(presenter);
    QVERIFY(presenter);
}

// The delays place the unplugging before, close to and after the simulator's answer, or inside a
// wait that gets no answer. Each row must end in the same state.
void TestPenPages::setRemovedWhileBinding_data()
{
    QTest::addColumn<bool>("studentBinds"); // else the teacher page binds
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("unplugAfterMs"); // the simulator answers after 20 ms
    QTest::newRow("teacher, before the answer") << false << "accept" << 1;
    QTest::newRow("teacher, around the answer") << false << "accept" << 20;
    QTest::newRow("teacher, while nobody answers") << false << "silent" << 100;
    QTest::newRow("teacher, after the pen is bound") << false << "accept" << 200;
    QTest::newRow("student, before the answer") << true << "accept" << 1;
    QTest::newRow("student, while nobody answers") << true << "silent" << 100;
}

void TestPenPages::setRemovedWhileBinding()
{
    QFETCH(bool, studentBinds);
    QFETCH(QString, answer);
    QFETCH(int, unplugAfterMs);
    // The second model makes the one type 2 set serve both pages, so either can bind and both must
    // let go of it. Pen 1 is bound from the start, which leaves a free row last for the student
    // rows of the test to click.
    Tunewell* w = open(QStringLiteral("set t 2\nbinding t %1\nstudent t 1").arg(answer), false);
    TeacherPenSetting* teacher = w->teacherPenPage();
    StudentPenSetting* student = w->studentPenPage();
    QTRY_COMPARE(setName(student->currentSet()), QStringLiteral("t"));
    // A page binds; the dongle goes meanwhile.
    QTimer::singleShot(unplugAfterMs, [] { PenSimulator::current()->command(QStringLiteral("unplug t")); });
    // The click blocks in the modal loop, which is why the timer had to be started before it: the
    // unplugging then runs inside that loop. In the 200 ms row the binding is over by then, and
    // the timer fires during the polling below.
    if (studentBinds)
        student->rows().last()->getAssignBtn()->click();
    else
        teacher->btn_assign->click();
    QTRY_VERIFY(!teacher->currentSet());
    QVERIFY(!teacher->bindingDialog()->isVisible());
    QVERIFY(!student->bindingDialog()->isVisible());
    QVERIFY(student->errMsg->isVisibleTo(student));
    QVERIFY(teacher->btn_assign->isEnabled());
    QVERIFY(teacher->errMsg->isVisibleTo(teacher));
    QVERIFY(w->btnOk->isEnabled() && w->btnCancel->isEnabled());
    QVERIFY(!student->currentSet());
    // Without a set the table is empty, unlike a set with no bound pens, which still shows one
    // free row.
    QCOMPARE(student->tableWidget->rowCount(), 0);
    QVERIFY(!w->btnDeviceI->isVisible());
}

void TestPenPages::studentRows()
{
    Tunewell* w = open(QStringLiteral("set s 1\nstudent s 1\nstudent s 2\nstudent s 5"));
    StudentPenSetting* page = w->studentPenPage();
    QTRY_COMPARE(setName(page->currentSet()), QStringLiteral("s"));
    // The table runs from id 1 to the highest bound id plus one free row. Pens 1, 2 and 5 give six
    // rows, with 3 and 4 as free gaps. The row index is the id minus one.
    QCOMPARE(bindTexts(), (QStringList{"Remove", "Remove", "Add", "Add", "Remove", "Add"}));
    for (StudentPenDataSource* row : page->rows())
        QCOMPARE(row->getQueryBtn()->isVisibleTo(row->getQueryWidget()), row->isStudentPenAssigned());
    QCOMPARE(page->tableWidget->item(5, 0)->text(), QStringLiteral("6"));

    // Binding in the last row adds a free row; in the middle it adds none.
    page->rows().last()->getAssignBtn()->click();
    // Row index 5 is id 6, now the highest bound id, so a seventh row appears. Binding id 4 next
    // fills a gap and the count stays at 7.
    QCOMPARE(bindTexts(), (QStringList{"Remove", "Remove", "Add", "Add", "Remove", "Remove", "Add"}));
    page->rows().at(3)->getAssignBtn()->click();
    QCOMPARE(page->rows().size(), 7);

    // A status of pen 5 reaches its row only; a queried pen answers with its state.
    QVERIFY(simulate(QStringLiteral("battery s 5 2")));
    QTRY_COMPARE(page->rows().at(4)->getBatteryStatusDisplayer()->status(), int(KIRUPEN_BATTERY_LOW));
    QCOMPARE(page->rows().at(0)->getBatteryStatusDisplayer()->status(), int(KIRUPEN_BATTERY_HIGH));
    page->rows().at(3)->getQueryBtn()->click(); // id 4, bound above
    QTRY_COMPARE(page->rows().at(3)->getSignalStatusDisplayer()->status(), int(KIRUPEN_SIGNAL_GOOD));

    // Unbinding the last bound pen trims the free rows behind it to one.
    page->rows().at(5)->getAssignBtn()->click(); // id 6
    // Pens 1, 2, 4 and 5 are left, so the highest id 5 plus one free row gives 6. Without pen 5
    // the highest is 4, which gives 5 rows.
    QCOMPARE(page->rows().size(), 6);
    page->rows().at(4)->getAssignBtn()->click(); // id 5
    QCOMPARE(page->rows().size(), 5);
    QCOMPARE(page->tableWidget->rowCount(), 5);
    // Goes from the highest id down because each removal shortens the table: 3 rows after pen 4, 2
    // after pen 2, 1 after pen 1. The index id - 1 stays valid throughout.
    for (int id : {4, 2, 1})
        page->rows().at(id - 1)->getAssignBtn()->click();
    QCOMPARE(bindTexts(), QStringList{QStringLiteral("Add")});
    QCOMPARE(page->tableWidget->rowCount(), 1);
}

void TestPenPages::languageChangeKeepsTheModel()
{
    Tunewell* w = open(QString());
    w->studentPenPage()->penModelSelector->setCurrentIndex(1);
    w->studentPenPage()->changeLanguage(QStringLiteral("en_US"));
    QCOMPARE(w->studentPenPage()->penModelSelector->currentIndex(), 1);
    // The window opened with the first model stored and Apply was never clicked, so it is OK that
    // must store the selector's choice, kept across the language change.
    w->btnOk->click();
    QVERIFY(!VelorDataManager().getIsPenIPriorityPlayGame());
    // release() gives up ownership first, otherwise cleanup() would delete the window a second
    // time. The deferred deletion happens while the polling below runs the event loop.
    m_window.release()->deleteLater(); // closed by OK; deleted later like the program's window
    QTRY_VERIFY(!KiruPenManager::exists());
}

void TestPenPages::statusPictures_data()
{
    QTest::addColumn<bool>("battery");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("sameAs"); // -1: its own picture; -2: no picture
    for (int v = 0; v <= 2; ++v)
        QTest::addRow("battery %d", v) << true << v << -1;
    QTest::newRow("battery 3") << true << 3 << -1;
    QTest::newRow("battery 4 as 3") << true << 4 << 3;
    QTest::newRow("battery 5 undefined") << true << 5 << -2;
    QTest::newRow("battery -1 undefined") << true << -1 << -2;
    QTest::newRow("signal 0") << false << 0 << -1;
    QTest::newRow("signal 1") << false << 1 << -1;
    QTest::newRow("signal 2 as 1") << false << 2 << 1;
    QTest::newRow("signal 3 undefined") << false << 3 << -2;
}

void TestPenPages::statusPictures()
{
    QFETCH(bool, battery);
    QFETCH(int, value);
    QFETCH(int, sameAs);
    auto paint = [battery](int v) {
        return battery ? painted<BatteryStatusDisplayer>(v) : painted<SignalStatusDisplayer>(v);
    };
    const QImage image = paint(value);
    // An undefined value must leave the white background untouched. There is no picture to compare
    // with the others, so the row ends here.
    if (sameAs == -2) {
        QVERIFY2(isBlank(image), "an undefined status shows a picture");
        return;
    }
    QVERIFY(!isBlank(image));
    if (sameAs >= 0)
        QCOMPARE(image, paint(sameAs));
    // Every defined value has a picture different from the others.
    const int last = battery ? 3 : 1;
    // Skips the value itself and the one it shares a picture with. Battery 4, drawn as 3, is
    // compared with 0, 1 and 2; signal 2, drawn as 1, only with 0.
    for (int other = 0; other <= last; ++other)
        if (other != value && other != sameAs)
            QVERIFY2(image != paint(other), qPrintable(QStringLiteral("same picture as %1").arg(other)));
}

void TestPenPages::thousandPens()
{
    QString script = QStringLiteral("set s 1\n");
    for (int id = 1; id <= 1000; ++id)
        script += QStringLiteral("student s %1\nstudent s %1\n").arg(id); // every id twice
    // Only the first of these reports fits a bound pen. Id 2000 is not bound and no set is called
    // "nowhere"; neither may add a row, which the exact count below would show.
    script += QStringLiteral("battery s 1000 1\nsignal s 2000 0\nbattery nowhere 1 1\n");
    Tunewell* w = open(script);
    StudentPenSetting* page = w->studentPenPage();
    // A thousand different ids plus the free row make 1001, so the repeated ids must not add rows.
    // The limit is 20 seconds instead of the usual 5 because of the number of rows to build.
    QTRY_COMPARE_WITH_TIMEOUT(page->tableWidget->rowCount(), 1001, 20000);
    QCOMPARE(page->rows().size(), 1001);
    // Index 999 is id 1000, the last bound pen; the free row follows at index 1000.
    QVERIFY(page->rows().at(999)->isStudentPenAssigned());
    QVERIFY(simulate(QStringLiteral("unplug s")));
    QTRY_COMPARE(page->tableWidget->rowCount(), 0);
    QVERIFY(page->rows().isEmpty());
}

QTEST_MAIN(TestPenPages)
#include "tst_penpages.moc"
