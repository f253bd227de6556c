#pragma once
// The live view's line-style popup.

#include "LineStylePopup.h"
#include "ui_AnnoCtrlLineStyle.h"

class AnnoCtrlLineStyle : public LineStylePopupOf<Ui_AnnoCtrlLineStyle, LiveFamily>
{
    Q_OBJECT
public:
    using LineStylePopupOf::LineStylePopupOf;
};
