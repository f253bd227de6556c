#pragma once
// What every class-management window shares: the class-database service they
// talk to, the one place where their modal loops and file choosers run (so
// that tests can drive them), message boxes, fonts and elided labels.
// (Controls are named for the accessibility bus by the program's
// AccessibleNames, from their texts and tool tips.)

#include <QList>
#include <QString>

#include <functional>

class KiruVisionClassDBManagerIntf;
class QDialog;
class QLabel;
class QWidget;

namespace ClassWindows {

// The class-database service the windows use: the one installed with
// setService(), else acquireClassDBManager(). Windows take it once, when
// they are built.
KiruVisionClassDBManagerIntf* service();
// Installs `service` (not owned) for windows built afterwards; null restores
// the real service.
void setService(KiruVisionClassDBManagerIntf* service);

// Runs `dialog` modally and answers its result. Tests install a runner that
// fills the dialog, presses its buttons and answers without an event loop.
using ModalRunner = std::function<int(QDialog*)>;
int runModal(QDialog* dialog);
// Null restores QDialog::exec().
void setModalRunner(ModalRunner runner);

// The open-file chooser (the Prompt's file question unless replaced);
// answers an empty path when the user cancels.
using OpenFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& folder,
                                              const QString& filter)>;
QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
void setOpenFileChooser(OpenFileChooser chooser);
// The save-file chooser, the same way.
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
void setSaveFileChooser(OpenFileChooser chooser);

// A warning titled with the application's name, one OK button.
void warn(QWidget* parent, const QString& text);
// A Yes/No question titled with the application's name, no default button;
// true for Yes.
bool ask(QWidget* parent, const QString& text);

// Why a package operation of the class-database service (load, restore,
// export, class import and export) failed with `code`, in the teacher's
// language: one sentence, or the code itself when it names no reason.
QString packageFailureReason(int code);

// Every push button and then every label below `root` (at any depth) gets a
// font of the same family `points` larger; weight and slant are left to the
// parent's font.
void enlargeFonts(QWidget* root, int points);

// `text` cut at the right with an ellipsis to `width` pixels of `label`'s
// font (the label's own contents width when `width` is 0 or less).
QString elided(const QLabel* label, const QString& text, int width = 0);

// The name labels of a student tile take the room right of its picture and
// inside its frame, keeping their heights and tops: nothing of a name lies
// under the picture.
void placeBesidePicture(const QWidget* picture, const QWidget* frame, const QList<QLabel*>& labels);

// Registers the compiled-in pictures of the class windows (kept in a static
// library, they are not registered by themselves). Safe to call repeatedly.
void ensureResources();

} // namespace ClassWindows
