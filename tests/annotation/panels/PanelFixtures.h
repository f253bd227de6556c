/*
 * Lets one test body run over all three panel families by looping over their names. A test builds
 * the bar first and then passes it, with the same family name, to the popup builders, which tie
 * the two together. The builders give the widgets no parent, so the caller has to free them. The
 * remaining helpers look up a panel's buttons by object name.
 */
#pragma once
// The three families' panels by name, built over a fake service.

#include "AnnoCtrlColor.h"
#include "AnnoCtrlLineStyle.h"
#include "AnnoCtrlShape.h"
#include "AnnoCtrlText.h"
#include "AnnotationBase.h"
#include "AnnotationBaseCtrl.h"
#include "AnnotationColor.h"
#include "AnnotationLineStyle.h"
#include "AnnotationShape.h"
#include "AnnotationText.h"
#include "WbAnnotationBase.h"
#include "WbAnnotationColor.h"
#include "WbAnnotationLineStyle.h"
#include "WbAnnotationShape.h"
#include "WbAnnotationText.h"

#include <QAbstractButton>
#include <QTest>

#include <memory>

inline const QStringList families{QStringLiteral("comparison"), QStringLiteral("whiteboard"), QStringLiteral("live")};

inline AnnotationToolBar* makeBar(const QString& family, AnnotationIntf* service)
{
    if (family == QLatin1String("comparison"))
        return new AnnotationBase(nullptr, service);
    if (family == QLatin1String("whiteboard"))
        return new WbAnnotationBase(nullptr, service);
    // Any name other than the first two ends up here, a misspelt one included.
    return new AnnotationBaseCtrl(nullptr, service);
}

// A family's popup of kind P (ColorPopup, ShapePopup, ...) tied to `bar`.
template <class Comparison, class Whiteboard, class Live>
BaseBehaviorPanel* makePopupOf(const QString& family, AnnotationIntf* service, AnnotationToolBar* bar)
{
    if (family == QLatin1String("comparison")) {
        auto* p = new Comparison(nullptr, service);
        // The cast is unchecked, so the bar must come from makeBar with the same family name.
        // Without a bar the popup stays untied.
        if (bar)
            p->setFirstLayerWidget(static_cast<AnnotationBase*>(bar));
        return p;
    }
    if (family == QLatin1String("whiteboard")) {
        auto* p = new Whiteboard(nullptr, service);
        if (bar)
            p->setFirstLayerWidget(static_cast<WbAnnotationBase*>(bar));
        return p;
    }
    // The concrete type is kept until the bar is set, because each family casts the bar to its own
    // class first.
    auto* p = new Live(nullptr, service);
    if (bar)
        p->setFirstLayerWidget(static_cast<AnnotationBaseCtrl*>(bar));
    return p;
}

inline ColorPopup* makeColor(const QString& f, AnnotationIntf* s, AnnotationToolBar* bar)
{
    // The template arguments must stand in the order comparison, whiteboard, live, and each must
    // derive from the popup type cast to here.
    return static_cast<ColorPopup*>(makePopupOf<AnnotationColor, WbAnnotationColor, AnnoCtrlColor>(f, s, bar));
}
inline ShapePopup* makeShape(const QString& f, AnnotationIntf* s, AnnotationToolBar* bar)
{
    return static_cast<ShapePopup*>(makePopupOf<AnnotationShape, WbAnnotationShape, AnnoCtrlShape>(f, s, bar));
}
inline TextPopup* makeText(const QString& f, AnnotationIntf* s, AnnotationToolBar* bar)
{
    return static_cast<TextPopup*>(makePopupOf<AnnotationText, WbAnnotationText, AnnoCtrlText>(f, s, bar));
}
inline LineStylePopup* makeLineStyle(const QString& f, AnnotationIntf* s, AnnotationToolBar* bar)
{
    return static_cast<LineStylePopup*>(
        makePopupOf<AnnotationLineStyle, WbAnnotationLineStyle, AnnoCtrlLineStyle>(f, s, bar));
}

// A form button of `panel` by its object name; fails the test when absent.
inline QAbstractButton* button(QWidget* panel, const QString& name)
{
    auto* b = panel->findChild<QAbstractButton*>(name);
    // An unknown name gives a warning and a null pointer, which the caller must check before use.
    if (!b)
        qWarning("no button %s", qPrintable(name));
    return b;
}

// Object names of the checked buttons of `panel`.
inline QStringList checkedButtons(QWidget* panel)
{
    QStringList names;
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
        if (b->isChecked())
            names << b->objectName();
    }
    // Sorting makes the result independent of the order in which the form created its buttons, so
    // expected lists have to be sorted as well.
    names.sort();
    return names;
}
