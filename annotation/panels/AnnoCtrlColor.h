#pragma once
// The live view's colour popup.

#include "ColorPopup.h"
#include "ui_AnnoCtrlColor.h"

class AnnoCtrlColor : public PopupOf<ColorPopup, Ui_AnnoCtrlColor, LiveFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
