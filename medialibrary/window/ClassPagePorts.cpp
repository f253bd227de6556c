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

void ClassPanelWidget::updateString()
{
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

void RollCallDialog::updateString()
{
    setWindowTitle(tr("Class online information"));
    m_note->setText(tr("No class is open."));
}

namespace ClassPagePorts {

namespace {
ClassPageFactory* g_factory = nullptr;
}

void setFactory(ClassPageFactory* factory)
{
    g_factory = factory;
}

ClassPanelWidget* createClassPanel(QWidget* parent)
{
    return g_factory ? g_factory->createClassPanel(parent) : new ClassPanelWidget(parent);
}

RollCallDialog* createRollCallDialog(QWidget* parent)
{
    return g_factory ? g_factory->createRollCallDialog(parent) : new RollCallDialog(parent);
}

}
