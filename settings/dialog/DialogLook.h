#pragma once

class QWidget;

namespace DialogLook {

// The settings forms give their font sizes as the original screens showed
// them, in points of 72 dots per inch, and the options dialog then grew
// every text by 2 points. Linux screens count 96 dots per inch, where the
// same sizes would come out a third larger and overflow the fixed page
// layout; so every widget under `root` whose font sets a size of its own
// gets (size + growth) x 3/4 points, the size it had on the original screen.
// Family, weight and style are kept; widgets without a size of their own
// follow their parents as before.
void adaptFonts(QWidget* root, int growthPoints);

}
