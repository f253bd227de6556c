#include "ItemStamps.h"

#include "BaseGraphic.h"
#include "CanvasLayer.h"

#include <QGraphicsItem>
#include <QPainter>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Transparent pixels this wide or narrower inside a row join the spans
// around them: a span costs more than blending a few transparent pixels.
constexpr int SpanGap = 6;

// x * a / 255 for each byte of the premultiplied pixel x, rounded as the
// raster paint engine rounds it, so that a blend here gives its bytes.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return quint32(t) | quint32(t >> 24);
}

inline quint32 alphaOf(quint32 p)
{
    return p >> 24;
}

// SourceOver of `n` pixels onto `dest`: of the opaque premultiplied `colour`
// at the coverages `a` (coverageOver), or of the premultiplied `p`
// (pixelsOver): d = s + d x (255 - alpha(s)) / 255, with s = colour x a for
// a coverage, each product rounded as byteMul() rounds it. Written without a
// branch per pixel, which gives the same bytes: a coverage of 255 gives the
// colour, 0 leaves d as it is (byteMul(d, 255) == d), and likewise a pixel
// of alpha 255 or 0. SSE2 (every x86-64) blends four pixels at once.
#if defined(__SSE2__)
// x x a / 255 in each 16-bit lane, rounded as byteMul().
inline __m128i mulLanes(__m128i x, __m128i a)
{
    __m128i t = _mm_mullo_epi16(x, a);
    t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(t, 8);
}
#endif

void coverageOver(quint32* dest, const quint8* a, int n, quint32 colour)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
    for (; x + 4 <= n; x += 4) {
        quint32 four;
        std::memcpy(&four, a + x, 4);
        // a0 a1 a2 a3 -> each coverage in the four lanes of its pixel.
        __m128i cover = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
        cover = _mm_unpacklo_epi16(cover, cover);
        const __m128i coverLo = _mm_unpacklo_epi32(cover, cover);
        const __m128i coverHi = _mm_unpackhi_epi32(cover, cover);
        auto* at = reinterpret_cast<__m128i*>(dest + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i lo = _mm_add_epi16(mulLanes(source, coverLo),
                                         mulLanes(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, coverLo)));
        const __m128i hi = _mm_add_epi16(mulLanes(source, coverHi),
                                         mulLanes(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, coverHi)));
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x)
        dest[x] = byteMul(colour, a[x]) + byteMul(dest[x], 255u - a[x]);
}

void pixelsOver(quint32* dest, const quint32* p, int n)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        const __m128i sLo = _mm_unpacklo_epi8(s, zero);
        const __m128i sHi = _mm_unpackhi_epi8(s, zero);
        // 255 - alpha in the four lanes of each pixel.
        const __m128i restLo = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xff), 0xff));
        const __m128i restHi = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xff), 0xff));
        auto* at = reinterpret_cast<__m128i*>(dest + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i lo = _mm_add_epi16(sLo, mulLanes(_mm_unpacklo_epi8(d, zero), restLo));
        const __m128i hi = _mm_add_epi16(sHi, mulLanes(_mm_unpackhi_epi8(d, zero), restHi));
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x)
        dest[x] = p[x] + byteMul(dest[x], 255u - alphaOf(p[x]));
}

void setBits(quint64* words, int first, int last)
{
    for (int b = first; b <= last; ++b)
        words[b / 64] |= quint64(1) << (b % 64);
}

} // namespace

ItemStamps::ItemStamps(qint64 budgetBytes)
    : m_budget(budgetBytes)
{
}

ItemStamps::~ItemStamps() = default;

ItemStamps::Area::Area(std::vector<QRect> rects)
    : m_rects(std::move(rects))
{
    int top = std::numeric_limits<int>::max();
    int bottom = -1;
    int right = -1;
    for (const QRect& r : m_rects) {
        if (r.isEmpty())
            continue;
        top = std::min(top, std::max(0, r.top()));
        bottom = std::max(bottom, r.bottom());
        right = std::max(right, r.right());
    }
    if (bottom < top || right < 0)
        return;
    m_top = top / Cell;
    m_rows = bottom / Cell - m_top + 1;
    m_words = right / Cell / 64 + 1;
    m_cells.assign(size_t(m_rows) * size_t(m_words), 0);
    for (const QRect& r : m_rects) {
        if (r.isEmpty() || r.bottom() < 0 || r.right() < 0)
            continue;
        for (int row = std::max(0, r.top()) / Cell; row <= r.bottom() / Cell; ++row)
            setBits(m_cells.data() + size_t(row - m_top) * size_t(m_words), std::max(0, r.left()) / Cell,
                    r.right() / Cell);
    }
}

