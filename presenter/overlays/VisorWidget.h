#pragma once

#include "HeldService.h"
#include "PassThroughOverlay.h"
#include "VisionMainIntf.h"
#include "VisorModel.h"

class VisorImpl;

// The visor: a grey sheet over the live picture that the teacher slides off
// the document step by step, sideways or up and down. Clicks outside the
// sheet reach the widget underneath. Made and driven only by its module
// (VisorImpl).
class VisorWidget : public PassThroughOverlay
{
    Q_OBJECT
public:
    static constexpr QRgb SheetColor = 0xff969696; // RGB(150, 150, 150)

    // `controller` null: the live-view module is acquired here (its main
    // camera's zoom is the visor's on reset) and released with the widget.
    VisorWidget(VisorImpl& service, QWidget* parent, VisionMainIntf* controller = nullptr);
    ~VisorWidget() override;

    // Only a reset is asked of it: a whole sheet at the next paint, opaque,
    // at the main camera's zoom. The other arguments are not used.
    void setVisorProperty(bool reset, QPointF corner = QPointF(), bool unused = false, int opacityPercent = 0);
    void updateString();

    const VisorModel& model() const { return geometry; }
    // The sheet as last painted (widget coordinates).
    QRect sheetRect() const { return sheet; }

signals:
    // After every transparency choice, drag release and close: always the
    // point (0, 0), false and the opacity in percent.
    void saveVisorProperty(QPointF corner, bool unused, int opacityPercent);

public slots:
    void setNewMask() { applyMask(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QPainterPath maskPathForMask(QTransform& transform) const override;
    bool dragInProgress() const override { return geometry.isDragging(); }
    void opacityChosen(double opacity) override;
    // Lays out sheet and buttons as a paint does.
    void prepareGeometry() override;
    void paintSnapshotCover(QPainter& painter, const QRect& region, bool adapt) override;

private slots:
    void hideWidget();

private:
    int opacityPercent() const;

    VisorModel geometry;
    HeldService<VisionMainIntf> visionMain;
    QRect sheet;
};
