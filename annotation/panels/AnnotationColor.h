#pragma once
// The comparison screen's colour popup.

#include "ColorPopup.h"
#include "ui_AnnotationColor.h"

class AnnotationColor : public PopupOf<ColorPopup, Ui_AnnotationColor, ComparisonFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
