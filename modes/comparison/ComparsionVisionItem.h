#pragma once
// A live pane: shows the camera view widget of one camera role (borrowed
// from the live view, which stays its owner), the camera's name, a "Source"
// button that opens the camera choice for the role, and passes zoom, turn
// and focus commands to the camera.

#include "ComparsionItem.h"
#include "ui_ComparsionVisionItem.h"

#include <QPointer>

class QPushButton;
class SelectCamPanel;
class VisionMainIntf;

class ComparsionVisionItem : public ComparsionItem, public Ui_ComparsionVisionItem
{
    Q_OBJECT
public:
    explicit ComparsionVisionItem(ComparsionView* layout);
    // Gives the borrowed view widget back (unparented and hidden).
    ~ComparsionVisionItem() override;

    void setIndexOfItem(int index) override;
    bool getIsVision() const override { return true; }
    QWidget* getWidget() override;
    // Stores the camera, shows its name and the focus button it supports,
    // and takes `widget` (when given) as the view widget.
    void setCamereaAndWidget(CameraObjectIntf* camera, QWidget* widget) override;
    // Every control-panel button but "Fit to screen".
    void setButtonEnable(bool enabled) override;
    void updateString() override;
    void handleCapturedWidgets(bool hide) override;

    CameraObjectIntf* camera() const { return cam; }
    QPushButton* sourceButton() const { return btnSource; }
    SelectCamPanel* selectPanel() const { return camPanel; }
    QLabel* nameLabel() const { return name; }

public slots:
    void zoomIn() override;
    void zoomOut() override;
    void rotate() override;
    void antiRotate() override;
    void resetZoom() override;
    void fitToScreen(bool fit) override;
    void autoFocus();
    // Opens the camera choice just below the "Source" button, right-aligned.
    void showSelectPanel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void arrange();

private:
    static constexpr int SizeRetryMs = 250;
    static constexpr int MaxSizeRetries = 40;
    QRect pictureRect();

    CameraObjectIntf* cam = nullptr;
    QPointer<QWidget> view;
    int sizeRetries = 0;
    QLabel* nameShadow = nullptr;
    QLabel* name = nullptr;
    QPushButton* btnSource = nullptr;
    SelectCamPanel* camPanel = nullptr;
    // The camera choice's controller: one use, held by the pane.
    VisionMainIntf* controller = nullptr;
};
