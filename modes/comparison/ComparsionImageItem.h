#pragma once
// A still pane: one image with its own zoom, quarter turns, panning and fit
// to screen (StillPaneModel), or, made from a null image, the empty pane
// that asks for an image or a camera.

#include "ComparsionItem.h"
#include "StillPaneModel.h"
#include "ui_ComparsionImageItem.h"

#include <QImage>
#include <QPixmap>

class ComparsionImageItem : public ComparsionItem, public Ui_ComparsionImageItem
{
    Q_OBJECT
public:
    ComparsionImageItem(QImage image, ComparsionView* layout);
    ~ComparsionImageItem() override;

    bool getIsVision() const override { return false; }
    // The form's plain widget, or none for an empty pane.
    QWidget* getWidget() override;
    void updateString() override;
    void handleCapturedWidgets(bool hide) override;

    bool isEmptyPane() const { return picture.isNull(); }
    const QImage& image() const { return picture; }
    const StillPaneModel& model() const { return view; }
    bool isDragging() const { return dragging; }

public slots:
    void zoomIn() override;
    void zoomOut() override;
    void rotate() override;
    void antiRotate() override;
    void resetZoom() override;
    void fitToScreen(bool fit) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setPaneCursor(Qt::CursorShape shape);
    // The picture as drawn at `scale` (at most 1): made smooth once per
    // scale, so panning and repaints only copy it.
    const QPixmap& scaledCopy(double scale);

    QImage picture;
    // The picture in a format the painter copies directly; made once.
    QImage display;
    QPixmap scaled;
    double scaledFor = -1;
    StillPaneModel view;
    bool dragging = false;
    QPointF lastDrag;
};
