#include "ClassWindowSupport.h"

#include "KiruVisionClassDBManagerIntf.h"
#include "Prompt.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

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
    return Prompt::question(parent, QCoreApplication::applicationName(), text,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

void enlargeFonts(QWidget* root, int points)
{
    auto enlarge = [points](QWidget* widget) {
        const QFont current = widget->font();
        // A font with only family and size set: weight and slant keep
        // following the parent widget's font.
        QFont larger(current.family());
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
    if (width <= 0)
        width = label->contentsRect().width() - 2 * label->margin();
    return QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, qMax(width, 0));
}

void ensureResources()
{
    static const bool registered = (registerClassWindowResources(), true);
    Q_UNUSED(registered);
}

} // namespace ClassWindows
