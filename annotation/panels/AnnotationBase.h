#pragma once
// The comparison screen's annotation tool bar: fifteen buttons, the hand
// (tool 0) included.

#include "AnnotationToolBar.h"
#include "ui_AnnotationBase.h"

class AnnotationBase : public ToolBarOf<Ui_AnnotationBase, ComparisonFamily>
{
    Q_OBJECT
public:
    using ToolBarOf::ToolBarOf;
    using AnnotationToolBar::change2Hand;
    using AnnotationToolBar::recordStatusChanged;
    using AnnotationToolBar::visionRecordingStatusChanged;
};
