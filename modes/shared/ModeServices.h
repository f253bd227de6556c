#pragma once
// Where the mode screens, their layout, panes and bars get the live-view
// controller: the live view's module, or a replacement that tests install
// before they make a screen. Every acquisition is matched by one release().

class VisionMainIntf;

namespace ModeServices {

using VisionMainSource = VisionMainIntf* (*)();

// One use of the controller: the installed source's, else the live view's.
VisionMainIntf* acquireVisionMain();
// Installs `source` (null restores the live view's module).
void setVisionMainSource(VisionMainSource source);

}
