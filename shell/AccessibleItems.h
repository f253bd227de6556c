#pragma once
// What the suite adds to Qt's accessibility tree, for screen readers and for
// automation through the accessibility bus:
// - every button's "press" and a checkable one's "toggle" action click it,
//   check boxes and round buttons too, so they run what a mouse click runs
//   (Qt's own toggle changes the state without clicked()); roles, names,
//   rectangles and states are those Qt gives.
// - the application lists its open popups (context menus, choosers) among
//   its children; Qt leaves popup windows out of the tree, so a screen
//   reader walking it could not reach a context menu's items.

#include <QString>

class QAbstractButton;
class QAccessibleInterface;

namespace AccessibleItems {
// Installs the factories once; harmless to call again. Call after the
// QApplication exists and before anything asks for accessible interfaces.
void install();

// A button's text as it reads: mnemonic marks dropped, "&&" one ampersand.
QString withoutMnemonics(QString text);

// The interface the suite gives every button.
QAccessibleInterface* buttonInterface(QAbstractButton* button);
}
