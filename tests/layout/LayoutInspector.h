#pragma once
// Reads what a shown window puts on screen: every label, button, tab, group
// title and header section with its text, and whether the control gives
// that text the room it needs. Used by the layout check, which shows every
// window in every language of the suite.

#include <QList>
#include <QString>

class QWidget;

namespace LayoutInspector {

struct ShownText
{
    // The control's path below its window: object names (class name and
    // position where a widget has none), tab and section numbers.
    QString control;
    QString text;
    // Pixels the text needs and the control gives it; need > room is a cut.
    int need = 0;
    int room = 0;
    bool cut() const { return need > room; }
};

// Every text on the visible controls of `window`, in tree order.
QList<ShownText> shownTexts(QWidget* window);

// The accessible name of every widget of `window` that has one.
QList<ShownText> accessibleNames(QWidget* window);

// Whether `text` reads as English: a Latin word of two letters or more that
// is not one of the suite's names, abbreviations or units.
bool looksEnglish(const QString& text);

}
