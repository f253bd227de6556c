/*
 * Turns menu choices and double clicks into signals that carry the tile. The actions belong to the
 * tile and outlive the menu, which is built from them on demand and can be thrown away and
 * rebuilt. The m_disabled flag decides which actions the menu gets and whether a double click
 * counts.
 */
#include "ClassIconWidget.h"

#include <QAction>
#include <QMenu>

ClassIconWidget::ClassIconWidget(QWidget* parent)
    : IconWidget(parent)
    , m_information(new QAction(this))
    , m_editStudents(new QAction(this))
    , m_duplicate(new QAction(this))
    , m_export(new QAction(this))
    , m_disable(new QAction(this))
    , m_delete(new QAction(this))
    , m_enable(new QAction(this))
{
    // The base constructor hides the button.
    btnMenu->show();
    setTexts();

    connect(btnMenu, &QToolButton::clicked, this, &ClassIconWidget::onMenu);
    connect(m_information, &QAction::triggered, this, &ClassIconWidget::onInformation);
    connect(m_editStudents, &QAction::triggered, this, &ClassIconWidget::onEditWidget);
    connect(m_duplicate, &QAction::triggered, this, &ClassIconWidget::onDuplicateWidget);
    connect(m_export, &QAction::triggered, this, &ClassIconWidget::onExportWidget);
    connect(m_disable, &QAction::triggered, this, &ClassIconWidget::onDisableWidget);
}

ClassIconWidget::~ClassIconWidget()
{
    // The menu was created without a parent, so nothing else deletes it.
    delete m_menu;
}

void ClassIconWidget::setTexts()
{
    m_information->setText(tr("Class Information"));
    m_editStudents->setText(tr("Edit Students"));
    m_duplicate->setText(tr("Duplicate"));
    m_export->setText(tr("Export"));
    m_disable->setText(tr("Disable"));
    m_delete->setText(tr("Delete"));
    m_enable->setText(tr("Enable"));
}

// The switch works once per tile. A repeated call returns early, as connecting again would emit
// the Enable and Delete requests twice per click.
void ClassIconWidget::changeAction(bool disabled)
{
    if (!disabled || m_disabled)
        return;
    m_disabled = true;
    m_delete->setText(tr("Delete"));
    connect(m_enable, &QAction::triggered, this, &ClassIconWidget::onEnableWidget);
    connect(m_delete, &QAction::triggered, this, &ClassIconWidget::onRemoveWidget);
    // A menu already built holds the active-class entries; dropping it makes menu() build the
    // other set. The actions survive because the tile is their parent.
    delete m_menu;
    m_menu = nullptr;
}

QMenu* ClassIconWidget::menu()
{
    // Made when first asked for: a grid of many classes opens without a
    // menu window per tile.
    if (m_menu)
        return m_menu;
    m_menu = new QMenu();
    if (m_disabled) {
        m_menu->addSeparator();
        m_menu->addAction(m_enable);
        m_menu->addAction(m_delete);
    } else {
        m_menu->addAction(m_information);
        m_menu->addAction(m_duplicate);
        m_menu->addAction(m_disable);
        m_menu->addSeparator();
        m_menu->addAction(m_editStudents);
    }
    return m_menu;
}

// A menu already built follows along, because it shows these same actions.
void ClassIconWidget::updateString()
{
    setTexts();
}

void ClassIconWidget::onMenu()
{
    // popup() returns at once, unlike exec(), and the choice arrives later through the actions'
    // triggered signals.
    menu()->popup(btnMenu->mapToGlobal(QPoint(0, 0)));
}

void ClassIconWidget::onInformation()
{
    emit eInformation(this);
}

void ClassIconWidget::onEditWidget()
{
    emit eEditWidget(this);
}

void ClassIconWidget::onDuplicateWidget()
{
    emit eDuplicateWidget(this);
}

void ClassIconWidget::onExportWidget()
{
    emit eExportWidget(this);
}

void ClassIconWidget::onDisableWidget()
{
    emit eDisableWidget(this);
}

void ClassIconWidget::onEnableWidget()
{
    emit eEnableWidget(this);
}

void ClassIconWidget::onRemoveWidget()
{
    emit eRemoveWidget(this);
}

// Emits the same signal as Edit Students, so the grid treats both requests alike.
void ClassIconWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    // An active class's menu holds five entries (the separator counted), a
    // disabled class's three: only active classes open on a double click.
    if (!m_disabled)
        emit eEditWidget(this);
}
