// Screenshots of the class storage windows for review: run under an X
// server (Xvfb) with a folder for the pictures; fills a scratch class
// database and grabs the storage dialog, the local page, the student import
// dialog, the selection window with 40 students and the replace window.
//   xvfb-run -n 14 -s "-screen 0 1440x900x24" build/tests/classroom/storage/storage_shots /tmp/shots

#include "ImportStudentDialog.h"
#include "ImportStudentIconView.h"
#include "ImportStudentIconWidget.h"
#include "ImportStudentsProfile.h"
#include "ImportStudentsReplace.h"
#include "LocalStorageSetting.h"
#include "PackageProgressView.h"
#include "StorageSetting.h"
#include "StorageTestSupport.h"

#include <QApplication>
#include <QProgressDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

using namespace StorageTest;

namespace {
// Folder for the pictures. main() sets it before the first shoot(), which joins it to the file
// name with a slash.
QString g_out;

// Runs the event loop by hand, since app.exec() is not called here. Each round handles events for
// up to 20 ms and then sleeps 10 ms, so the default of 20 rounds takes at least 200 ms and gives
// the X server time to map and paint a window.
void settle(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// Takes the picture from the screen and not from the widget, so the window must lie on the primary
// screen with nothing above it. Callers move it there first.
void shoot(QWidget* window, const QString& name)
{
    window->show();
    window->raise();
    settle();
    QScreen* screen = QGuiApplication::primaryScreen();
    // A margin of 10 pixels on each side: a frame of 400 x 300 at (200, 150) is grabbed as 420 x
    // 320 from (190, 140).
    const QRect area = window->frameGeometry().adjusted(-10, -10, 10, 10);
    screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
    // Hidden again so that it does not show up in the next picture.
    window->hide();
}

const char* const FirstNames[] = {"Ada", "Ben", "Cleo", "Dev", "Emma", "Finn", "Gia", "Hugo", "Iris", "Jon",
                                  "Kai", "Lena", "Milo", "Nora", "Omar", "Pia", "Quinn", "Rosa", "Sam", "Tara"};
const char* const LastNames[] = {"Alvarez", "Brown", "Chen", "Dubois", "Evans", "Fischer", "Garcia", "Hoffmann",
                                 "Ito", "Jensen"};
} // namespace

int main(int argc, char** argv)
{
    // Declared before the application and the windows, so it is destroyed after them and the
    // folder outlasts whatever still uses it. The variables must be set before QApplication and
    // service() come to life, or the user's own folders could be used.
    QTemporaryDir scratch;
    qputenv("HOME", scratch.path().toUtf8());
    qputenv("XDG_DATA_HOME", (scratch.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (scratch.path() + "/config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (scratch.path() + "/runtime").toUtf8());
    QDir().mkpath(scratch.path() + "/runtime");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvik2"));
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_out);
    service();

    QList<KiruVisionStudent> students;
    const QRgb colours[] = {qRgb(70, 120, 200), qRgb(200, 90, 90), qRgb(80, 160, 100), qRgb(200, 160, 60)};
    QDir().mkpath(scratch.path() + "/photos");
    // Students 4, 9, 14 and so on, eight of the 40, get no photo, so the pictures show both kinds.
    // Names repeat after 20: students 0 and 20 are both Ada Alvarez and differ by number, S100 and
    // S120.
    for (int i = 0; i < 40; ++i) {
        const QString photo =
            i % 5 == 4 ? QString() : writeImage(scratch.path() + QStringLiteral("/photos/p%1.png").arg(i), colours[i % 4], 120);
        KiruVisionStudent s = student(QStringLiteral("S%1").arg(100 + i), QString::fromUtf8(FirstNames[i % 20]), true,
                                      photo);
        s.lastName = QString::fromUtf8(LastNames[i % 10]);
        s.gender = i % 3 != 0;
        students << s;
    }

    StorageSetting dialog(nullptr);
    dialog.radioBtnRelease();
    dialog.move(200, 150);
    shoot(&dialog, QStringLiteral("storage-dialog"));
    dialog.radioLocal->setChecked(true);
    // setChecked() emits no clicked(), so the step that enables Next is called directly.
    dialog.btnNextEnable();
    shoot(&dialog, QStringLiteral("storage-dialog-local"));

    LocalStorageSetting* page = dialog.localPage();
    page->move(200, 150);
    shoot(page, QStringLiteral("local-page"));

    ImportStudentDialog* import = page->importDialog();
    import->move(200, 150);
    shoot(import, QStringLiteral("import-dialog"));

    ImportStudentsProfile* selection = page->selectionDialog();
    selection->addStudentList(students, false);
    selection->move(200, 150);
    selection->show();
    // The cells are selected only after the window is shown and its events have run.
    settle();
    for (int i : {0, 3, 4, 8})
        selection->iconView->cellAt(i)->select();
    shoot(selection, QStringLiteral("selection-40-students"));

    ImportStudentsReplace* replace = selection->replaceWindow();
    replace->initialStudentList({}, students.mid(0, 5), false, {});
    replace->move(200, 150);
    replace->show();
    settle();
    replace->iconView->cellAt(1)->select();
    shoot(replace, QStringLiteral("replace-window"));

    PackageProgressView progress;
    progress.start(QStringLiteral("Export..."));
    progress.dialog()->setRange(0, 120);
    // Stays below the maximum, because a QProgressDialog resets and hides itself by default once
    // it is reached.
    progress.dialog()->setValue(45);
    progress.dialog()->move(300, 200);
    settle();
    shoot(progress.dialog(), QStringLiteral("progress"));
    return 0;
}
