/*
 * Routes the class windows' service access, modal loops and file choosers through replaceable
 * hooks, and gathers their message boxes, failure texts and font and label helpers. A hook that is
 * set takes the call; an empty one passes it to the shared service, QDialog::exec() or the Prompt.
 * That choice is made on each call, so installing or clearing a hook acts from the next call on.
 * Apart from ensureResources(), which remembers that it ran, the other functions keep no state.
 */
#include "ClassWindowSupport.h"

#include "KiruVisionClassDBManagerIntf.h"
#include "Prompt.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

// Stands outside the namespace because Q_INIT_RESOURCE declares an external function, which inside
// ClassWindows would be looked up under the wrong name and fail to link.
static void registerClassWindowResources()
{
    Q_INIT_RESOURCE(classroom_windows);
}

namespace ClassWindows {

namespace {
KiruVisionClassDBManagerIntf* g_service = nullptr;
ModalRunner g_runner;
OpenFileChooser g_chooser;
OpenFileChooser g_saveChooser;
}

KiruVisionClassDBManagerIntf* service()
{
    return g_service ? g_service : acquireClassDBManager();
}

void setService(KiruVisionClassDBManagerIntf* service)
{
    g_service = service;
}

int runModal(QDialog* dialog)
{
    if (g_runner)
        return g_runner(dialog);
    return dialog->exec();
}

void setModalRunner(ModalRunner runner)
{
    g_runner = std::move(runner);
}

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (g_chooser)
        return g_chooser(parent, caption, folder, filter);
    return Prompt::instance()->getOpenFileName(parent, caption, folder, filter);
}

void setOpenFileChooser(OpenFileChooser chooser)
{
    g_chooser = std::move(chooser);
}

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (g_saveChooser)
        return g_saveChooser(parent, caption, folder, filter);
    return Prompt::instance()->getSaveFileName(parent, caption, folder, filter);
}

void setSaveFileChooser(OpenFileChooser chooser)
{
    g_saveChooser = std::move(chooser);
}

void warn(QWidget* parent, const QString& text)
{
    Prompt::warning(parent, QCoreApplication::applicationName(), text);
}

bool ask(QWidget* parent, const QString& text)
{
    // Only an explicit Yes answers true; any other result counts as No.
    return Prompt::question(parent, QCoreApplication::applicationName(), text,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

QString packageFailureReason(int code)
{
    using Service = KiruVisionClassDBManagerIntf;
    switch (code) {
    case Service::PackageMissing:
    case Service::NotFound:
        return QCoreApplication::translate("ClassWindows", "The file does not exist.");
    case Service::InvalidArgument:
        return QCoreApplication::translate("ClassWindows",
                                           "The file is not a class package of this kind, or the name is taken already.");
    case Service::PackageInvalid:
        return QCoreApplication::translate("ClassWindows", "The file is damaged or is not a class package.");
    case Service::NoSpace:
        return QCoreApplication::translate("ClassWindows", "There is not enough free space there.");
    case Service::ClassExists:
        return QCoreApplication::translate("ClassWindows", "A class with this title exists already.");
    case Service::BadState:
        return QCoreApplication::translate("ClassWindows", "The cloud storage cannot be reached.");
    case Service::DatabaseBusy:
        return QCoreApplication::translate("ClassWindows", "Another program holds the class database.");
    case Service::QueryFailed:
        return QCoreApplication::translate("ClassWindows", "The package could not be read, written or transferred: it "
                                                           "may be damaged, the disk full or the connection lost.");
    // The cast to unsigned keeps the number at eight hex digits for negative codes too: 31 reads
    // 0x0000001f and -1 reads 0xffffffff.
    default:
        return QCoreApplication::translate("ClassWindows", "Error code 0x%1.")
            .arg(quint32(code), 8, 16, QLatin1Char('0'));
    }
}

void placeBesidePicture(const QWidget* picture, const QWidget* frame, const QList<QLabel*>& labels)
{
    constexpr int Gap = 2;
    // geometry() is relative to the parent, so picture, frame and labels must share one parent.
    // QRect::right() is the last pixel inside, hence the + 1 here and in the width below. A
    // picture at x 4, 40 wide, in a frame at x 0, 200 wide, gives left 46, right 197 and labels
    // 152 wide.
    const int left = picture->geometry().right() + 1 + Gap;
    const int right = frame->geometry().right() - Gap;
    for (QLabel* label : labels)
        label->setGeometry(left, label->y(), qMax(0, right - left + 1), label->height());
}

// Grows whatever font a widget has now, so a second call adds the points again: 11 becomes 13,
// then 15 with `points` 2. Call it once per window, after its widgets exist.
void enlargeFonts(QWidget* root, int points)
{
    auto enlarge = [points](QWidget* widget) {
        const QFont current = widget->font();
        // A font with only family and size set: weight and slant keep
        // following the parent widget's font.
        QFont larger(current.family());
        // A font sized in pixels reports -1 here; its size then stays unset and follows the
        // parent.
        if (current.pointSizeF() > 0)
            larger.setPointSizeF(current.pointSizeF() + points);
        widget->setFont(larger);
    };
    for (QPushButton* button : root->findChildren<QPushButton*>())
        enlarge(button);
    for (QLabel* label : root->findChildren<QLabel*>())
        enlarge(label);
}

QString elided(const QLabel* label, const QString& text, int width)
{
    // The margin lies inside the contents rectangle on both sides: 100 pixels with a margin of 2
    // leave 96 for text.
    if (width <= 0)
        width = label->contentsRect().width() - 2 * label->margin();
    return QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, qMax(width, 0));
}

void ensureResources()
{
    // The initialiser of a local static runs once, so repeated calls register nothing again.
    static const bool registered = (registerClassWindowResources(), true);
    Q_UNUSED(registered);
}

} // namespace ClassWindows
