#include "AccessibleItems.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

QMenu* menuOf(const QAbstractButton* button)
{
    if (const auto* tool = qobject_cast<const QToolButton*>(button))
        return tool->menu();
    if (const auto* push = qobject_cast<const QPushButton*>(button))
        return push->menu();
    return nullptr;
}

// A box's or round button's own style option is protected; a member
// pointer taken through a derived class reaches it.
struct CheckBoxAccess : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct RadioButtonAccess : QRadioButton
{
    using QRadioButton::initStyleOption;
};

// Where a mouse click reaches `button`, in its own coordinates: a check box
// or round button takes clicks only on its mark and its text
// (QAbstractButton::hitButton), any other button on all of it.
QRect clickRect(QAbstractButton* button)
{
    QStyleOptionButton option;
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        (box->*(&CheckBoxAccess::initStyleOption))(&option);
        return box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    }
    if (auto* round = qobject_cast<QRadioButton*>(button)) {
        (round->*(&RadioButtonAccess::initStyleOption))(&option);
        return round->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, round);
    }
    return button->rect();
}

// Every button: named, placed, stated and acted on as Qt's own button
// interface does, except that toggling a checkable one is a click.
// Checkability and menus are read at each call, since Qt may make a
// widget's interface while the widget is still being built.
class ClickingButton : public QAccessibleWidget
{
public:
    explicit ClickingButton(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }

    QAccessible::Role role() const override
    {
        QAbstractButton* b = button();
        if (auto* tool = qobject_cast<QToolButton*>(b)) {
            // Qt's own tool button roles: a checkable one is a check box
            // (exclusive or not).
            if (!tool->menu())
                return tool->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
            return tool->popupMode() == QToolButton::DelayedPopup ? QAccessible::ButtonDropDown
                                                                  : QAccessible::ButtonMenu;
        }
        if (qobject_cast<QPushButton*>(b) && menuOf(b))
            return QAccessible::ButtonMenu;
        // Qt's rule for the others: a round button that is not exclusive is
        // a check box too.
        if (b->isCheckable())
            return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    // Qt's own rectangle: where a click reaches the button. A wide check box
    // has its middle past its text, where a click at the middle of the
    // widget would be refused.
    QRect rect() const override
    {
        QAbstractButton* b = button();
        if (!b->isVisible())
            return {};
        const QRect area = clickRect(b);
        return QRect(b->mapToGlobal(area.topLeft()), area.size());
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (name.isEmpty())
                name = AccessibleItems::withoutMnemonics(button()->text());
            return name.isEmpty() ? QAccessibleWidget::text(t) : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        QAbstractButton* b = button();
        if (b->isCheckable()) {
            state.checkable = true;
            state.checked = b->isChecked();
            if (auto* box = qobject_cast<QCheckBox*>(b); box && box->checkState() == Qt::PartiallyChecked)
                state.checkStateMixed = true;
        }
        state.pressed = b->isDown();
        if (auto* push = qobject_cast<QPushButton*>(b); push && (push->isDefault() || push->autoDefault()))
            state.defaultButton = push->isDefault();
        if (menuOf(b))
            state.hasPopup = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            if (menuOf(button()))
                names << showMenuAction();
            else if (button()->isCheckable())
                names << toggleAction() << pressAction();
            else
                names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        QAbstractButton* b = button();
        if (action != toggleAction() && action != pressAction() && action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!b->isEnabled())
            return;
        if (QMenu* menu = menuOf(b); menu && action != toggleAction()) {
            if (auto* tool = qobject_cast<QToolButton*>(b))
                tool->showMenu();
            else
                static_cast<QPushButton*>(b)->showMenu();
            return;
        }
        // What the mouse does: focus where a click gives it, then pressed,
        // toggled, released, clicked, timed as Qt's own interfaces time a
        // press: a tool button at once (keys sent next find the menu it
        // opened), any other button from the event loop after the call (its
        // handler may wait in a loop of its own).
        if (b->focusPolicy() & Qt::ClickFocus)
            b->setFocus(Qt::MouseFocusReason);
        if (qobject_cast<QToolButton*>(b))
            b->click();
        else
            b->animateClick();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == toggleAction() || action == pressAction() || action == showMenuAction())
            return {};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QList<QWidget*> openPopups()
{
    QList<QWidget*> popups;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::Popup)
            popups.append(w);
    }
    return popups;
}

// The application with its open popups after its windows.
class ApplicationWithPopups : public QAccessibleApplication
{
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(openPopups().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QWidget*> popups = openPopups();
        return index - windows < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(index - windows))
                                               : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || !child)
            return index;
        const int popup = int(openPopups().indexOf(qobject_cast<QWidget*>(child->object())));
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + popup;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (object && object == qApp)
        return new ApplicationWithPopups;
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return AccessibleItems::buttonInterface(button);
    return nullptr;
}

}

QString AccessibleItems::withoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QAccessibleInterface* AccessibleItems::buttonInterface(QAbstractButton* button)
{
    return new ClickingButton(button);
}

void AccessibleItems::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}
