#pragma once
// The order menu of a list window: the sort fields, then Ascending and
// Descending, then Enabled and Disabled (which items are listed), each part
// an exclusive group of checkable entries. The window owns the texts (it
// sets them with setTexts, so they stay in its own translation context) and
// connects the entries; this class only builds and marks them.

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

class SortMenu
{
public:
    // Creates `fieldCount` field entries and the four fixed ones, all
    // children of `owner`, and lays them out in a menu of `owner`.
    SortMenu(QWidget* owner, int fieldCount);

    void setTexts(const QStringList& fields, const QString& ascending, const QString& descending,
                  const QString& enabled, const QString& disabled);

    // Clears the field and direction marks, then marks `field` (none when out
    // of range) and the direction. An exclusive group cannot be emptied by
    // unchecking its entry, hence the detour.
    void markOrder(int field, bool ascending);

    QMenu* menu() const { return m_menu; }
    QAction* field(int index) const { return m_fields.at(index); }
    QAction* ascending() const { return m_ascending; }
    QAction* descending() const { return m_descending; }
    QAction* enabled() const { return m_enabled; }
    QAction* disabled() const { return m_disabled; }
    // Groups whose `triggered` means a new order was chosen.
    QActionGroup* fieldGroup() const { return m_fieldGroup; }
    QActionGroup* directionGroup() const { return m_directionGroup; }
    // The fields, Ascending, Descending, Enabled, Disabled, in menu order.
    QList<QAction*> actions() const;

private:
    QList<QAction*> m_fields;
    QAction* m_ascending;
    QAction* m_descending;
    QAction* m_enabled;
    QAction* m_disabled;
    QActionGroup* m_fieldGroup;
    QActionGroup* m_directionGroup;
    QActionGroup* m_viewGroup;
    QMenu* m_menu;
};
