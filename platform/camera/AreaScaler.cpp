#include "AreaScaler.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Fixed point. Rows: the weights of a target row sum to 256, so the row
// pass's sums (value x 256) fit 16 bits. Columns: the weights sum to 65536
// (65535 where one pixel takes it all) and each product keeps its upper 16
// bits, so the column sums still fit 16 bits; only the final value is
// rounded. SSE2 (every x86-64) does eight channels at once; elsewhere the
// same arithmetic runs plainly and gives the same pictures. (AVX2 measured
// no faster: the passes wait on memory, not on arithmetic.)
//
// A target row is made in strips of StripPixels target pixels: the row pass
// sums only the source columns the strip reads, and the column pass uses
// them at once, while they are still in the first-level cache with the
// strip's weights. Done over the whole row, the sums of a wide frame (30 KB
// at 4K) and the weights pushed each other out of that cache, and the
// frame's rows were read only between column passes; in strips the reading
// goes on while the arithmetic runs. The sums are the same either way.
namespace {

constexpr int StripPixels = 128;

// The source pixels each target pixel of one side averages, in units of
// 1 / `one`: `taps` weights per target pixel from `start[i]` on, zeros
// where a pixel needs fewer.
struct Taps
{
    int taps = 0;
    std::vector<int> start;
    std::vector<quint32> weights;
};

// Target pixel i covers [i * from, (i + 1) * from) and source pixel j covers
// [j * to, (j + 1) * to) in units of 1 / to source pixel, so the overlaps
// are exact integers and the picture is neither shifted nor stretched by
// rounding: the centres of both grids line up as in any area scale.
Taps makeTaps(int from, int to, quint32 one)
{
    int taps = 1;
    for (int i = 0; i < to; ++i) {
        const qint64 lo = qint64(i) * from;
        taps = std::max(taps, int((lo + from - 1) / to - lo / to + 1));
    }
    Taps result;
    result.taps = taps;
    result.start.resize(static_cast<size_t>(to));
    result.weights.assign(static_cast<size_t>(to) * static_cast<size_t>(taps), 0);
    for (int i = 0; i < to; ++i) {
        const qint64 lo = qint64(i) * from;
        const qint64 hi = lo + from;
        const int first = int(lo / to);
        const int last = int((hi - 1) / to);
        // Every target pixel reads `taps` pixels; near the end that window
        // is moved back to stay inside the picture, with zero weights.
        const int start = std::min(first, from - taps);
        result.start[size_t(i)] = start;
        quint32* w = result.weights.data() + size_t(i) * size_t(taps);
        quint32 sum = 0;
        int largest = first;
        for (int j = first; j <= last; ++j) {
            const qint64 overlap = std::min(hi, qint64(j + 1) * to) - std::max(lo, qint64(j) * to);
            w[j - start] = quint32((overlap * one + from / 2) / from);
            sum += w[j - start];
            if (w[j - start] > w[largest - start])
                largest = j;
        }
        w[largest - start] += one - sum;
    }
    return result;
}

// acc[x] = sum over the taps of weight x rows[k][x]; at most 255 x 256.
// `Taps` fixes the count for the common cases so that the weights stay in
// registers; 0 reads it from `taps`.
template <int Taps>
void blendRows(const uchar* const* rows, const quint16* weights, int taps, int count, quint16* __restrict acc)
{
    const int n = Taps > 0 ? Taps : taps;
    int x = 0;
#if defined(__SSE2__)
    constexpr int Held = Taps > 0 ? Taps : 1;
    __m128i held[Held];
    for (int k = 0; k < Held; ++k)
        held[k] = _mm_set1_epi16(short(weights[k]));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 16 <= count; x += 16) {
        __m128i lo = zero;
        __m128i hi = zero;
        for (int k = 0; k < n; ++k) {
            const __m128i weight = Taps > 0 ? held[k] : _mm_set1_epi16(short(weights[k]));
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + x));
            lo = _mm_add_epi16(lo, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), weight));
            hi = _mm_add_epi16(hi, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), weight));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + x), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + x + 8), hi);
    }
#endif
    for (; x < count; ++x) {
        quint32 sum = 0;
        for (int k = 0; k < n; ++k)
            sum += quint32(rows[k][x]) * weights[k];
        acc[x] = quint16(sum);
    }
}

using RowBlender = void (*)(const uchar* const*, const quint16*, int, int, quint16*);

RowBlender rowBlender(int taps)
{
    switch (taps) {
    case 1: return blendRows<1>;
    case 2: return blendRows<2>;
    case 3: return blendRows<3>;
    default: return blendRows<0>;
    }
}

