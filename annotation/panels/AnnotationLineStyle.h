#pragma once
// The comparison screen's line-style popup.

#include "LineStylePopup.h"
#include "ui_AnnotationLineStyle.h"

class AnnotationLineStyle : public PopupOf<LineStylePopup, Ui_AnnotationLineStyle, ComparisonFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
