#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

namespace {
QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}
}

void nameButtonsForAccessibility(QWidget* root)
{
    if (!root)
        return;
    // Names set by this helper are marked so a re-translation can refresh
    // them; names given on purpose are left alone.
    static const char* const Marker = "kiruDerivedAccessibleName";
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.prepend(root);
    for (QWidget* w : std::as_const(controls)) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        auto* box = qobject_cast<QComboBox*>(w);
        if (!button && !box)
            continue;
        if (!w->accessibleName().isEmpty() && !w->property(Marker).toBool())
            continue;
        QString name = button ? withoutMnemonic(button->text()).trimmed() : QString();
        if (name.isEmpty())
            name = w->toolTip();
        w->setAccessibleName(name);
        w->setProperty(Marker, true);
    }
}
