/*
 * Each create call looks the factory up afresh: the one set by hand wins, then the linked one, and
 * without either a plain widget with a centred note is built. A factory set later therefore
 * affects only pages and windows created after it.
 */
#include "ClassPagePorts.h"

#include <QLabel>
#include <QVBoxLayout>

ClassPanelWidget::ClassPanelWidget(QWidget* parent)
    : QWidget(parent)
    , m_note(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: rgb(160, 160, 160);"));
    layout->addWidget(m_note);
    updateString();
}

// Leaves m_note null and installs no layout, so the derived page can set its own; updateString()
// tests the pointer for this reason.
ClassPanelWidget::ClassPanelWidget(QWidget* parent, Bare)
    : QWidget(parent)
{
}

void ClassPanelWidget::updateString()
{
    if (m_note)
        m_note->setText(tr("No class is open."));
}

RollCallDialog::RollCallDialog(QWidget* parent)
    : QDialog(parent)
    , m_note(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    m_note->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_note);
    updateString();
}

RollCallDialog::RollCallDialog(QWidget* parent, Bare)
    : QDialog(parent)
{
}

void RollCallDialog::updateString()
{
    // The title is set for derived windows too; only the note depends on the constructor used.
    setWindowTitle(tr("Class online information"));
    if (m_note)
        m_note->setText(tr("No class is open."));
}

// The class view's factory, when the program links it; a weak reference, so
// that the media library links without it (a program keeps it in its link
// with --undefined=kiru_class_page_factory).
extern "C" ClassPageFactory* kiru_class_page_factory() __attribute__((weak));

namespace ClassPagePorts {

namespace {
ClassPageFactory* g_factory = nullptr;
}

void setFactory(ClassPageFactory* factory)
{
    g_factory = factory;
}

ClassPageFactory* factory()
{
    if (g_factory)
        return g_factory;
    // An unresolved weak function has a null address, so it is tested before the call.
    return kiru_class_page_factory ? kiru_class_page_factory() : nullptr;
}

ClassPanelWidget* createClassPanel(QWidget* parent)
{
    ClassPageFactory* maker = factory();
    // A factory's result is returned as it is, with no fall back to the default.
    return maker ? maker->createClassPanel(parent) : new ClassPanelWidget(parent);
}

RollCallDialog* createRollCallDialog(QWidget* parent)
{
    ClassPageFactory* maker = factory();
    return maker ? maker->createRollCallDialog(parent) : new RollCallDialog(parent);
}

}
