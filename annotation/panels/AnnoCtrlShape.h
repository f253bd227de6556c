#pragma once
// The live view's shape popup.

#include "ShapePopup.h"
#include "ui_AnnoCtrlShape.h"

class AnnoCtrlShape : public ShapePopupOf<Ui_AnnoCtrlShape, LiveFamily>
{
    Q_OBJECT
public:
    using ShapePopupOf::ShapePopupOf;
};
