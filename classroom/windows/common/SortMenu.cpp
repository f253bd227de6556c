/*
 * Builds one checkable action per sort field plus four fixed ones, and puts them both in a menu
 * and in three exclusive groups. The owner widget is the parent of all these objects, so the
 * pointers held here are good only as long as it lives.
 */
#include "SortMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

SortMenu::SortMenu(QWidget* owner, int fieldCount)
{
    for (int i = 0; i < fieldCount; ++i)
        m_fields.append(new QAction(owner));
    m_ascending = new QAction(owner);
    m_descending = new QAction(owner);
    m_enabled = new QAction(owner);
    m_disabled = new QAction(owner);
    m_menu = new QMenu(owner);
    m_fieldGroup = new QActionGroup(owner);
    m_directionGroup = new QActionGroup(owner);
    m_viewGroup = new QActionGroup(owner);
    // actions() reads the member pointers, so this loop has to follow their creation.
    for (QAction* action : actions())
        action->setCheckable(true);
    for (QAction* action : std::as_const(m_fields)) {
        m_fieldGroup->addAction(action);
        m_menu->addAction(action);
    }
    m_directionGroup->addAction(m_ascending);
    m_directionGroup->addAction(m_descending);
    m_viewGroup->addAction(m_enabled);
    m_viewGroup->addAction(m_disabled);
    m_menu->addSeparator();
    m_menu->addAction(m_ascending);
    m_menu->addAction(m_descending);
    m_menu->addSeparator();
    m_menu->addAction(m_enabled);
    m_menu->addAction(m_disabled);
}

void SortMenu::setTexts(const QStringList& fields, const QString& ascending, const QString& descending,
                        const QString& enabled, const QString& disabled)
{
    // The shorter list sets the limit: with four fields and three texts, the fourth entry keeps
    // its text.
    for (qsizetype i = 0; i < m_fields.size() && i < fields.size(); ++i)
        m_fields.at(i)->setText(fields.at(i));
    m_ascending->setText(ascending);
    m_descending->setText(descending);
    m_enabled->setText(enabled);
    m_disabled->setText(disabled);
}

void SortMenu::markOrder(int field, bool ascending)
{
    // The Enabled and Disabled group is left out, so its mark survives a change of order.
    for (QActionGroup* group : {m_fieldGroup, m_directionGroup}) {
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        for (QAction* action : group->actions())
            action->setChecked(false);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    // With field -1 the method ends here, and the direction stays unmarked too.
    if (field < 0 || field >= m_fields.size())
        return;
    m_fields.at(field)->setChecked(true);
    (ascending ? m_ascending : m_descending)->setChecked(true);
}

QList<QAction*> SortMenu::actions() const
{
    return m_fields + QList<QAction*>{m_ascending, m_descending, m_enabled, m_disabled};
}
