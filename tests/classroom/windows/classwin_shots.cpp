// Screenshots of the class windows for review: run under an X server (Xvfb)
// with a folder for the pictures; fills a scratch class database (12 classes,
// a class of 40 students with photos, evaluations) and grabs every window.
//   xvfb-run -n 16 -s "-screen 0 1440x900x24" build/tests/classroom/windows/classwin_shots /tmp/shots [ru_RU]

#include "ClassInfoDialog.h"
#include "ClassManagementImpl.h"
#include "ClassManager.h"
#include "ClassWindowsTestSupport.h"
#include "SelectClass.h"
#include "SelectFromClassDialog.h"
#include "StudentIconView.h"
#include "StudentInfoDialog.h"
#include "StudentNameIconView.h"
#include "StudentPhotoDialog.h"
#include "TeacherInfoDialog.h"
#include "VelorClassManagement.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTranslator>

using namespace ClassWindowsTest;

namespace {
// Set in main() before the first shoot() call and joined to each picture name with a slash there,
// so a path without a trailing slash is expected.
QString g_out;

// Lets pending shows, moves and repaints reach the X server before a grab. Each round handles
// events for about 20 ms at most and then sleeps 10 ms, so the default 20 rounds take at least 200
// ms.
void settle(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// The window must already be shown and in place. The first picture is cut from the screen, so
// whatever lies over the window is in it too; main() therefore hides each dialog before the next
// one is photographed.
void shoot(QWidget* window, const QString& name)
{
    settle();
    QScreen* screen = QGuiApplication::primaryScreen();
    // frameGeometry() includes the window manager's frame. The 10 pixel margin turns a 200x100
    // window at (40, 40) into a 220x120 area at (30, 30).
    const QRect area = window->frameGeometry().adjusted(-10, -10, 10, 10);
    // Window id 0 stands for the whole desktop, which is why the area is given in screen
    // coordinates.
    const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    shot.save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
    // The widget's own rendering too: what a compositing desktop shows.
    window->grab().save(g_out + QLatin1Char('/') + name + QStringLiteral("-widget.png"));
}

// Student i takes first name i % 20 and last name i % 10, so the pairs repeat after 20: students 0
// and 20 are both Ada Alvarez and differ by id, S1000 and S1020.
const char* const FirstNames[] = {"Ada", "Ben", "Cleo", "Dev", "Emma", "Finn", "Gia", "Hugo", "Iris", "Jon",
                                  "Kai", "Lena", "Milo", "Nora", "Omar", "Pia", "Quinn", "Rosa", "Sam", "Tara"};
const char* const LastNames[] = {"Alvarez", "Brown", "Chen", "Dubois", "Evans", "Fischer", "Garcia", "Hoffmann",
                                 "Ito", "Jensen"};
}

int main(int argc, char** argv)
{
    // The home and XDG folders must point into the scratch folder before anything resolves a path
    // from them, hence ahead of QApplication. Declared first, the folder is also destroyed last,
    // when main() ends.
    QTemporaryDir scratch;
    qputenv("HOME", scratch.path().toUtf8());
    qputenv("XDG_DATA_HOME", (scratch.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (scratch.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (scratch.path() + "/runtime").toUtf8());
    QDir().mkpath(scratch.path() + "/runtime");
    QApplication app(argc, argv);
    // QStandardPaths puts the application name into its application folders, so it is set before
    // the class database is first used.
    QApplication::setApplicationName(QStringLiteral("Corvik2"));
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_out);
    // An optional second argument, a language code such as ru_RU: the
    // windows in that language, from the build tree's translations.
    QTranslator translator;
    // Widgets take their texts when they are built, so the translator goes in before any window
    // exists. A missing translation only warns, and the pictures are then made in the source
    // language.
    if (argc > 2) {
        const QString code = QString::fromLocal8Bit(argv[2]);
        if (translator.load(QStringLiteral("Corvik2_") + code,
                            QCoreApplication::applicationDirPath() + QStringLiteral("/../../../share/kiru/languages/") + code))
            QCoreApplication::installTranslator(&translator);
        else
            qWarning("No translation for %s", qPrintable(code));
    }

    const char* subjects[] = {"Math 7A", "Biology", "World History", "English Literature", "Chemistry Lab",
                              "Art & Design", "Music", "Physics", "Geography", "Français 8", "Robotics Club",
                              "Study Hall with a rather long title that does not fit"};
    QList<KiruVisionClass> classes;
    int icon = 1;
    // The icon cycles through 2, 3, 4, 1: the first class gets 1 % 4 + 1 = 2 and the third 3 % 4 +
    // 1 = 4. One title has a non-ASCII letter, hence fromUtf8().
    for (const char* subject : subjects)
        classes << addClass(QString::fromUtf8(subject), true, (icon++ % 4) + 1, QStringLiteral("secret"));
    const QColor colours[] = {QColor(70, 120, 200), QColor(200, 90, 90), QColor(80, 160, 100), QColor(200, 160, 60),
                              QColor(140, 90, 180)};
    // Every fifth student (i = 4, 9, ... 39) gets an empty photo path, so 8 of the 40 appear
    // without a picture.
    for (int i = 0; i < 40; ++i) {
        const QString photo = i % 5 == 4 ? QString()
                                         : writePhoto(scratch.path() + QStringLiteral("/photos/p%1.jpg").arg(i),
                                                      QSize(600, 720), colours[i % 5]);
        KiruVisionStudent s = addStudent(QStringLiteral("S%1").arg(1000 + i), QString::fromLatin1(FirstNames[i % 20]),
                                         QString::fromLatin1(LastNames[i % 10]), i % 3 != 0, photo);
        join(s, classes.first());
        // Gives 0 to 5 evaluations, the same as i % 6: student 4 gets 28 % 6 = 4, student 6 gets
        // none.
        for (int e = 0; e < (i * 7) % 6; ++e) {
            KiruVisionEvaluation evaluation;
            evaluation.note = QStringLiteral("well done");
            service()->createEvaluation(classes.first(), s, evaluation);
        }
    }

    auto* module = static_cast<ClassManagementImpl*>(acquireClassManagementImpl());
    auto* list = static_cast<ClassManager*>(module->allocateClassManagementWidget(nullptr));
    module->updateLanguageUI();
    module->showClassManagement(nullptr, 1);
    list->move(40, 40);
    shoot(list, QStringLiteral("01-class-list"));

    // Index 3 is "English Literature". The editor is opened with show(), not as a modal run, so
    // control comes straight back for the grab.
    list->classEditor()->editClass(classes.at(3));
    list->classEditor()->move(200, 150);
    list->classEditor()->show();
    shoot(list->classEditor(), QStringLiteral("02-class-editor"));
    list->classEditor()->hide();

    list->teacherEditor()->editTeacher();
    list->teacherEditor()->move(200, 150);
    list->teacherEditor()->show();
    shoot(list->teacherEditor(), QStringLiteral("03-teacher-editor"));
    list->teacherEditor()->hide();

    VelorClassManagement* students = module->studentWindow();
    // The first class is the one all 40 students joined, so the student window has a full grid.
    list->doEditWidget(classes.first());
    students->move(60, 40);
    shoot(students, QStringLiteral("04-student-window"));

    students->btnReport->click();
    shoot(students, QStringLiteral("05-reports"));
    students->btnMonth->click();
    shoot(students, QStringLiteral("06-reports-month-menu"));
    students->btnClass->click();

    StudentInfoDialog* editor = students->studentEditor();
    editor->editStudent(students->tileGrid()->studentAt(1));
    editor->move(300, 150);
    editor->show();
    shoot(editor, QStringLiteral("07-student-editor"));

    StudentPhotoDialog photo(editor, editor->studentInfoTitle->text());
    // p1.jpg exists because i = 1 is not one of the students left without a photo.
    photo.setPhoto(scratch.path() + QStringLiteral("/photos/p1.jpg"));
    photo.move(350, 180);
    photo.show();
    shoot(&photo, QStringLiteral("08-photo-cropper"));
    photo.hide();
    editor->hide();

    SelectClass picker(nullptr, QStringLiteral("Select destination class to move student."), classes.first(),
                       KiruVisionClass());
    picker.move(40, 40);
    picker.show();
    shoot(&picker, QStringLiteral("09-class-picker"));
    picker.hide();

    // "Biology" has no members here; all 40 students belong to the first class.
    KiruVisionClass other = classes.at(1);
    students->addFromClassDialog()->setCurClass(other);
    students->addFromClassDialog()->move(300, 150);
    students->addFromClassDialog()->show();
    shoot(students->addFromClassDialog(), QStringLiteral("10-add-from-classes"));
    students->addFromClassDialog()->hide();

    // A default-constructed class stands for all students instead of one class.
    list->doEditWidget(KiruVisionClass());
    shoot(students, QStringLiteral("11-all-students"));
    return 0;
}
