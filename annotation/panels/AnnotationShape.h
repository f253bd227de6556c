#pragma once
// The comparison screen's shape popup.

#include "ShapePopup.h"
#include "ui_AnnotationShape.h"

class AnnotationShape : public PopupOf<ShapePopup, Ui_AnnotationShape, ComparisonFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
