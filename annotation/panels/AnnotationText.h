#pragma once
// The comparison screen's text popup.

#include "TextPopup.h"
#include "ui_AnnotationText.h"

class AnnotationText : public PopupOf<TextPopup, Ui_AnnotationText, ComparisonFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