bool ItemStamps::takesRatio(qreal pixelRatio)
{
    return pixelRatio >= 1.0 && pixelRatio == std::round(pixelRatio);
}

qint64 ItemStamps::Stamp::bytes() const
{
    return qint64(sizeof(Stamp)) + qint64(rowStart.capacity() * sizeof(quint32)) + qint64(spans.capacity() * sizeof(Span))
        + qint64(argb.capacity() * sizeof(quint32)) + qint64(coverage.capacity())
        + qint64(cells.capacity() * sizeof(quint64));
}

void ItemStamps::clear()
{
    m_stamps.clear();
    m_bytes = 0;
}

void ItemStamps::drop(const QGraphicsItem* item)
{
    auto it = m_stamps.find(item);
    if (it == m_stamps.end())
        return;
    m_bytes -= it->bytes();
    m_stamps.erase(it);
}

ItemStamps::Found ItemStamps::stampFor(const QImage& layer, QGraphicsItem& item, const QTransform& viewTransform,
                                      QWidget* widget, QPainter::RenderHints hints, int& newStamps)
{
    Found found;
    const auto* graphic = dynamic_cast<const BaseGraphic*>(&item);
    const quint64 revision = graphic ? graphic->pixelsRevision() : 0;
    const qreal ratio = layer.devicePixelRatio();
    if (revision == 0 || !takesRatio(ratio) || layer.format() != QImage::Format_ARGB32_Premultiplied)
        return found;
    const qreal opacity = item.effectiveOpacity();
    if (opacity <= 0.0) {
        found.paintsNothing = true;
        return found;
    }
    const QTransform device = item.deviceTransform(viewTransform);

    auto it = m_stamps.find(&item);
    if (it == m_stamps.end() || it->revision != revision || it->device != device || it->opacity != opacity) {
        if (newStamps <= 0)
            return found;
        --newStamps;
        const int k = int(ratio);
        const QRect box = boxOf(layer, item, device);
        if (box.width() > 0xffff)
            return found;
        Stamp fresh;
        fresh.revision = revision;
        fresh.device = device;
        fresh.opacity = opacity;
        make(fresh, item, box, k, widget, hints);
        it = keep(item, std::move(fresh));
        found.made = true;
    }
    it->lastUse = ++m_clock;
    found.stamp = &*it;
    return found;
}

QRect ItemStamps::boxOf(const QImage& layer, const QGraphicsItem& item, const QTransform& device)
{
    // The bounding rectangle holds what the item paints; antialiasing may
    // reach into the pixel around it.
    const int k = int(layer.devicePixelRatio());
    return (device * QTransform::fromScale(k, k)).mapRect(item.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1)
        & layer.rect();
}

QHash<const QGraphicsItem*, ItemStamps::Stamp>::iterator ItemStamps::keep(const QGraphicsItem& item, Stamp&& stamp)
{
    auto it = m_stamps.find(&item);
    if (it != m_stamps.end()) {
        m_bytes -= it->bytes();
        *it = std::move(stamp);
    } else {
        it = m_stamps.insert(&item, std::move(stamp));
    }
    m_bytes += it->bytes();
    return it;
}

namespace {

// For pieces of one opaque colour: the pixel of the larger coverage.
inline quint32 larger(quint32 p, quint32 d)
{
    if (d == 0 || alphaOf(p) == 255)
        return p;
    if (p == d || alphaOf(d) == 255)
        return d;
    quint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= std::max((p >> shift) & 0xffu, (d >> shift) & 0xffu) << shift;
    return out;
}

} // namespace

