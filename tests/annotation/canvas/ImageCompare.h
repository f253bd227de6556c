#pragma once
// Picture comparison with a tolerance for antialiasing only: a pixel of one
// picture may differ from the other's pixel at the same place, but it must lie
// within the range of colours of the other picture's 3x3 neighbourhood (plus
// a rounding slack). An edge pixel whose coverage moved a little passes; a
// missing, doubled or shifted stroke, a wrong colour or an alpha blended twice
// does not.

#include <QImage>
#include <QString>

#include <algorithm>

namespace ImageCompare {

struct Result
{
    bool equal = true;
    int differing = 0; // pixels that differ by more than the slack at all
    QString firstFault;
};

inline Result withinAntialiasing(const QImage& actualIn, const QImage& expectedIn, int slack = 3)
{
    Result result;
    const QImage actual = actualIn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = expectedIn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (actual.size() != expected.size()) {
        result.equal = false;
        result.firstFault = QStringLiteral("sizes differ");
        return result;
    }
    const auto channel = [](QRgb p, int c) { return int((p >> (8 * c)) & 0xff); };
    // One direction: every pixel of `a` within the neighbourhood range of `b`.
    const auto check = [&](const QImage& a, const QImage& b, const char* name) {
        for (int y = 0; y < a.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* same = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                if (row[x] == same[x])
                    continue;
                bool close = true;
                for (int c = 0; c < 4 && close; ++c)
                    close = std::abs(channel(row[x], c) - channel(same[x], c)) <= slack;
                if (close)
                    continue;
                ++result.differing;
                bool inRange = true;
                for (int c = 0; c < 4 && inRange; ++c) {
                    int lo = 255;
                    int hi = 0;
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int yy = y + dy;
                        if (yy < 0 || yy >= b.height())
                            continue;
                        const auto* near = reinterpret_cast<const QRgb*>(b.constScanLine(yy));
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int xx = x + dx;
                            if (xx < 0 || xx >= b.width())
                                continue;
                            lo = std::min(lo, channel(near[xx], c));
                            hi = std::max(hi, channel(near[xx], c));
                        }
                    }
                    const int v = channel(row[x], c);
                    inRange = v >= lo - slack && v <= hi + slack;
                }
                if (!inRange && result.equal) {
                    result.equal = false;
                    result.firstFault = QStringLiteral("%1 pixel (%2, %3) is %4, the other has %5")
                                            .arg(QLatin1String(name))
                                            .arg(x)
                                            .arg(y)
                                            .arg(row[x], 8, 16, QLatin1Char('0'))
                                            .arg(same[x], 8, 16, QLatin1Char('0'));
                }
            }
        }
    };
    check(actual, expected, "actual");
    check(expected, actual, "expected");
    return result;
}

} // namespace ImageCompare
