#pragma once

#include "PipGeometry.h"
#include "ui_PipWidget.h"

#include <QRect>
#include <QWidget>

class CameraObjectIntf;
class KiruVisionCameraBase;
class PipBarPanel;

// Picture-in-picture: a transparent child of the main camera's view that
// covers it and holds a second camera view, 31 percent of the main view (50
// percent enlarged), flush in one corner. Its pad, PipBarPanel, is a child of
// the stage laid exactly over the inset.
class PipWidget : public QWidget, public Ui_PipWidget
{
    Q_OBJECT
public:
    explicit PipWidget(QWidget* parent = nullptr);
    ~PipWidget() override;

    void setControlBar(PipBarPanel* bar);
    // The main view's rectangle in stage coordinates.
    void setStartPosition(QRect rect);
    void adjustPipView(QRect area);
    // The height of the main view's foot a pinned panel row hides (0: none);
    // taken at the next adjustPipView.
    void setCoveredBelow(int pixels) { coveredBelow = pixels; }
    void startPipView(CameraObjectIntf* camera);
    // The inset's geometry in this widget's coordinates.
    QRect getPipViewGeometry() const;
    void updateString();

    bool isEnlarged() const { return enlarged; }
    PipGeometry::Corner corner() const;
    QSize currentPipSize() const { return pipSize; }
    QWidget* pipView() const { return view; }

signals:
    void clickHide();

public slots:
    void hideclicked();
    void fullScreenclicked();
    void topLeftclicked();
    void topRightclicked();
    void bottomLeftclicked();
    void bottomRightclicked();

private:
    void moveToCorner(PipGeometry::Corner corner);
    void adjustBarPosition();

    bool enlarged = false;
    QWidget* view = nullptr;
    QRect startRect;
    QSize pipSize;
    int coveredBelow = 0;
    PipBarPanel* bar = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
    bool atTopRight = true;
    bool atTopLeft = false;
    bool atBottomLeft = false;
    bool atBottomRight = false;
};