bool ItemStamps::adopt(const QImage& layer, const QGraphicsItem& item, const QTransform& viewTransform,
                       const Pieces& pieces)
{
    const auto* graphic = dynamic_cast<const BaseGraphic*>(&item);
    const quint64 revision = graphic ? graphic->pixelsRevision() : 0;
    const qreal opacity = item.effectiveOpacity();
    if (revision == 0 || opacity <= 0.0 || !takesRatio(layer.devicePixelRatio())
        || layer.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    Stamp stamp;
    stamp.revision = revision;
    stamp.device = item.deviceTransform(viewTransform);
    stamp.opacity = opacity;
    const QRect box = boxOf(layer, item, stamp.device);
    // Runs and coordinates beyond what the sort below packs in its keys.
    if (box.width() > 0xffff || pieces.m_runs.size() >= (size_t(1) << 24) || layer.width() > (1 << 20)
        || layer.height() > (1 << 20))
        return false;
    if (place(stamp, box)) {
        // The runs row by row, left to right; runs that overlap or lie a
        // few pixels apart make one span, overlapping pixels keeping the
        // larger coverage.
        const std::vector<Pieces::Run>& runs = pieces.m_runs;
        // Sorted as one key each, row, column and index packed (the runs lie
        // in the layer), without a look at the runs per comparison.
        std::vector<quint64> keys(runs.size());
        for (size_t i = 0; i < runs.size(); ++i)
            keys[i] = quint64(quint32(runs[i].y)) << 44 | quint64(quint32(runs[i].x)) << 24 | quint64(i);
        std::sort(keys.begin(), keys.end());
        std::vector<quint32> order(runs.size());
        for (size_t i = 0; i < keys.size(); ++i)
            order[i] = quint32(keys[i] & 0xffffff);
        const int cellBit = stamp.cellWord * 64;
        Seen seen;
        int spanLeft = 0;
        int spanRight = 0; // exclusive
        int spanRow = -1;
        const auto endSpan = [&]() {
            if (spanRow < 0 || spanRight <= spanLeft)
                return;
            stamp.spans.push_back({quint16(spanLeft - box.left()), quint16(spanRight - spanLeft),
                                   quint32(stamp.argb.size() - size_t(spanRight - spanLeft))});
            setBits(stamp.cells.data() + size_t(spanRow / Cell - stamp.cellTop) * size_t(stamp.cellWords),
                    spanLeft / Cell - cellBit, (spanRight - 1) / Cell - cellBit);
            stamp.rowStart[size_t(spanRow - box.top()) + 1] = quint32(stamp.spans.size());
        };
        for (const quint32 index : order) {
            const Pieces::Run& run = runs[index];
            if (run.y < box.top() || run.y > box.bottom())
                continue;
            const int left = std::max(run.x, box.left());
            const int right = std::min(run.x + run.length, box.right() + 1);
            if (left >= right)
                continue;
            const quint32* p = pieces.m_pixels.data() + run.at + (left - run.x);
            if (run.y != spanRow || left > spanRight + SpanGap) {
                endSpan();
                spanRow = run.y;
                spanLeft = left;
                spanRight = left;
            }
            // Transparent pixels between, then the overlap, then the rest.
            for (; spanRight < left; ++spanRight)
                stamp.argb.push_back(0);
            const int overlapEnd = std::min(right, spanRight);
            quint32* kept = stamp.argb.data() + stamp.argb.size() - size_t(spanRight - left);
            for (int x = left; x < overlapEnd; ++x, ++p, ++kept)
                *kept = larger(*p, *kept);
            for (; spanRight < right; ++spanRight, ++p)
                stamp.argb.push_back(*p);
        }
        endSpan();
        for (const quint32 pixel : stamp.argb) {
            if (alphaOf(pixel) == 255) {
                seen.opaque = pixel;
                seen.foundOpaque = true;
                break;
            }
        }
        finish(stamp, seen);
    }
    keep(item, std::move(stamp))->lastUse = ++m_clock;
    if (m_bytes > m_budget)
        trim();
    return true;
}

template <typename Source>
void ItemStamps::layRows(const QRect& r, QImage& target, Pieces& pieces, Source pixel)
{
    pieces.m_rects.append(r);
    // The bits once: each scanLine() of a raster that is not const checks
    // whether it must detach.
    uchar* const targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    // Room for every pixel of the piece at once, growing as a vector grows,
    // so that the loop below writes without checks.
    std::vector<quint32>& kept = pieces.m_pixels;
    const size_t used = kept.size();
    const size_t room = used + size_t(r.width()) * size_t(r.height());
    if (kept.capacity() < room)
        kept.reserve(std::max(room, 2 * kept.capacity()));
    kept.resize(room);
    quint32* out = kept.data() + used;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* to = reinterpret_cast<quint32*>(targetBits + y * targetStride);
        int x = r.left();
        while (x <= r.right()) {
            quint32 p = pixel(x, y);
            if (!p) {
                ++x;
                continue;
            }
            const int start = x;
            const auto at = quint32(out - kept.data());
            for (; p; p = ++x <= r.right() ? pixel(x, y) : 0) {
                const quint32 a = alphaOf(p);
                to[x] = a == 255 ? p : p + byteMul(to[x], 255u - a);
                *out++ = p;
            }
            pieces.m_runs.push_back({start, y, x - start, at});
        }
    }
    kept.resize(size_t(out - kept.data()));
}

