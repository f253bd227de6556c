#pragma once
// The comparison screen's line-style popup.

#include "LineStylePopup.h"
#include "ui_AnnotationLineStyle.h"

class AnnotationLineStyle : public LineStylePopupOf<Ui_AnnotationLineStyle, ComparisonFamily>
{
    Q_OBJECT
public:
    using LineStylePopupOf::LineStylePopupOf;
};
