#pragma once
// The whiteboard's shape popup.

#include "ShapePopup.h"
#include "ui_WbAnnotationShape.h"

class WbAnnotationShape : public ShapePopupOf<Ui_WbAnnotationShape, WhiteboardFamily>
{
    Q_OBJECT
public:
    using ShapePopupOf::ShapePopupOf;
};