// One target row from the row pass's sums. `weights` holds, for each
// target pixel, `pairs` x 2 taps of four equal channel weights, so that one
// 16-byte load takes two neighbouring source pixels and their weights.
// `Pairs` fixes the count for the common cases; 0 reads it from `pairs`.
template <int Pairs>
void blendColumns(const quint16* acc, const int* start, const quint16* weights, int pairs, int count,
                  uchar* __restrict out)
{
    const int n = Pairs > 0 ? Pairs : pairs;
    int i = 0;
#if defined(__SSE2__)
    const __m128i half = _mm_set1_epi16(128);
    // Both halves of the result hold one pixel's partial sums.
    auto partial = [&](int t) {
        const quint16* p = acc + 4 * start[t];
        const quint16* w = weights + size_t(t) * size_t(n) * 8;
        __m128i sum = _mm_mulhi_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(w)));
        for (int m = 1; m < n; ++m)
            sum = _mm_add_epi16(sum, _mm_mulhi_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8 * m)),
                                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 8 * m))));
        return sum;
    };
    // Four pixels a store where there are four.
    for (; i + 4 <= count; i += 4) {
        const __m128i a = partial(i);
        const __m128i b = partial(i + 1);
        const __m128i c = partial(i + 2);
        const __m128i d = partial(i + 3);
        __m128i ab = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
        __m128i cd = _mm_add_epi16(_mm_unpacklo_epi64(c, d), _mm_unpackhi_epi64(c, d));
        ab = _mm_srli_epi16(_mm_add_epi16(ab, half), 8);
        cd = _mm_srli_epi16(_mm_add_epi16(cd, half), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_packus_epi16(ab, cd));
    }
    for (; i + 2 <= count; i += 2) {
        const __m128i a = partial(i);
        const __m128i b = partial(i + 1);
        __m128i two = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
        two = _mm_srli_epi16(_mm_add_epi16(two, half), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * i), _mm_packus_epi16(two, two));
    }
#endif
    for (; i < count; ++i) {
        const quint16* p = acc + 4 * start[i];
        const quint16* w = weights + size_t(i) * size_t(n) * 8;
        for (int c = 0; c < 4; ++c) {
            quint32 sum = 0;
            for (int k = 0; k < 2 * n; ++k)
                sum += (quint32(p[4 * k + c]) * w[4 * k + c]) >> 16;
            out[4 * i + c] = uchar((sum + 128) >> 8);
        }
    }
}

using ColumnBlender = void (*)(const quint16*, const int*, const quint16*, int, int, uchar*);

ColumnBlender columnBlender(int pairs)
{
    switch (pairs) {
    case 1: return blendColumns<1>;
    case 2: return blendColumns<2>;
    default: return blendColumns<0>;
    }
}

// Halving both sides, each of the two source rows weighs 128 and each of the
// two columns 32768, so the general passes give exactly (a + b + c + d + 2)
// >> 2 of each channel's four source values: (a + b) x 128 x 32768 >> 16 is
// (a + b) x 64, and (s x 64 + 128) >> 8 is (s + 2) >> 2. Done so directly,
// each source row is read once and no sums are kept in between.
void halve(const QImage& source, QImage& out)
{
    const int width = out.width();
    for (int y = 0; y < out.height(); ++y) {
        const uchar* a = source.constScanLine(2 * y);
        const uchar* b = source.constScanLine(2 * y + 1);
        uchar* line = out.scanLine(y);
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i two = _mm_set1_epi16(2);
        // Four target pixels from eight source pixels of each row.
        auto pairSums = [&](int at) {
            const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
            const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
            const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero));
            const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero));
            // lo holds source pixels 0 and 1, hi 2 and 3: add each pair.
            const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(lo, hi), _mm_unpackhi_epi64(lo, hi));
            return _mm_srli_epi16(_mm_add_epi16(sum, two), 2);
        };
        for (; i + 4 <= width; i += 4) {
            const __m128i first = pairSums(8 * i);
            const __m128i second = pairSums(8 * i + 16);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + 4 * i), _mm_packus_epi16(first, second));
        }
#endif
        for (; i < width; ++i)
            for (int c = 0; c < 4; ++c)
                line[4 * i + c] = uchar((a[8 * i + c] + a[8 * i + 4 + c] + b[8 * i + c] + b[8 * i + 4 + c] + 2) >> 2);
    }
}