void ItemStamps::lay(QImage& piece, const QRect& rect, QImage& target, Pieces& pieces)
{
    const QRect r = rect & target.rect();
    if (r.isEmpty())
        return;
    uchar* const pieceBits = piece.bits();
    const qsizetype pieceStride = piece.bytesPerLine();
    layRows(r, target, pieces, [&](int x, int y) {
        // Taken and cleared: the piece is transparent again afterwards.
        auto& from = reinterpret_cast<quint32*>(pieceBits + (y - rect.top()) * pieceStride)[x - rect.left()];
        const quint32 p = from;
        from = 0;
        return p;
    });
}

void ItemStamps::lay(const quint8* coverage, const QRect& rect, quint32 colour, QImage& target, Pieces& pieces)
{
    if (rect.isEmpty())
        return;
    const int width = rect.width();
    layRows(rect, target, pieces, [&](int x, int y) {
        const quint32 a = coverage[size_t(y - rect.top()) * size_t(width) + size_t(x - rect.left())];
        return a == 255 ? colour : a ? byteMul(colour, a) : 0u;
    });
}

bool ItemStamps::stampAhead(const QImage& layer, QGraphicsItem& item, const QTransform& viewTransform, QWidget* widget,
                            QPainter::RenderHints hints)
{
    if (!hasRoom())
        return false;
    int one = 1;
    const bool made = stampFor(layer, item, viewTransform, widget, hints, one).made;
    if (m_bytes > m_budget)
        trim();
    return made;
}

bool ItemStamps::blend(QImage& layer, QGraphicsItem& item, const QTransform& viewTransform, QWidget* widget,
                       QPainter::RenderHints hints, const Area& area, int& newStamps)
{
    const Found found = stampFor(layer, item, viewTransform, widget, hints, newStamps);
    if (found.paintsNothing)
        return true;
    if (!found.stamp)
        return false;
    const Stamp& stamp = *found.stamp;
    const QRect& box = stamp.box;
    if (box.isEmpty())
        return true;
    // Only the cell rows where the stamp's cells meet the area's: most of
    // the items whose boxes reach an area drawn again (an erased stroke's
    // trail) hold no pixel there, and most of a stroke's box is empty.
    // Within such a row, the area's rectangles there: those of a band share
    // their rows and lie left to right; bands lie top to bottom, so their
    // bottoms only grow.
    const std::vector<QRect>& rects = area.rects();
    auto r = std::lower_bound(rects.cbegin(), rects.cend(), box.top(),
                              [](const QRect& rect, int top) { return rect.bottom() < top; });
    uchar* bits = nullptr;
    const qsizetype stride = layer.bytesPerLine();
    std::vector<std::pair<int, int>>& ranges = m_ranges;
    const int cellRows = int(stamp.cells.size()) / std::max(1, stamp.cellWords);
    for (int row = 0; row < cellRows && r != rects.cend(); ++row) {
        const int cellRow = stamp.cellTop + row;
        const quint64* cells = stamp.cells.data() + size_t(row) * size_t(stamp.cellWords);
        quint64 meets = 0;
        for (int w = 0; w < stamp.cellWords; ++w)
            meets |= cells[w] & area.cells(cellRow, stamp.cellWord + w);
        if (!meets)
            continue;
        const int rowTop = std::max(cellRow * Cell, box.top());
        const int rowBottom = std::min(cellRow * Cell + Cell - 1, box.bottom());
        while (r != rects.cend() && r->bottom() < rowTop)
            ++r;
        for (auto band = r; band != rects.cend() && band->top() <= rowBottom;) {
            const int top = band->top();
            const int bottom = band->bottom();
            ranges.clear();
            for (; band != rects.cend() && band->top() == top; ++band) {
                const int left = std::max(band->left(), box.left());
                const int right = std::min(band->right(), box.right());
                if (left <= right)
                    ranges.emplace_back(left, right + 1);
            }
            if (ranges.empty())
                continue;
            if (!bits)
                bits = layer.bits();
            blendRows(stamp, bits, stride, std::max(top, rowTop), std::min(bottom, rowBottom), ranges);
        }
    }
    if (m_bytes > m_budget)
        trim();
    return true;
}

