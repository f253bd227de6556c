#include "LiveAnnotationPanels.h"

#include "AnnoCtrlColor.h"
#include "AnnoCtrlLineStyle.h"
#include "AnnoCtrlShape.h"
#include "AnnoCtrlText.h"
#include "AnnotationBaseCtrl.h"
#include "SecondLayerWidget.h"

namespace {
// The port takes its hosted panel's size.
void fitTo(QWidget* port, QWidget* panel)
{
    panel->move(0, 0);
    port->resize(panel->size());
}
}

LiveAnnotationBar::LiveAnnotationBar(QWidget* parent)
    : StageAnnotationBar(parent)
    , bar(new AnnotationBaseCtrl(this))
{
    fitTo(this, bar);
    connect(bar, &AnnotationToolBar::changeAnnoTool, this, &StageAnnotationBar::changeAnnoTool);
}

LiveAnnotationBar::~LiveAnnotationBar() = default;

int LiveAnnotationBar::currentTool() const
{
    return bar->currentTool;
}

void LiveAnnotationBar::change2Freehand()
{
    bar->change2Freehand();
}

void LiveAnnotationBar::deleteSelectedAnnotation()
{
    bar->deleteSelectedAnnotation();
}

void LiveAnnotationBar::iniPanel()
{
    bar->iniPanel();
}

void LiveAnnotationBar::registerStateUpdater()
{
    bar->registerStateUpdater();
}

void LiveAnnotationBar::setCtrlCanvasWidget(QWidget* surface)
{
    StageAnnotationBar::setCtrlCanvasWidget(surface);
    bar->setCtrlCanvasWidget(surface);
}

void LiveAnnotationBar::updateString()
{
    bar->updateString();
}

void LiveAnnotationBar::macOpenUrlPatch()
{
    bar->macOpenUrlPatch();
}

void LiveAnnotationBar::enableUndo(bool enabled)
{
    bar->enableUndo(enabled);
}

void LiveAnnotationBar::enableRedo(bool enabled)
{
    bar->enableRedo(enabled);
}

LiveStylePanel::LiveStylePanel(int index, QWidget* parent)
    : StageStylePanel(parent)
{
    switch (index) {
    case SecondLayerWidget::AnnoColor: {
        auto* p = new AnnoCtrlColor(this);
        tie = [p](AnnotationBaseCtrl* b) { p->setFirstLayerWidget(b); };
        follow = [p](int tool) { p->updateWhenChangeTool(tool); };
        popup = p;
        break;
    }
    case SecondLayerWidget::AnnoShape: {
        shape = new AnnoCtrlShape(this);
        tie = [p = shape](AnnotationBaseCtrl* b) { p->setFirstLayerWidget(b); };
        popup = shape;
        break;
    }
    case SecondLayerWidget::AnnoText: {
        text = new AnnoCtrlText(this);
        tie = [p = text](AnnotationBaseCtrl* b) { p->setFirstLayerWidget(b); };
        popup = text;
        break;
    }
    default: {
        auto* p = new AnnoCtrlLineStyle(this);
        tie = [p](AnnotationBaseCtrl* b) { p->setFirstLayerWidget(b); };
        follow = [p](int tool) { p->updateWhenChangeTool(tool); };
        popup = p;
        break;
    }
    }
    fitTo(this, popup);
}

LiveStylePanel::~LiveStylePanel() = default;

QWidget* LiveStylePanel::popupWidget() const
{
    return popup;
}

void LiveStylePanel::setFirstLayerWidget(StageAnnotationBar* toolBar)
{
    StageStylePanel::setFirstLayerWidget(toolBar);
    if (auto* live = qobject_cast<LiveAnnotationBar*>(toolBar))
        tie(live->toolBar());
}

void LiveStylePanel::setDefaultShape()
{
    if (shape)
        shape->setDefaultShape();
}

void LiveStylePanel::syncFontComboBox()
{
    if (text)
        text->syncFontComboBox();
}

bool LiveStylePanel::isListOpen() const
{
    return text && text->listOpen();
}

void LiveStylePanel::followAnnouncedTool(int tool)
{
    if (follow)
        follow(tool);
}

void LiveStylePanel::updateString()
{
    popup->updateString();
}

#include "moc_LiveAnnotationPanels.cpp"
