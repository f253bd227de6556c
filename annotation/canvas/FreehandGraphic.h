#pragma once
// A pen stroke drawn by dragging. While drawing, each accepted point is
// smoothed into `strokePath`, and a long stroke is never repainted whole: only
// the new segment is repainted. On a Canvas the stroke is hidden from the
// scene while drawn (m_hiddenWhileDrawn), its bounding rectangle takes the
// page and a page around it at once, and a solid stroke paints the segments near the repainted
// area from its points, or, opaque with round ends, goes into the views'
// layers piece by piece (growsInPlace); elsewhere the bounding rectangle grows
// in steps and the segments are painted into an off-screen cache that is
// copied, as they are with a dash pattern. Once finished the item fills the
// stroker outline of its path, made when first needed and kept flattened so
// that no repaint flattens its curves again. Hit tests of a solid round pen
// measure the distance to the points instead of testing the outline.

#include "BaseGraphic.h"
#include "StrokeRuns.h"

#include <QAbstractGraphicsShapeItem>
#include <QLineF>
#include <QPixmap>

#include <memory>

class Canvas;

class FreehandGraphic : public QAbstractGraphicsShapeItem, public BaseGraphic
{
public:
    enum { Type = QGraphicsItem::UserType + 2 };
    static constexpr unsigned int Capabilities = 0x2F9FB;

    static constexpr double MinSquaredInputDistance = 1.0;
    static constexpr double CornerSquaredDistance = 25.0;
    static constexpr double CollinearCosine = 0.9961946980917455; // cos 5 degrees
    static constexpr int FirstCacheSize = 512;
    static constexpr int CacheGrowth = 128;
    static constexpr double FirstSegmentLength = 0.1;
    // While drawing, the bounding rectangle reaches this far past the stroke
    // whenever it has to grow.
    static constexpr double LiveBoundsStep = 64.0;

    explicit FreehandGraphic(QGraphicsItem* parent = nullptr);
    ~FreehandGraphic() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return Type; }

    QPen strokePen() const override;
    void setStrokePen(const QPen& pen) override;
    void setStartAnchor(StrokeAnchor kind) override;
    void setEndAnchor(StrokeAnchor kind) override;
    bool beginCreation(const QPointF& point) override;
    bool proceedCreation(const QPointF& point) override;
    void endCreation() override;
    void encode(CanvasEncoder& encoder) const override;
    bool decode(CanvasDecoder& decoder) override;
    bool selectionIsFrame() const override { return true; }
    // Makes the outline if it is still to be made.
    void idleWork() override;
    bool growsInPlace() const override;
    void paintGrowth(QPainter& painter, GrowthMark& mark) const override;
    QRectF growthRect(const GrowthMark& mark) const override;
    bool takeGrowth(GrowthMark& mark, QPolygonF& points) const override;
    // A finished solid stroke without heads paints a small exposed part from
    // the segments there, and its pixels lie within paintedParts().
    bool paintsInParts() const override;
    QList<QRectF> paintedParts() const override;
    void paintExposed(QPainter& painter, const QStyleOptionGraphicsItem& option, const QList<QRectF>& exposed,
                      QWidget* widget) override;
    void paintSelectionFrame(QPainter& painter, const QStyleOptionGraphicsItem& option) const override;
    // Finished strokes only. Pen, heads and path change through
    // setStrokePen, the anchors and setPath, which move it on.
    quint64 pixelsRevision() const override { return m_creating ? 0 : m_pixelsRevision; }

    // Replaces the stroke (file reading); rebuilds heads and outline.
    void setPath(const QPainterPath& path);
    const QPainterPath& strokePath() const { return m_strokePath; }
    // The stroker outline of the finished stroke (pen and heads), flattened.
    const QPainterPath& shapePath() const;
    // Whether shapePath() is not empty.
    bool hasOutline() const;
    // Whether the outline is still to be made (at the next shapePath()).
    bool outlinePending() const { return m_outlinePending; }
    // The creation cache with every accepted segment painted in.
    const QPixmap& cachePixmap() const;
    QPoint cacheOrigin() const { return m_cacheOrigin; }

    // Sum of the squared segment lengths of the stroke.
    double calcSquaredPathLength() const;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Pixmap allocation of the creation cache; a seam so that tests can
    // refuse it.
    virtual QPixmap allocateCache(const QSize& size) const;

    bool insertSmoothPath(const QPointF& point, bool last);
    bool expandCachePix(const QRect& rect);
    bool generateShapePath();

