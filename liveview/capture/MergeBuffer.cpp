#include "MergeBuffer.h"

#include <QColorSpace>

#include <algorithm>
#include <cstring>

bool MergeBuffer::reusableFor(const QImage& picture, const QImage& frame) const
{
    // Only this object holds a detached picture, and nobody can take a new
    // reference to it but through this object, so writing into it is seen by
    // no one else. Frames with a colour table are converted by the merge and
    // never copied here.
    return !picture.isNull() && picture.isDetached() && picture.size() == frame.size()
        && picture.format() == frame.format() && picture.colorCount() == 0 && frame.colorCount() == 0 && picture.textKeys() == frame.textKeys();
}

QImage MergeBuffer::copyOf(const QImage& frame)
{
    if (frame.isNull())
        return QImage();
    for (QImage& candidate : kept) {
        if (!reusableFor(candidate, frame))
            continue;
        // Taken out, so that the copy has one holder and painting on it
        // does not detach it again.
        QImage target = std::move(candidate);
        candidate = QImage();
        if (target.bytesPerLine() == frame.bytesPerLine()) {
            std::memcpy(target.bits(), frame.constBits(), size_t(frame.sizeInBytes()));
        } else {
            // A camera buffer's rows may lie further apart than its pixels.
            const size_t row = (size_t(frame.width()) * size_t(frame.depth()) + 7) / 8;
            for (int y = 0; y < frame.height(); ++y)
                std::memcpy(target.scanLine(y), frame.constScanLine(y), row);
        }
        // What QImage::copy carries besides the pixels.
        target.setDotsPerMeterX(frame.dotsPerMeterX());
        target.setDotsPerMeterY(frame.dotsPerMeterY());
        target.setOffset(frame.offset());
        target.setDevicePixelRatio(frame.devicePixelRatio());
        target.setColorSpace(frame.colorSpace());
        for (const QString& key : frame.textKeys())
            target.setText(key, frame.text(key));
        return target;
    }
    return frame.copy();
}

void MergeBuffer::keep(const QImage& merged)
{
    if (merged.isNull())
        return;
    std::rotate(kept.begin(), kept.begin() + 1, kept.end());
    kept.back() = merged;
    // One free picture is enough for the next copy; more would only hold
    // memory nobody uses.
    bool spare = false;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (it->isNull() || !it->isDetached())
            continue;
        if (spare)
            *it = QImage();
        spare = true;
    }
}

void MergeBuffer::release()
{
    kept.fill(QImage());
}

int MergeBuffer::keptCount() const
{
    return int(std::count_if(kept.begin(), kept.end(), [](const QImage& p) { return !p.isNull(); }));
}
