/*
 * Turns a raw frame into the finished picture in a fixed order: zoom, straightening, quarter turn,
 * mirror, then one colour pass. The geometry steps each build a new image, while the colour pass
 * rewrites pixels in place through one lookup table per channel. Steps whose setting is neutral
 * are skipped, and nothing is kept between calls.
 */
#include "FrameProcessor.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

// The exact comparisons work because neutral settings are computed to exactly 1.0, not merely
// close to it.
bool ProcessingState::needsColourPass() const
{
    return brightnessOffset != 0 || contrast != 1.0 || redGain != 1.0 || blueGain != 1.0
        || exposureGain != 1.0 || colorEffect != 1 || textMode;
}

namespace {

using Lut = std::array<quint8, 256>;

Lut makeLut(double gain, const ProcessingState& s)
{
    Lut lut{};
    const double contrast = s.textMode ? s.contrast * 1.4 : s.contrast;
    for (int i = 0; i < 256; ++i) {
        // Gains come before contrast, which pivots on 128. In text mode with the other settings
        // neutral, 200 becomes (200 - 128) * 1.4 + 128 = 228.8, stored as 229.
        double v = i * gain * s.exposureGain;
        v = (v - 128.0) * contrast + 128.0 + s.brightnessOffset;
        lut[i] = quint8(std::clamp(int(std::lround(v)), 0, 255));
    }
    return lut;
}

void colourPass(QImage& img, const ProcessingState& s)
{
    const Lut red = makeLut(s.redGain, s);
    const Lut green = makeLut(1.0, s);
    const Lut blue = makeLut(s.blueGain, s);
    const bool grey = s.textMode || s.colorEffect == 4;
    const bool negative = s.colorEffect == 2;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            int r = red[qRed(p)];
            int g = green[qGreen(p)];
            int b = blue[qBlue(p)];
            if (grey) {
                // The weights add up to 32, so the shift by 5 keeps white at 255.
                const int l = (r * 11 + g * 16 + b * 5) >> 5;
                r = g = b = l;
            }
            if (negative) {
                r = 255 - r;
                g = 255 - g;
                b = 255 - b;
            }
            line[x] = qRgb(r, g, b);
        }
    }
}

QImage zoomed(const QImage& img, double zoom)
{
    // At zoom 2, a 1920x1080 frame is cropped to 960x540 from (480, 270).
    const int w = std::max(1, int(img.width() / zoom));
    const int h = std::max(1, int(img.height() / zoom));
    const QImage crop = img.copy((img.width() - w) / 2, (img.height() - h) / 2, w, h);
    return crop.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage deskewed(const QImage& img, int degrees)
{
    // The size stays the same, so turned corners are cut off and the uncovered areas remain black.
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(img.width() / 2.0, img.height() / 2.0);
    p.rotate(degrees);
    p.translate(-img.width() / 2.0, -img.height() / 2.0);
    p.drawImage(0, 0, img);
    return out;
}

} // namespace

QImage FrameProcessor::process(const QImage& frame, const ProcessingState& s)
{
    QImage img = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    if (img.isNull())
        return img;
    if (s.zoom > 1.0)
        img = zoomed(img, s.zoom);
    if (s.deskewDegrees != 0)
        img = deskewed(img, s.deskewDegrees);
    if (s.rotation != 0) {
        img = img.transformed(QTransform().rotate(s.rotation));
        // colourPass reads each line as QRgb, so the format must hold.
        if (img.format() != QImage::Format_RGB32)
            img = img.convertToFormat(QImage::Format_RGB32);
    }
    // The mirror works on the picture as it is seen, after the turn.
    if (s.mirrored)
        img = img.mirrored(true, false);
    if (s.needsColourPass()) {
        // Until now the image may share its pixels with the caller's frame, which must not be
        // altered.
        img.detach();
        colourPass(img, s);
    }
    return img;
}