void ItemStamps::make(Stamp& stamp, QGraphicsItem& item, const QRect& box, int scale, QWidget* widget,
                      QPainter::RenderHints hints)
{
    if (!place(stamp, box))
        return;
    const int width = box.width();
    const int bandRows = int(std::clamp<qint64>(ScratchPixels / width, 1, box.height()));
    if (m_scratch.width() < width || m_scratch.height() < bandRows)
        m_scratch = QImage(std::max(m_scratch.width(), width), std::max(m_scratch.height(), bandRows),
                           QImage::Format_ARGB32_Premultiplied);

    // Only where the item may paint (BaseGraphic::paintedParts, a pixel
    // wider) is cleared, painted and read: a stroke covers a small part of
    // its box. The rest of the raster is neither painted nor read.
    const QRect local(0, 0, width, box.height());
    QRegion where(local);
    if (const auto* graphic = dynamic_cast<const BaseGraphic*>(&item)) {
        const QTransform toStamp =
            stamp.device * QTransform::fromScale(scale, scale) * QTransform::fromTranslate(-box.left(), -box.top());
        QList<QRect> parts;
        for (const QRectF& part : graphic->paintedParts())
            parts.append(toStamp.mapRect(part).toAlignedRect().adjusted(-1, -1, 1, 1) & local);
        where = CanvasLayer::regionOf(parts);
    }
    Seen seen;
    for (int top = 0; top < box.height(); top += bandRows) {
        const int rows = std::min(bandRows, box.height() - top);
        const QRegion here = (where & QRect(0, top, width, rows)).translated(0, -top);
        if (here.isEmpty())
            continue;
        for (const QRect& r : here) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memset(m_scratch.scanLine(y) + size_t(r.left()) * 4, 0, size_t(r.width()) * 4);
        }
        {
            QPainter painter(&m_scratch);
            painter.setClipRegion(here);
            painter.setRenderHints(hints);
            // The layer's painter maps through device x scale; the stamp's
            // through the same, moved by whole pixels.
            const QTransform world = stamp.device * QTransform::fromScale(scale, scale)
                * QTransform::fromTranslate(-box.left(), -(box.top() + top));
            CanvasLayer::paintItemThrough(painter, &item, world, widget);
        }
        collect(stamp, m_scratch, QPoint(0, -top), top, here, seen);
    }
    finish(stamp, seen);
}

bool ItemStamps::place(Stamp& stamp, const QRect& box)
{
    stamp.box = box;
    stamp.rowStart.assign(size_t(std::max(0, box.height())) + 1, 0);
    if (box.isEmpty())
        return false;
    stamp.cellTop = box.top() / Cell;
    stamp.cellWord = box.left() / Cell / 64;
    stamp.cellWords = box.right() / Cell / 64 - stamp.cellWord + 1;
    stamp.cells.assign(size_t(box.bottom() / Cell - stamp.cellTop + 1) * size_t(stamp.cellWords), 0);
    return true;
}

