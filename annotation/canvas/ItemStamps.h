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
#include <QList>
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

    // An area of a layer to blend into: rectangles (pixels of the layer's
    // raster, inside it, in the order and banded form a QRegion keeps them)
    // and the cells of the raster they reach, so that a stamp that meets
    // none of them is passed over without reading its rows. Made once for
    // all the items of a render.
    class Area
    {
    public:
        explicit Area(std::vector<QRect> rects);
        const std::vector<QRect>& rects() const { return m_rects; }

    private:
        friend class ItemStamps;
        // Cell row `row` (raster y / Cell), word `word` of its columns
        // (raster x / Cell / 64); zero outside the rows kept.
        quint64 cells(int row, int word) const
        {
            if (row < m_top || row >= m_top + m_rows || word >= m_words)
                return 0;
            return m_cells[size_t(row - m_top) * size_t(m_words) + size_t(word)];
        }

        std::vector<QRect> m_rects;
        int m_top = 0;
        int m_rows = 0;
        int m_words = 0;
        std::vector<quint64> m_cells;
    };

    // Blends the stamp of `item` into `layer` (ARGB32 premultiplied, its
    // bits not shared; a painter may be active on it) within `area`, making
    // the stamp first when it is missing or out of date and `newStamps` is
    // above 0 (which it then counts down). `viewTransform` and `hints` are
    // the layer's; `widget` is handed to the item's paint(). False when the
    // item takes no stamp or none could be made: the caller paints it as
    // usual.
    bool blend(QImage& layer, QGraphicsItem& item, const QTransform& viewTransform, QWidget* widget,
               QPainter::RenderHints hints, const Area& area, int& newStamps);
    // The same within `rects`, in the form an Area takes them.
    bool blend(QImage& layer, QGraphicsItem& item, const QTransform& viewTransform, QWidget* widget,
               QPainter::RenderHints hints, const std::vector<QRect>& rects, int& newStamps)
    {
        return blend(layer, item, viewTransform, widget, hints, Area(rects), newStamps);
    }

    // Makes the stamp of `item` for `layer` ahead of a blend (as blend()
    // would make it) when it is missing or out of date, while the stamps
    // take less than the three quarters of the budget that trimming keeps,
    // so that no stamp in use is dropped for it. True when one was made.
    bool stampAhead(const QImage& layer, QGraphicsItem& item, const QTransform& viewTransform, QWidget* widget,
                    QPainter::RenderHints hints);
    // The pixels of the pieces of one stroke as they were laid into a
    // layer (lay()), kept to become its stamp (adopt()).
    class Pieces
    {
    public:
        bool isEmpty() const { return m_runs.empty(); }

    private:
        friend class ItemStamps;
        struct Run
        {
            int x;
            int y;
            int length;
            quint32 at; // its first pixel in m_pixels
        };
        std::vector<Run> m_runs;
        std::vector<quint32> m_pixels;
        QList<QRect> m_rects; // raster pixels of the layer the pieces reach
    };
    // Lays a piece of a stroke being drawn, painted on the transparent
    // `piece` from its top left corner, onto `target` (the layer, ARGB32
    // premultiplied) within `rect`, keeps its pixels in `pieces` and clears
    // the piece. Blended over `target` rounding as the raster paint engine
    // does, the piece gives the bytes of painting it there.
    static void lay(QImage& piece, const QRect& rect, QImage& target, Pieces& pieces);
    // The same for a piece given as coverages of the opaque premultiplied
    // `colour`: rows of `rect`'s width (row y at coverage + (y - top) x
    // width), `rect` inside `target`. Blended as a painter's solid fill of
    // that coverage blends.
    static void lay(const quint8* coverage, const QRect& rect, quint32 colour, QImage& target, Pieces& pieces);
    // Takes as the stamp of `item` (its present pixels revision, device
    // transform through `viewTransform`, and opacity) its `pieces`, laid
    // into `layer` while it was drawn. Where two pieces cover a pixel (the
    // round ends where they meet) the larger coverage is kept, which is what
    // the whole stroke covers there, not a fringe blended twice: the stamp
    // then holds the pixels of a paint of the finished stroke, give or take
    // a level of antialiasing. For pieces of one opaque colour. False when
    // the item takes no stamp.
    bool adopt(const QImage& layer, const QGraphicsItem& item, const QTransform& viewTransform, const Pieces& pieces);

    // Whether stampAhead() may make more.
    bool hasRoom() const { return m_bytes < keptBytes(); }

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
        // Cells of the raster's grid (x / Cell, y / Cell), from cell row
        // cellTop and column word cellWord (columns 64 x cellWord on):
        // bit x % 64 of word (y - cellTop) * cellWords + x / 64 - cellWord
        // tells whether cell (x, y) holds pixels of the stamp.
        std::vector<quint64> cells;
        int cellTop = 0;
        int cellWord = 0;
        int cellWords = 0;
        quint64 lastUse = 0;
        qint64 bytes() const;
    };

    struct Found
    {
        Stamp* stamp = nullptr;     // null: the item is painted as usual
        bool paintsNothing = false; // no stamp needed: it paints nothing
        bool made = false;          // made or made again just now
    };
    // The item's stamp on `layer`, made first when it is missing or out of
    // date and `newStamps` is above 0 (which it then counts down).
    Found stampFor(const QImage& layer, QGraphicsItem& item, const QTransform& viewTransform, QWidget* widget,
                   QPainter::RenderHints hints, int& newStamps);
    // The pixels of `layer` a stamp of the item covers.
    static QRect boxOf(const QImage& layer, const QGraphicsItem& item, const QTransform& device);
    // Keeps `stamp` as the item's, in place of the one it had.
    QHash<const QGraphicsItem*, Stamp>::iterator keep(const QGraphicsItem& item, Stamp&& stamp);
    // Sets the stamp's box and sizes its rows and cells; false when empty.
    static bool place(Stamp& stamp, const QRect& box);
    struct Seen
    {
        quint32 opaque = 0;
        bool foundOpaque = false;
    };
    // Appends the spans of `source` within `here` (stamp pixels, rows from
    // `top` on counted from `top`) to the stamp, pixel (x, y) of `here`
    // being source pixel origin + (x, top + y).
    static void collect(Stamp& stamp, const QImage& source, const QPoint& origin, int top, const QRegion& here,
                        Seen& seen);
    // Ends a stamp whose rows were all collected.
    static void finish(Stamp& stamp, const Seen& seen);
    // Paints the item into `stamp` (its device transform set) within `box`,
    // pixels of a layer of whole pixel ratio `scale`.
    void make(Stamp& stamp, QGraphicsItem& item, const QRect& box, int scale, QWidget* widget,
              QPainter::RenderHints hints);
    // Blends rows top..bottom of the stamp where they meet `ranges` (x from
    // .. to, exclusive, sorted and apart, inside the stamp).
    static void blendRows(const Stamp& stamp, uchar* bits, qsizetype stride, int top, int bottom,
                          const std::vector<std::pair<int, int>>& ranges);
    // Blends the non-zero pixels `pixel(x, y)` returns within `r` (of
    // `target`) over `target` and keeps them in `pieces` (see lay()).
    template <typename Source>
    static void layRows(const QRect& r, QImage& target, Pieces& pieces, Source pixel);
    // What trim() brings the stamps down to, three quarters of the budget,
    // so that the next stamps fit without another pass.
    qint64 keptBytes() const { return m_budget / 4 * 3; }
    void trim();

    qint64 m_budget;
    qint64 m_bytes = 0;
    quint64 m_clock = 0;
    QHash<const QGraphicsItem*, Stamp> m_stamps;
    QImage m_scratch;
    std::vector<std::pair<int, int>> m_ranges;
};
