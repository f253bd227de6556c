#pragma once
// Accessible names for the buttons of a panel, so that screen readers and
// the end-to-end tests can find every control: a button without a name of
// its own is named by its text (mnemonic marks removed) or, for an icon
// button, by its tool tip. Run again after re-translating the panel.

class QWidget;

void nameButtonsForAccessibility(QWidget* root);
