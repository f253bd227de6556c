/*
 * Fixes the template arguments of PopupHolderOf in a named class, which can carry Q_OBJECT because
 * moc does not accept class templates.
 */
#pragma once
// The comparison screen's popup holder.

#include "AnnotationColor.h"
#include "AnnotationShape.h"
#include "AnnotationText.h"
#include "AnnotationLineStyle.h"
#include "PopupHolder.h"
#include "ui_SecondLayer.h"

class SecondLayer : public PopupHolderOf<Ui::SecondLayer, ComparisonFamily, AnnotationColor, AnnotationShape, AnnotationText, AnnotationLineStyle>
{
    Q_OBJECT
public:
    using PopupHolderOf::PopupHolderOf;
};
