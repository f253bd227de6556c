#pragma once
// The live view's shape popup.

#include "ShapePopup.h"
#include "ui_AnnoCtrlShape.h"

class AnnoCtrlShape : public PopupOf<ShapePopup, Ui_AnnoCtrlShape, LiveFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
