/*
 * Joins ShapePopup to the whiteboard's form and family through PopupOf.
 */
#pragma once
// The whiteboard's shape popup.

#include "ShapePopup.h"
#include "ui_WbAnnotationShape.h"

class WbAnnotationShape : public PopupOf<ShapePopup, Ui_WbAnnotationShape, WhiteboardFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
