#pragma once
// A view's raster of the items it shows, so that a repaint while drawing
// copies pixels instead of painting every stroke under the pen again. The
// layer holds what the view would paint of its scene's items (selection
// frames and items being drawn left out), at the view's size, pixel ratio
// and transform; any change of those drops it whole. A stroke being drawn
// that grows in place (BaseGraphic::growsInPlace) goes into the layer piece
// by piece as it grows, on top, and once finished stays there if it still is,
// its pieces kept as its stamp (ItemStamps).
//
// Which pixels are current is tracked by area: an area painted for a reason
// that leaves the items alone (a stroke's new segment, a selection frame) is
// explained beforehand; an area marked stale, or painted without an
// explanation, is drawn again from the items before it is shown. An
// explanation holds for two paints at most. A mistake in
// the bookkeeping therefore costs time, not correctness, except where an
// explained area also changed for another reason in the same round; every
// change the items report is marked stale for that reason.

#include "BaseGraphic.h"
#include "ItemStamps.h"
#include "RoundStroke.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPen>
#include <QRegion>
#include <QTransform>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QPainter;
class QWidget;

class CanvasLayer
{
public:
    // The layer's geometry: a change of any of these makes everything stale.
    void follow(const QSize& size, qreal pixelRatio, const QTransform& viewTransform);
    void markStale(const QRegion& area) { m_stale += area; }
    // Rectangles that may overlap, joined in one pass (a region grows
    // rectangle by rectangle at a cost that grows with its size).
    static QRegion regionOf(const QList<QRect>& rects);
    void explain(const QRect& area);
    // Whether `area` joins `box` in one box: they meet, and their common box
    // is little more than the two together (a few segments of a stroke).
    static bool boxTakes(const QRect& box, const QRect& area);
    // An item that stopped being drawn: painted over the layer at the next
    // paint when nothing lies above it.
    void settle(QGraphicsItem* item);
    // An item that leaves the scene: no longer settled, its stamp dropped.
    void forget(QGraphicsItem* item)
    {
        m_settling.removeAll(item);
        m_stamps.drop(item);
        if (item == m_gathering.item)
            dropGathering();
    }
    // The view painted `area` without the layer: what it showed there may
    // have changed.
    void paintedWithout(const QRegion& area);

    // Brings the pixels under `area` up to date from the view's scene,
    // leaving out `live` items, and paints what `growing` items (being drawn,
    // on top, BaseGraphic::growsInPlace) added since the last paint. Returns
    // the area that had to be drawn again.
    QRegion prepare(QGraphicsView& view, const QRegion& area, const QList<QGraphicsItem*>& live,
                    const QList<QGraphicsItem*>& growing = {});
    // Copies the layer's pixels under `area` (device-independent pixels of
    // the view) onto `painter`, which has no transform; small areas in strips
    // of rows when `inStrips` (after a redraw).
    void draw(QPainter& painter, const QRegion& area, bool inStrips = false) const;

    // The device rectangle a scene update of `sceneRect` repaints in a view
    // with that transform (QGraphicsView widens it by 2 for antialiasing),
    // with one pixel to spare.
    static QRect deviceArea(const QTransform& viewTransform, const QRectF& sceneRect);

    // Paints one item as the view's scene would, without its cache: through
    // the view transform `viewTransform`, with its effective opacity and the
    // option's state (enabled; selected when asked). `exposed`, a device
    // rectangle, narrows the option's exposed rectangle when not null.
    static void paintItem(QPainter& painter, QGraphicsItem* item, const QTransform& viewTransform, QWidget* widget,
                          bool selected, const QRect& exposed = QRect());
    // The same, unselected and whole, through the world transform `world`.
    static void paintItemThrough(QPainter& painter, QGraphicsItem* item, const QTransform& world, QWidget* widget);

    // Makes the stamp of `item` that a render of the layer would make
    // when it is missing (an item drawn into the layer as it grew, or
    // drawn again in a small area, takes none), for the view's present
    // size and transform only, while there is room for it (ItemStamps::
    // stampAhead). `live` are the items being drawn, which take none.
    void stampAhead(QGraphicsView& view, QGraphicsItem& item, const QList<QGraphicsItem*>& live);

    // The memory the kept pixels of single items take (ItemStamps), and
    // how many items they are of.
    qint64 stampBytes() const { return m_stamps.bytes(); }
    qsizetype stampCount() const { return m_stamps.count(); }

private:
    // Copies of the layer smaller than this many pixels go in strips of
    // CopyStripRows rows (see draw()).
    static constexpr qint64 ThreadedCopyPixels = 512 * 512;
    static constexpr int CopyStripRows = 64;
    // Stamps a render of part of the layer makes at most (see render()).
    static constexpr int NewStampsPerRender = 8;

    // Whether nothing but items being drawn lies above `item` in its box.
    bool isOnTop(QGraphicsScene& scene, QGraphicsItem& item, const QRectF& sceneRect,
                 const QList<QGraphicsItem*>& live) const;
    // Paints an item that paints in parts where it meets `exposed` (device
    // rectangles), in one pass.
    static void paintParts(QPainter& painter, QGraphicsItem* item, const QTransform& viewTransform, QWidget* widget,
                           const QRegion& exposed);
    void render(QGraphicsView& view, const QRegion& area, const QList<QGraphicsItem*>& live,
                const QList<QGraphicsItem*>& growing);
    // Paints into the layer what `item` added since it was last painted here.
    void paintGrowth(QGraphicsView& view, QGraphicsItem& item);
    // Whether the pieces of `item`, painted through `device`, are gathered
    // (see m_gathering); the first item that grows takes the gathering.
    bool gathers(const QGraphicsItem& item, const QTransform& device);
    // The gathered pieces of a finished stroke become its stamp.
    void adoptGathered(const QGraphicsItem& item);
    // Forgets the gathered pieces: the gathering is free for the next stroke.
    void dropGathering();

    QImage m_image;
    QTransform m_transform;
    // Areas drawn again blend the items' kept pixels where they can.
    ItemStamps m_stamps;
    QRegion m_stale;
    QRegion m_explained;
    // Explained areas that overlap come one per point of a stroke: they are
    // gathered into one rectangle before they join the region.
    QRect m_explaining;
    QRegion m_explainedBefore;
    QList<QGraphicsItem*> m_settling;
    // Items painted into the layer while being drawn, and how far.
    QHash<const QGraphicsItem*, BaseGraphic::GrowthMark> m_grown;
    // The pieces of one stroke growing into the layer are painted on the
    // small, cleared m_piece and laid from there into the layer, their
    // pixels kept: once the stroke is finished on top of the layer, they
    // are its stamp, so that an erase right after drawing blends it instead
    // of filling its outline (and making the outline first).
    struct Gathering
    {
        const QGraphicsItem* item = nullptr;
        QTransform device;
        QPen pen;
        ItemStamps::Pieces pieces;
        // False once the stroke's pieces can no longer make its stamp (its
        // place or pen changed while drawn): it keeps the gathering until
        // it is settled or leaves, unstamped.
        bool usable = false;
    };
    Gathering m_gathering;
    QImage m_piece;
    // A piece of a round solid pen is stroked without a painter (RoundStroke)
    // and laid from its coverage.
    RoundStroke m_round;
    QPolygonF m_growth;
};
