#pragma once
// The whiteboard's annotation tool bar: the comparison bar's buttons under
// its own form, with the hand button hidden.

#include "AnnotationToolBar.h"
#include "ui_WbAnnotationBase.h"

class WbAnnotationBase : public ToolBarOf<Ui_WbAnnotationBase, WhiteboardFamily>
{
    Q_OBJECT
public:
    using ToolBarOf::ToolBarOf;
    using AnnotationToolBar::change2Hand;
    using AnnotationToolBar::recordStatusChanged;
};