// Two thirds of both sides (1080p in a 720p view): for any such pair of
// sizes the tables hold the same weights, 171 and 85 of 256 for the two
// rows of a target row (in turn 171, 85 and 85, 171) and 43691 and 21845
// of 65536 for its two columns (in turn), with no rounding correction. So
// three source rows make two target rows with those weights in registers,
// the same arithmetic as the general passes without their sums and weight
// tables in memory.
constexpr quint16 RowMajor = 171;
constexpr quint16 RowMinor = 85;
constexpr quint16 ColumnMajor = 43691;
constexpr quint16 ColumnMinor = 21845;

#if defined(__SSE2__)
// The pixel of `x`'s upper half and the one of `y`'s lower half.
inline __m128i straddle(__m128i x, __m128i y)
{
    return _mm_castpd_si128(_mm_shuffle_pd(_mm_castsi128_pd(x), _mm_castsi128_pd(y), 1));
}

// Two target pixels from the partial sums of each (as in blendColumns).
inline __m128i finish(__m128i a, __m128i b)
{
    const __m128i two = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
    return _mm_srli_epi16(_mm_add_epi16(two, _mm_set1_epi16(128)), 8);
}
#endif

void twoThirds(const QImage& source, QImage& out)
{
    const int width = out.width();
    for (int y = 0; y < out.height(); ++y) {
        // Target rows 2k and 2k + 1 read source rows 3k, 3k + 1 and 3k + 1, 3k + 2.
        const int odd = y & 1;
        const uchar* top = source.constScanLine(3 * (y / 2) + odd);
        const uchar* bottom = source.constScanLine(3 * (y / 2) + odd + 1);
        const quint32 topWeight = odd ? RowMinor : RowMajor;
        const quint32 bottomWeight = odd ? RowMajor : RowMinor;
        uchar* line = out.scanLine(y);
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i wTop = _mm_set1_epi16(short(topWeight));
        const __m128i wBottom = _mm_set1_epi16(short(bottomWeight));
        const __m128i majorFirst = _mm_set_epi16(ColumnMinor, ColumnMinor, ColumnMinor, ColumnMinor, short(ColumnMajor),
                                                 short(ColumnMajor), short(ColumnMajor), short(ColumnMajor));
        const __m128i minorFirst = _mm_set_epi16(short(ColumnMajor), short(ColumnMajor), short(ColumnMajor),
                                                 short(ColumnMajor), ColumnMinor, ColumnMinor, ColumnMinor, ColumnMinor);
        // Eight target pixels from twelve source pixels: the row sums of
        // two source pixels a register, then target pixel 2j from source
        // pixels 3j, 3j + 1 and 2j + 1 from 3j + 1, 3j + 2.
        for (; i + 8 <= width; i += 8) {
            __m128i sums[6];
            const int at = 6 * i;
            for (int k = 0; k < 3; ++k) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + at + 16 * k));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + at + 16 * k));
                sums[2 * k] = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), wTop),
                                            _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), wBottom));
                sums[2 * k + 1] = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), wTop),
                                                _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), wBottom));
            }
            const __m128i t0 = _mm_mulhi_epu16(sums[0], majorFirst);
            const __m128i t1 = _mm_mulhi_epu16(straddle(sums[0], sums[1]), minorFirst);
            const __m128i t2 = _mm_mulhi_epu16(straddle(sums[1], sums[2]), majorFirst);
            const __m128i t3 = _mm_mulhi_epu16(sums[2], minorFirst);
            const __m128i t4 = _mm_mulhi_epu16(sums[3], majorFirst);
            const __m128i t5 = _mm_mulhi_epu16(straddle(sums[3], sums[4]), minorFirst);
            const __m128i t6 = _mm_mulhi_epu16(straddle(sums[4], sums[5]), majorFirst);
            const __m128i t7 = _mm_mulhi_epu16(sums[5], minorFirst);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + 4 * i), _mm_packus_epi16(finish(t0, t1), finish(t2, t3)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + 4 * i + 16),
                             _mm_packus_epi16(finish(t4, t5), finish(t6, t7)));
        }
#endif
        for (; i < width; ++i) {
            const int from = 3 * (i / 2) + (i & 1);
            const quint32 left = (i & 1) ? ColumnMinor : ColumnMajor;
            const quint32 right = (i & 1) ? ColumnMajor : ColumnMinor;
            for (int c = 0; c < 4; ++c) {
                const quint32 p = quint16(top[4 * from + c] * topWeight + bottom[4 * from + c] * bottomWeight);
                const quint32 q = quint16(top[4 * from + 4 + c] * topWeight + bottom[4 * from + 4 + c] * bottomWeight);
                line[4 * i + c] = uchar((((p * left) >> 16) + ((q * right) >> 16) + 128) >> 8);
            }
        }
    }
}

} // namespace

