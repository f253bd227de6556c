/*
 * Adds no behaviour of its own: LineStylePopup works here on the whiteboard's form.
 */
#pragma once
// The whiteboard's line-style popup.

#include "LineStylePopup.h"
#include "ui_WbAnnotationLineStyle.h"

class WbAnnotationLineStyle : public PopupOf<LineStylePopup, Ui_WbAnnotationLineStyle, WhiteboardFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
