/*
 * Binds the shared ColorPopup behaviour to the whiteboard's own form and family.
 */
#pragma once
// The whiteboard's colour popup.

#include "ColorPopup.h"
#include "ui_WbAnnotationColor.h"

class WbAnnotationColor : public PopupOf<ColorPopup, Ui_WbAnnotationColor, WhiteboardFamily>
{
    Q_OBJECT
public:
    using PopupOf::PopupOf;
};
