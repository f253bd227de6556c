/*
 * Answers accessibility queries for a grid and its cells. Qt calls the factory registered by
 * install() for an object that needs an interface, and gets a GridAccessible or a CellAccessible.
 * The grid numbers its cells first and its ordinary child widgets after them. A cell finds its
 * grid through view() and its position through indexOf, then leaves geometry and actions to the
 * grid.
 */
#include "UQGridAccessible.h"

#include "UQGraphicsItem.h"
#include "UQViewWidget.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWindow>

namespace {

class GridAccessible : public QAccessibleWidget
{
public:
    explicit GridAccessible(UQViewWidget* grid)
        : QAccessibleWidget(grid, QAccessible::List)
    {
    }

    UQViewWidget* grid() const { return static_cast<UQViewWidget*>(widget()); }

    // With 100 cells and 2 child widgets there are 102 children: 0 to 99 are cells, 100 and 101
    // are widgets. child() and indexOfChild() must keep to the same numbering.
    int childCount() const override { return grid()->count() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        const int cells = grid()->count();
        if (index < 0)
            return nullptr;
        if (index < cells)
            return QAccessible::queryAccessibleInterface(grid()->itemAt(index));
        return QAccessibleWidget::child(index - cells);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (auto* cell = qobject_cast<UQGraphicsItem*>(child->object()))
            return grid()->indexOf(cell);
        const int index = QAccessibleWidget::indexOfChild(child);
        // A miss must stay -1: shifted by 100 cells it would become 99, a real cell.
        return index < 0 ? -1 : index + grid()->count();
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Accessibility points are screen coordinates, while hitTest works in the grid's own.
        const int index = grid()->hitTest(grid()->mapFromGlobal(QPoint(x, y)));
        if (index >= 0)
            return child(index);
        return QAccessibleWidget::childAt(x, y);
    }
};

class CellAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit CellAccessible(UQGraphicsItem* cell)
        : QAccessibleObject(cell)
    {
    }

    UQGraphicsItem* cell() const { return static_cast<UQGraphicsItem*>(object()); }
    // Null when the cell object is gone or belongs to no grid, so the methods below check it
    // before use.
    UQViewWidget* grid() const { return cell() ? cell()->view() : nullptr; }
    // Looked up in the grid at each call, so it follows the cell's current position and not the
    // number stored in the cell.
    int index() const { return grid() ? grid()->indexOf(cell()) : -1; }

    // A cell taken out of its grid becomes invalid even while its object lives.
    bool isValid() const override { return QAccessibleObject::isValid() && grid(); }

    QWindow* window() const override
    {
        // A cell has no window of its own, so it gives the one of the grid's top-level widget; the
        // handle is null until that native window exists.
        QWidget* top = grid() ? grid()->window() : nullptr;
        return top ? top->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override
    {
        return grid() ? QAccessible::queryAccessibleInterface(grid()) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && cell() ? cell()->accessibleName() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        UQViewWidget* view = grid();
        if (!view) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = cell()->isSelected();
        // Cells take no keyboard focus themselves: a selected cell counts as focused while the
        // grid has focus, so several can be focused at once.
        state.focused = state.selected && view->hasFocus();
        state.invisible = !view->isVisible();
        // A cell is offscreen when it is marked invisible or when its rectangle misses the part of
        // the grid that is actually exposed.
        state.offscreen = !cell()->isVisible() || !view->visibleRegion().intersects(view->itemGeometry(index()));
        return state;
    }

    QRect rect() const override
    {
        UQViewWidget* view = grid();
        if (!view)
            return {};
        const QRect r = view->itemGeometry(index());
        // Only the corner needs mapping to the screen; the size stays the same.
        return QRect(view->mapToGlobal(r.topLeft()), r.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast adjusts the pointer to the second base class, which a void pointer to this
        // would not do.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }

    void doAction(const QString& action) override
    {
        UQViewWidget* view = grid();
        // A disabled grid ignores actions here just as it ignores the mouse.
        if (!view || !view->isEnabled())
            return;
        if (action == pressAction())
            view->pressItem(index());
        else if (action == showMenuAction())
            view->showItemMenu(index());
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* grid = qobject_cast<UQViewWidget*>(object))
        return new GridAccessible(grid);
    if (auto* cell = qobject_cast<UQGraphicsItem*>(object))
        return new CellAccessible(cell);
    // Null tells Qt that this factory does not handle the object, so it can try others.
    return nullptr;
}

}

void UQGridAccessible::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}
