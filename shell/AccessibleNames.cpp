#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QWidget>

namespace {
// Marks names this helper set, so a refresh replaces only those.
constexpr char AutoNameProperty[] = "_kiru_auto_accessible_name";

QString visibleName(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        if (!text.trimmed().isEmpty())
            return text;
    }
    return w->toolTip();
}

void name(QWidget* w, bool refresh)
{
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QComboBox*>(w))
        return;
    const bool ours = w->property(AutoNameProperty).toBool();
    if (!w->accessibleName().isEmpty() && !(refresh && ours))
        return;
    const QString text = visibleName(w);
    if (text.isEmpty())
        return;
    w->setAccessibleName(text);
    w->setProperty(AutoNameProperty, true);
}
}

namespace AccessibleNames {
void fromTextOrToolTip(QWidget* root, bool refresh)
{
    if (!root)
        return;
    name(root, refresh);
    for (QWidget* w : root->findChildren<QWidget*>())
        name(w, refresh);
}
}
