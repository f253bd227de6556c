#pragma once
// Accessible names for controls that show no text of their own (icon
// buttons, sliders, combo boxes): screen readers and the end-to-end tests
// find them by name.

class QWidget;

namespace AccessibleNames {
// Gives every button, slider and combo box below `root` (and `root` itself)
// whose accessible name is empty its text without mnemonics or, failing
// that, its tool tip. Call again after re-translating, with `refresh` true,
// to replace the names set before.
void fromTextOrToolTip(QWidget* root, bool refresh = false);
}