bool AreaScaler::serves(const QSize& from, const QSize& to)
{
    return !to.isEmpty() && !from.isEmpty() && to.width() <= from.width() && to.height() <= from.height()
        && to != from && from.width() <= qint64(to.width()) * MaxRatio
        && from.height() <= qint64(to.height()) * MaxRatio;
}

QImage AreaScaler::scaled(const QImage& image, const QSize& size)
{
    return AreaScaler(image.size(), size).scaled(image);
}

AreaScaler::AreaScaler(const QSize& from, const QSize& to)
    : m_from(from)
    , m_to(to)
{
    if (!serves(from, to))
        return;
    const Taps down = makeTaps(from.height(), to.height(), 256);
    m_rowFirst.reserve(size_t(to.height()) + 1);
    for (int y = 0; y < to.height(); ++y) {
        m_rowFirst.push_back(int(m_rowIndex.size()));
        for (int k = 0; k < down.taps; ++k) {
            const quint32 w = down.weights[size_t(y) * size_t(down.taps) + size_t(k)];
            if (w == 0)
                continue;
            m_rowIndex.push_back(down.start[size_t(y)] + k);
            m_rowWeight.push_back(quint16(w));
        }
    }
    m_rowFirst.push_back(int(m_rowIndex.size()));

    const Taps across = makeTaps(from.width(), to.width(), 65536);
    m_columnPairs = (across.taps + 1) / 2;
    m_columnWeight.assign(size_t(to.width()) * size_t(m_columnPairs) * 8, 0);
    for (int i = 0; i < to.width(); ++i)
        for (int k = 0; k < across.taps; ++k)
            for (int c = 0; c < 4; ++c)
                m_columnWeight[(size_t(i) * size_t(m_columnPairs) * 2 + size_t(k)) * 4 + size_t(c)]
                    = quint16(std::min<quint32>(across.weights[size_t(i) * size_t(across.taps) + size_t(k)], 65535));
    m_columnStart = across.start;
}

QImage AreaScaler::scaled(const QImage& image, QImage reuse) const
{
    if (!isValid() || image.size() != m_from)
        return QImage();
    // Both kept formats are four bytes a pixel whose channels average alike
    // (alpha is 255 in RGB32 and weights the others in premultiplied ARGB).
    const QImage source = image.format() == QImage::Format_RGB32
            || image.format() == QImage::Format_ARGB32_Premultiplied
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out = std::move(reuse);
    if (out.size() != m_to || out.format() != source.format() || !out.isDetached())
        out = QImage(m_to, source.format());
    if (out.isNull())
        return QImage(); // out of memory
    if (m_from.width() == 2 * m_to.width() && m_from.height() == 2 * m_to.height()) {
        halve(source, out);
        return out;
    }
    if (2 * m_from.width() == 3 * m_to.width() && 2 * m_from.height() == 3 * m_to.height()) {
        twoThirds(source, out);
        return out;
    }

    // One pixel more than the source so that an odd number of taps can read
    // its pair's second half (weighted zero).
    const int values = m_from.width() * 4;
    std::vector<quint16> acc(static_cast<size_t>(values + 8), 0);
    const ColumnBlender blendColumns = columnBlender(m_columnPairs);
    const size_t weightsPerPixel = size_t(m_columnPairs) * 8;
    std::vector<const uchar*> rows;
    std::vector<const uchar*> stripRows;
    for (int y = 0; y < m_to.height(); ++y) {
        const int first = m_rowFirst[size_t(y)];
        const int taps = m_rowFirst[size_t(y) + 1] - first;
        rows.clear();
        for (int k = 0; k < taps; ++k)
            rows.push_back(source.constScanLine(m_rowIndex[size_t(first + k)]));
        stripRows.resize(rows.size());
        const RowBlender blendRows = rowBlender(taps);
        uchar* line = out.scanLine(y);
        for (int i = 0; i < m_to.width(); i += StripPixels) {
            const int end = std::min(i + StripPixels, m_to.width());
            // The values the strip's pixels read: from its first pixel's
            // first tap to its last pixel's last (that may lie past the
            // source, where the sums stay zero).
            const int lo = 4 * m_columnStart[size_t(i)];
            const int hi = std::min(values, 4 * (m_columnStart[size_t(end - 1)] + 2 * m_columnPairs));
            for (size_t k = 0; k < rows.size(); ++k)
                stripRows[k] = rows[k] + lo;
            blendRows(stripRows.data(), m_rowWeight.data() + first, taps, hi - lo, acc.data() + lo);
            blendColumns(acc.data(), m_columnStart.data() + i, m_columnWeight.data() + size_t(i) * weightsPerPixel,
                         m_columnPairs, end - i, line + 4 * i);
        }
    }
    return out;
}
