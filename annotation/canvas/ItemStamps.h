#pragma once
// A view's kept pixels of single items ("stamps"), so that an area of the
// view's raster layer is drawn again by blending the kept pixels of the items
// there instead of filling their outlines once more (an erased stroke's area
// is crossed by hundreds of others on a busy page).
//
// A stamp is what the item paints, with its opacity, on a transparent ARGB32
// premultiplied raster through the layer's transform and pixel ratio, moved
// by a whole number of pixels: the rasterised coverage is the same as on the
// layer. Blended with SourceOver, it gives the very bytes a paint of the item
// onto the layer gives: a solid fill blends s = colour x coverage as
// d = s + d x (1 - alpha(s)), which is the blend of the stamp's pixel s.
//
// Only items with a pixels revision (BaseGraphic::pixelsRevision) are
// stamped; a stamp is made again when the revision, the item's device
// transform or its opacity differ from the ones it was made with. Stamps keep
// the spans of non-transparent pixels of each row; a stamp whose pixels are
// all one opaque colour times a coverage keeps the coverage alone. Past the
// memory budget the stamps used least recently are dropped.

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <vector>

class QGraphicsItem;
class QWidget;

class ItemStamps
{
public:
    // Per view: a page of 2,000 strokes at 1080p keeps about 16 MB.
    static constexpr qint64 DefaultBudget = qint64(64) << 20;
    // The raster a stamp is painted on holds at most this many pixels; a
    // larger stamp is painted in bands.
    static constexpr qint64 ScratchPixels = qint64(1) << 20;
    // A stamp notes which squares of this many pixels hold any of its
    // pixels, so that a blend reads its spans only there.
    static constexpr int Cell = 16;

    explicit ItemStamps(qint64 budgetBytes = DefaultBudget);
    ~ItemStamps();
    ItemStamps(const ItemStamps&) = delete;
    ItemStamps& operator=(const ItemStamps&) = delete;

    // Whether a layer of that pixel ratio can be drawn from stamps: only
    // whole ratios map its rectangles onto whole pixels.
    static bool takesRatio(qreal pixelRatio);

    // Drops every stamp: the layer's size, pixel ratio or transform changed.
    void clear();
    // Drops the stamp of an item that left the scene.
    void drop(const QGraphicsItem* item);

    // Blends the stamp of `item` into `layer` (ARGB32 premultiplied, its
    // bits not shared; a painter may be active on it) within `rects`
    // (pixels of the layer's raster, inside it, in the order and banded
    // form a QRegion keeps them), making the stamp first when
    // it is missing or out of date and `newStamps` is above 0 (which it then
    // counts down). `viewTransform` and `hints` are the layer's; `widget` is
    // handed to the item's paint(). False when the item takes no stamp or
    // none could be made: the caller paints it as usual.
    bool blend(QImage& layer, QGraphicsItem& item, const QTransform& viewTransform, QWidget* widget,
               QPainter::RenderHints hints, const std::vector<QRect>& rects, int& newStamps);

    qint64 bytes() const { return m_bytes; }
    qsizetype count() const { return m_stamps.size(); }

private:
    struct Span
    {
        quint16 x;   // from the stamp's left
        quint16 len;
        quint32 at;  // index of its first pixel in the pixel store
    };
    struct Stamp
    {
        quint64 revision = 0;
        QTransform device;
        qreal opacity = 1.0;
        QRect box;                     // raster pixels of the layer
        std::vector<quint32> rowStart; // spans of row y: rowStart[y] .. rowStart[y + 1]
        std::vector<Span> spans;
        std::vector<quint32> argb;     // premultiplied pixels, or
        std::vector<quint8> coverage;  // coverage of `colour`
        quint32 colour = 0;
        // Bit x of word y * cellWords + x / 64: whether cell (x, y) holds pixels.
        std::vector<quint64> cells;
        int cellWords = 0;
        quint64 lastUse = 0;
        qint64 bytes() const;
    };

    // Paints the item into `stamp` (its device transform set) within `box`,
    // pixels of a layer of whole pixel ratio `scale`.
    void make(Stamp& stamp, QGraphicsItem& item, const QRect& box, int scale, QWidget* widget,
              QPainter::RenderHints hints);
    // Blends rows top..bottom of the stamp where they meet `ranges` (x from
    // .. to, exclusive, sorted and apart, inside the stamp).
    static void blendRows(const Stamp& stamp, uchar* bits, qsizetype stride, int top, int bottom,
                          const std::vector<std::pair<int, int>>& ranges);
    void trim();

    qint64 m_budget;
    qint64 m_bytes = 0;
    quint64 m_clock = 0;
    QHash<const QGraphicsItem*, Stamp> m_stamps;
    QImage m_scratch;
    std::vector<std::pair<int, int>> m_ranges;
};
