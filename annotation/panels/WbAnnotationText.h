/*
 * Runs TextPopup's font handling on the widgets of the whiteboard's form.
 */
#pragma once
// The whiteboard's text popup.

#include "TextPopup.h"
#include "ui_WbAnnotationText.h"

class WbAnnotationText : public PopupOf<TextPopup, Ui_WbAnnotationText, WhiteboardFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
