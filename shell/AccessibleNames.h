#pragma once
// Accessible names for the desktop's accessibility bus (screen readers,
// automation). A control is named by its visible text; an icon button has
// none, so it is named by its tool tip. Where a form or the code has set an
// accessible name of its own, that name is kept.

class QApplication;
class QWidget;

namespace AccessibleNames {
// Names `control` (a button, combo box, slider, spin box or line edit) from
// its tool tip when it has neither an accessible name of its own nor a
// visible text (a text of dots or blanks does not count). The edit field of
// a combo box takes the box's name; a scroll bar without a tool tip is named
// by its orientation. A name that came from the tool tip
// follows later tool-tip changes (retranslation). Answers whether the
// control ends up with a name; other widgets are left alone (false).
bool nameFromToolTip(QWidget* control);

// nameFromToolTip for `root` and every widget below it.
void nameTreeFromToolTips(QWidget* root);

// Keeps every widget of the application named: each is named when it is
// polished and shown and again when its tool tip or language changes. Installed
// once by each program after its QApplication exists.
void install(QApplication* app);
}
