/*
 * Gives a student tile its menu and turns menu choices and double clicks into signals that carry
 * the tile itself. The actions live as long as the tile, while the menu is built from them on
 * first use and discarded by changeAction. m_active decides what the menu offers and how m_disable
 * reads; m_disable does nothing until changeAction has connected it.
 */
#include "StudentIconWidget.h"

#include <QAction>
#include <QMenu>

StudentIconWidget::StudentIconWidget(QWidget* parent)
    : IconWidget(parent)
    , m_edit(new QAction(this))
    , m_move(new QAction(this))
    , m_duplicate(new QAction(this))
    , m_disable(new QAction(this))
    , m_delete(new QAction(this))
{
    btnMenu->show();
    description->show();
    setTexts();
    connect(btnMenu, &QToolButton::clicked, this, &StudentIconWidget::onMenu);
    connect(m_edit, &QAction::triggered, this, &StudentIconWidget::onInformation);
    connect(m_move, &QAction::triggered, this, &StudentIconWidget::onMoveWidget);
    connect(m_duplicate, &QAction::triggered, this, &StudentIconWidget::onDuplicateWidget);
    connect(m_delete, &QAction::triggered, this, &StudentIconWidget::onRemoveWidget);
}

StudentIconWidget::~StudentIconWidget()
{
    // The menu is created without a parent, so the tile has to delete it.
    delete m_menu;
}

void StudentIconWidget::setTexts()
{
    m_edit->setText(tr("Edit"));
    m_move->setText(tr("Move"));
    m_duplicate->setText(tr("Duplicate"));
    m_disable->setText(m_active ? tr("Disable") : tr("Enable"));
    m_delete->setText(tr("Delete"));
}

void StudentIconWidget::changeAction(bool disabled, bool oneClass)
{
    // Set before setTexts, which picks Disable or Enable from it.
    m_active = !disabled;
    if (disabled)
        connect(m_disable, &QAction::triggered, this, &StudentIconWidget::onEnableWidget);
    else
        connect(m_disable, &QAction::triggered, this, &StudentIconWidget::onDisableWidget);
    // With a single active class there is no other class to move or copy the student to.
    m_move->setEnabled(!oneClass);
    m_duplicate->setEnabled(!oneClass);
    setTexts();
    // The next call to menu() rebuilds it for the new state. The actions belong to the tile and
    // survive this.
    delete m_menu;
    m_menu = nullptr;
}

QMenu* StudentIconWidget::menu()
{
    if (!m_menu) {
        m_menu = new QMenu();
        if (m_active) {
            m_menu->addAction(m_edit);
            m_menu->addAction(m_move);
            m_menu->addAction(m_duplicate);
        }
        m_menu->addAction(m_disable);
        m_menu->addAction(m_delete);
    }
    return m_menu;
}

void StudentIconWidget::updateString()
{
    setTexts();
}

void StudentIconWidget::onMenu()
{
    // popup returns at once; the chosen action arrives later through its triggered signal.
    menu()->popup(btnMenu->mapToGlobal(QPoint(0, 0)));
}

void StudentIconWidget::onInformation()
{
    emit eInformation(this);
}

void StudentIconWidget::onMoveWidget()
{
    emit eMoveWidget(this);
}

void StudentIconWidget::onDuplicateWidget()
{
    emit eDuplicateWidget(this);
}

void StudentIconWidget::onDisableWidget()
{
    hide();
    emit eDisableWidget(this);
}

void StudentIconWidget::onEnableWidget()
{
    emit eEnableWidget(this);
}

void StudentIconWidget::onRemoveWidget()
{
    emit eRemoveWidget(this);
}

void StudentIconWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    // Sends the same signal as Edit, without opening the menu.
    emit eInformation(this);
}
