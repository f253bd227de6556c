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

// Names `control` with the translation of `source` in `context` (the tr()
// context: the class's staticMetaObject.className()), now and again after
// every language change once install() has run. A name set once with tr()
// would stay in the language it was set in. Mark `source` with QT_TR_NOOP
// so that it is extracted in its class's context.
void setTranslatedName(QWidget* control, const char* context, const char* source);

// nameFromToolTip for `root` and every widget below it.
void nameTreeFromToolTips(QWidget* root);

// Keeps every widget of the application named: each is named when it is
// polished and shown and again when its tool tip or language changes. Installed
// once by each program after its QApplication exists; it also installs the
// suite's accessible items (AccessibleItems.h).
void install(QApplication* app);
}