void ItemStamps::collect(Stamp& stamp, const QImage& source, const QPoint& origin, int top, const QRegion& here,
                         Seen& seen)
{
    const QRect& box = stamp.box;
    const int cellBit = stamp.cellWord * 64;
    // Rows in order; in each, the region's ranges left to right.
    auto r = here.begin();
    while (r != here.end()) {
        const auto bandStart = r;
        const int bandTop = r->top();
        const int bandBottom = r->bottom();
        while (r != here.end() && r->top() == bandTop)
            ++r;
        for (int y = bandTop; y <= bandBottom; ++y) {
            const auto* row = reinterpret_cast<const quint32*>(source.constScanLine(origin.y() + top + y)) + origin.x();
            for (auto range = bandStart; range != r; ++range) {
                const int stop = range->right() + 1;
                int x = range->left();
                while (x < stop) {
                    while (x < stop && !row[x])
                        ++x;
                    if (x == stop)
                        break;
                    int end = x + 1;
                    for (int probe = end; probe < stop && probe - end < SpanGap; ++probe) {
                        if (row[probe])
                            end = probe + 1;
                    }
                    stamp.spans.push_back({quint16(x), quint16(end - x), quint32(stamp.argb.size())});
                    setBits(stamp.cells.data()
                                + size_t((box.top() + top + y) / Cell - stamp.cellTop) * size_t(stamp.cellWords),
                            (box.left() + x) / Cell - cellBit, (box.left() + end - 1) / Cell - cellBit);
                    for (int i = x; i < end; ++i) {
                        if (!seen.foundOpaque && alphaOf(row[i]) == 255) {
                            seen.opaque = row[i];
                            seen.foundOpaque = true;
                        }
                        stamp.argb.push_back(row[i]);
                    }
                    x = end;
                }
            }
            stamp.rowStart[size_t(top + y) + 1] = quint32(stamp.spans.size());
        }
    }
}

void ItemStamps::finish(Stamp& stamp, const Seen& seen)
{
    // Rows without spans start where the row before ends.
    for (size_t y = 1; y < stamp.rowStart.size(); ++y)
        stamp.rowStart[y] = std::max(stamp.rowStart[y], stamp.rowStart[y - 1]);
    // One opaque colour times a coverage: the coverage is enough.
    const quint32 opaque = seen.opaque;
    const bool oneColour = seen.foundOpaque && std::all_of(stamp.argb.cbegin(), stamp.argb.cend(), [opaque](quint32 p) {
        return p == byteMul(opaque, alphaOf(p));
    });
    if (oneColour) {
        stamp.colour = opaque;
        stamp.coverage.resize(stamp.argb.size());
        std::transform(stamp.argb.cbegin(), stamp.argb.cend(), stamp.coverage.begin(),
                       [](quint32 p) { return quint8(alphaOf(p)); });
        std::vector<quint32>().swap(stamp.argb);
    } else {
        stamp.argb.shrink_to_fit();
    }
    stamp.spans.shrink_to_fit();
}

void ItemStamps::blendRows(const Stamp& stamp, uchar* bits, qsizetype stride, int top, int bottom,
                           const std::vector<std::pair<int, int>>& ranges)
{
    // SourceOver of premultiplied pixels: d = s + d x (255 - alpha(s)) / 255,
    // where the spans of each row meet the ranges.
    const bool covers = !stamp.coverage.empty();
    const quint32 colour = stamp.colour;
    const int origin = stamp.box.left();
    for (int y = top; y <= bottom; ++y) {
        const int row = y - stamp.box.top();
        auto* dest = reinterpret_cast<quint32*>(bits + y * stride);
        quint32 s = stamp.rowStart[size_t(row)];
        const quint32 last = stamp.rowStart[size_t(row) + 1];
        size_t k = 0;
        while (s < last && k < ranges.size()) {
            const Span& span = stamp.spans[s];
            const int left = origin + span.x;
            const int right = left + int(span.len);
            const int from = std::max(left, ranges[k].first);
            const int to = std::min(right, ranges[k].second);
            if (from < to) {
                const quint32 at = span.at + quint32(from - left);
                if (covers)
                    coverageOver(dest + from, stamp.coverage.data() + at, to - from, colour);
                else
                    pixelsOver(dest + from, stamp.argb.data() + at, to - from);
            }
            if (right <= ranges[k].second)
                ++s;
            else
                ++k;
        }
    }
}

void ItemStamps::trim()
{
    // Least recently used first.
    std::vector<std::pair<quint64, const QGraphicsItem*>> byUse;
    byUse.reserve(size_t(m_stamps.size()));
    for (auto it = m_stamps.cbegin(); it != m_stamps.cend(); ++it)
        byUse.emplace_back(it->lastUse, it.key());
    std::sort(byUse.begin(), byUse.end());
    for (const auto& [use, item] : byUse) {
        if (m_bytes <= keptBytes())
            break;
        drop(item);
    }
}
