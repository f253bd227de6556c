#pragma once
// The live view's line-style popup.

#include "LineStylePopup.h"
#include "ui_AnnoCtrlLineStyle.h"

class AnnoCtrlLineStyle : public PopupOf<LineStylePopup, Ui_AnnoCtrlLineStyle, LiveFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