private:
    void paintIntoCache(const QList<QLineF>& lines) const;
    // Clears the creation cache and paints its first dot, once.
    void readyCache() const;
    // Paints the segments accepted since the last paint into the cache as
    // one polyline: one stroke per repaint instead of one per segment.
    void flushPendingSegments() const;
    // On a Canvas, whose views paint the stroke being drawn only where it
    // grew, a solid stroke is painted from its points and needs no cache.
    void paintDirectly();
    void paintLiveSegments(QPainter& painter, const QRectF& exposed) const;
    // The first element paintGrowth() paints after `mark`; -1 for none.
    int growthStart(const GrowthMark& mark) const;
    // Repaints `rect` (item coordinates) of the stroke being drawn.
    void updateLive(const QRectF& rect);
    // The first dot of a stroke being drawn, item coordinates.
    QRectF dotRect() const;
    // Grows the bounding rectangle while drawing so that it holds `rect`.
    void growLiveBounds(const QRectF& rect);
    // While drawing on a Canvas: the bounding rectangle holds its page.
    void coverPage(const Canvas& canvas);
    // Ends m_hiddenWhileDrawn.
    void showToScene();
    // Whether hit tests may measure distances to the points: a finished
    // stroke of straight segments with a solid, round-capped, round-joined pen.
    bool measuresHits() const;
    // The finished stroke cut into runs (hit tests, partial repaints), for a
    // stroke of straight segments with a solid round-capped, round-joined
    // pen; null otherwise. Built on first use, for the current path and pen.
    const StrokeRuns* runs() const;
    bool headsContain(const QPointF& point) const;
    bool headsIntersect(const QPainterPath& path) const;
    // Before a change of pen, heads or path of a finished stroke.
    void noteRestyle();
    QRectF endAnchorRect() const;
    void setAnchor(StrokeAnchor& stored, StrokeAnchor kind);

    QPainterPath m_strokePath;
    QPainterPath m_shapePath;
    // The outline is out of date and made on the next shapePath().
    mutable bool m_outlinePending = false;
    QPointF m_lastInputPoint;
    QPointF m_lastPathPoint;
    bool m_firstSegment = false;
    // Times the path being drawn was started afresh (the first move
    // replaces the dot): a growth mark from before counts from the start.
    int m_restarts = 0;
    // Painted lazily (flushPendingSegments), hence mutable.
    mutable QPixmap m_cachePix;
    mutable QPolygonF m_pendingSegments;
    QPoint m_cacheOrigin;
    QLineF m_cacheDot;
    mutable bool m_cacheBlank = false;
    QRectF m_liveBounds;
    // boundingRect() of the finished stroke, computed on demand.
    mutable QRectF m_bounds;
    mutable bool m_boundsKnown = false;
    bool m_polyline = true;
    bool m_direct = false;
    // A stroke begun outside a scene joins it hidden and is shown when it
    // ends (or joins a scene that is not a Canvas): the scene processes
    // every change of an item by a pass over all its items, and a hidden
    // item's changes it skips. On a Canvas the views show the stroke while
    // it is drawn all the same (Canvas::showsLive), so joining and growing
    // cost no pass and ending costs one, for the box and the showing at once.
    bool m_hiddenWhileDrawn = false;
    mutable StrokeRuns m_runs;
    quint64 m_pixelsRevision = nextPixelsRevision();
};
