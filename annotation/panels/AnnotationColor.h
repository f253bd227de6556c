#pragma once
// The comparison screen's colour popup.

#include "ColorPopup.h"
#include "ui_AnnotationColor.h"

class AnnotationColor : public ColorPopupOf<Ui_AnnotationColor, ComparisonFamily>
{
    Q_OBJECT
public:
    using ColorPopupOf::ColorPopupOf;
};
