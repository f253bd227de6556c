#pragma once
// The annotation subsystem's live tool bar and style popups, hosted in the
// panel rows' annotation ports. Each port holds the real panel as its only
// child, sized to it, and forwards the operations the stage calls; the
// panel's buttons keep their object names, so the rows and the stage find
// them as before.

#include "StagePorts.h"

#include <functional>

class AnnotationBaseCtrl;
class AnnotationPanel;
class AnnoCtrlShape;
class AnnoCtrlText;

class LiveAnnotationBar : public StageAnnotationBar
{
    Q_OBJECT
public:
    explicit LiveAnnotationBar(QWidget* parent);
    ~LiveAnnotationBar() override;

    AnnotationBaseCtrl* toolBar() const { return bar; }

    int currentTool() const override;
    void change2Freehand() override;
    void deleteSelectedAnnotation() override;
    void iniPanel() override;
    void registerStateUpdater() override;
    void setCtrlCanvasWidget(QWidget* surface) override;
    void updateString() override;
    void macOpenUrlPatch() override;
    void enableUndo(bool enabled) override;
    void enableRedo(bool enabled) override;

private:
    AnnotationBaseCtrl* bar;
};

class LiveStylePanel : public StageStylePanel
{
    Q_OBJECT
public:
    // `index`: SecondLayerWidget::AnnoColor .. AnnoLineStyle.
    LiveStylePanel(int index, QWidget* parent);
    ~LiveStylePanel() override;

    QWidget* popupWidget() const;
    void setFirstLayerWidget(StageAnnotationBar* toolBar) override;
    void setDefaultShape() override;
    void syncFontComboBox() override;
    bool isListOpen() const override;
    void followAnnouncedTool(int tool) override;
    void updateString() override;

private:
    AnnotationPanel* popup = nullptr;
    AnnoCtrlShape* shape = nullptr;
    AnnoCtrlText* text = nullptr;
    std::function<void(AnnotationBaseCtrl*)> tie;
    // Null for the panels that do not follow the bar's tool.
    std::function<void(int)> follow;
};
