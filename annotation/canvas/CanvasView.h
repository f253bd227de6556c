#pragma once
// The drawing surface widget: shows one Canvas, follows the zoom, rotation and
// mirroring of the picture beneath it once annotating has begun, fits the
// scene into the viewport and paints the dimming.

#include "CanvasLayer.h"

#include <QFlags>
#include <QGraphicsView>
#include <QRegion>

class Canvas;
class CanvasEditor;

class CanvasView : public QGraphicsView
{
public:
    enum ViewStyle {
        // The viewport fills no background; the scene's brush dims.
        Transparent = 1,
        // No scroll bars, no key scrolling, every resize fits the scene.
        Fixed = 2,
    };
    Q_DECLARE_FLAGS(ViewStyles, ViewStyle)

    CanvasView(int opacity, ViewStyles flags, QWidget* parent = nullptr);
    ~CanvasView() override;

    CanvasEditor* canvasEditor() const { return m_editor; }
    void setCanvasEditor(CanvasEditor* editor) { m_editor = editor; }
    void setCanvas(Canvas* canvas);
    Canvas* canvas() const;
    int canvasOpacity() const { return m_opacity; }
    void setCanvasOpacity(int opacity);
    ViewStyles viewStyles() const { return m_flags; }

    double zoom() const { return m_zoom; }
    double angle() const { return m_angle; }
    bool isMirrored() const { return m_mirrored; }
    double baseAngle() const { return m_baseAngle; }
    bool isSyncTransform() const { return m_following; }

    void enableSyncTransform(bool on) { m_following = on; }
    // The picture's mirror state, rotation (degrees) and zoom.
    void setMirror(bool mirrored);
    void setAngle(double degrees);
    void setDoccamZoom(double zoom);
    // Back to the identity transform; the base values and following stay.
    void resetCanvasTx();
    void helperTransform(double zoom, double angle, bool mirror);
    void fitInView();

    // The dimming brush of an opacity: none for 0, else black at that alpha.
    static QBrush dimmingBrush(int opacity);

    // What the scene tells the view's raster layer (see CanvasLayer): an
    // area repainted with the finished items unchanged, an area where they
    // changed, an item drawn to its end, an item leaving the scene.
    void noteLiveArea(const QRectF& sceneRect);
    // Repaints the viewport where a scene update of `sceneRect` would. Areas
    // asked for between two paints that lie close together are asked for as
    // their common box (CanvasLayer::boxTakes), as the layer explains them:
    // one box growing takes no region merge in the window's bookkeeping.
    void repaintArea(const QRectF& sceneRect);
    void noteChangedArea(const QRectF& sceneRect);
    // Areas that together hold every pixel of a change (antialiasing
    // included): marked stale without the margin of a scene update, and
    // with `repaint` repainted, not more.
    void noteChangedPixels(const QList<QRectF>& sceneRects, bool repaint = false);
    void noteSettled(QGraphicsItem& item);
    void forgetItem(QGraphicsItem& item);
    // The memory the layer's kept pixels of single items take, and how
    // many items they are of.
    qint64 stampBytes() const { return m_layer.stampBytes(); }
    qsizetype stampCount() const { return m_layer.stampCount(); }
    // Idle work: makes the layer's kept pixels of `item` if it misses
    // them (CanvasLayer::stampAhead).
    void stampAhead(QGraphicsItem& item);
    // QGraphicsView sends its last stored mouse event to the scene again
    // when it scrolls or changes its transform. While a tool's moves skip
    // QGraphicsView (mouseMoveEvent), what it stored is the press: true
    // while such a stale move is on its way, which the scene drops.
    bool replaysStaleMove() const { return m_movesRelayed && m_shifting > 0; }
    // True while a move that the editors saw and left untaken goes through
    // QGraphicsView after all: the scene's own handling alone is left to run.
    bool passesRelayedMove() const { return m_passing; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    // Whether a repaint can come from the raster layer: not while a text is
    // being edited, an item other than a stroke is being drawn, or an item
    // is selected whose selection is more than a frame.
    bool layerUsable(const Canvas& canvas) const;
    // The paint event from the layer: background, layer, selection frames,
    // items being drawn, foreground and rubber band, as QGraphicsView would.
    void paintLayered(Canvas& canvas, const QRegion& region);
    // The items being drawn, on top, where they meet `shown`.
    void paintLive(QPainter& painter, const Canvas& canvas, const QList<QGraphicsItem*>& live, const QRect& shown);
    void paintLive(Canvas& canvas, const QRegion& region);

    CanvasLayer m_layer;
    ViewStyles m_flags;
    int m_opacity;
    CanvasEditor* m_editor = nullptr;
    double m_zoom = 1.0;
    double m_zoomRatio = 1.0;
    double m_angle = 0.0;
    bool m_mirrored = false;
    double m_baseZoom = 1.0;
    double m_baseAngle = 0.0;
    bool m_baseMirror = false;
    bool m_following = false;
    QRegion m_lastPaintRegion;
    // The press and the last move a tool's drag goes from.
    QPointF m_pressScenePos;
    QPoint m_pressScreenPos;
    QPointF m_lastScenePos;
    QPoint m_lastScreenPos;
    bool m_movesRelayed = false;
    int m_shifting = 0;
    bool m_passing = false;
    bool m_firstResizePending = true;
    // The box repaintArea() asked for last since the last paint.
    QRect m_repaintBox;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CanvasView::ViewStyles)
