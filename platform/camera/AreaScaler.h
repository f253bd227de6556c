#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// Area-average downscaling of camera frames: each target pixel is the mean
// of the source area it covers, so thin strokes and small print fade into
// grey in proportion to their area instead of flickering in and out as
// sampling filters make them do. It is built for a frame a thirtieth of a
// second: the weights are worked out once per pair of sizes, then one pass
// over the rows and one over the columns in fixed point, vectorised (a
// frame halved or taken to two thirds both ways, such as 4K in a 1080p view
// or 1080p in a 720p one, in one pass with the same result).
class AreaScaler
{
public:
    // How far one side may shrink: beyond it the fixed-point weights get too
    // coarse, and no live view is that much smaller than its camera.
    static constexpr int MaxRatio = 32;

    // True when `to` is a downscale of `from` that the scaler serves: both
    // sides positive, neither grows, at least one shrinks, none by more than
    // MaxRatio.
    static bool serves(const QSize& from, const QSize& to);
    // `image` at `size` (see scaled() below); null when not served.
    static QImage scaled(const QImage& image, const QSize& size);

    // A scaler from `from` to `to`; it does nothing unless serves() holds.
    AreaScaler(const QSize& from, const QSize& to);
    QSize from() const { return m_from; }
    QSize to() const { return m_to; }
    bool isValid() const { return !m_columnStart.empty(); }

    // `image` (of size from()) at to(), stretched (no aspect kept), averaged
    // on each side. Format_RGB32 and Format_ARGB32_Premultiplied keep their
    // format; anything else is converted to Format_ARGB32_Premultiplied
    // first. `reuse` is written over when it is a picture of that size and
    // format that nothing else shares; a new one is made otherwise. A null
    // image when the size is not from() or the scaler is not valid.
    QImage scaled(const QImage& image, QImage reuse = QImage()) const;

private:
    QSize m_from;
    QSize m_to;
    // Rows: for target row y, the source rows m_rowIndex[m_rowFirst[y] ..
    // m_rowFirst[y + 1]) with their weights (sum 256).
    std::vector<int> m_rowFirst;
    std::vector<int> m_rowIndex;
    std::vector<quint16> m_rowWeight;
    // Columns: for target pixel i, m_columnPairs x 2 source pixels from
    // m_columnStart[i] on, each weight (sum 65536) repeated for the four
    // channels.
    int m_columnPairs = 0;
    std::vector<int> m_columnStart;
    std::vector<quint16> m_columnWeight;
};
