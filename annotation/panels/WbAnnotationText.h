#pragma once
// The whiteboard's text popup.

#include "TextPopup.h"
#include "ui_WbAnnotationText.h"

class WbAnnotationText : public TextPopupOf<Ui_WbAnnotationText, WhiteboardFamily>
{
    Q_OBJECT
public:
    using TextPopupOf::TextPopupOf;
};
