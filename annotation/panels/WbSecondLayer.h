/*
 * Passes the whiteboard's form, family and its colour, shape, text and line-style popups to the
 * shared PopupHolderOf, whose constructors it inherits.
 */
#pragma once
// The whiteboard's popup holder.

#include "WbAnnotationColor.h"
#include "WbAnnotationShape.h"
#include "WbAnnotationText.h"
#include "WbAnnotationLineStyle.h"
#include "PopupHolder.h"
#include "ui_WbSecondLayer.h"

class WbSecondLayer : public PopupHolderOf<Ui::WbSecondLayer, WhiteboardFamily, WbAnnotationColor, WbAnnotationShape, WbAnnotationText, WbAnnotationLineStyle>
{
    Q_OBJECT
public:
    using PopupHolderOf::PopupHolderOf;
};
