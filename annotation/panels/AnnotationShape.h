#pragma once
// The comparison screen's shape popup.

#include "ShapePopup.h"
#include "ui_AnnotationShape.h"

class AnnotationShape : public ShapePopupOf<Ui_AnnotationShape, ComparisonFamily>
{
    Q_OBJECT
public:
    using ShapePopupOf::ShapePopupOf;
};
