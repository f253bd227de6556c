#include "MergeBuffer.h"

#include <QColorSpace>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

MergeBuffer::MergeBuffer()
{
    copiers.setMaxThreadCount(CopyThreads - 1);
}

MergeBuffer::~MergeBuffer() = default;

bool MergeBuffer::reusableFor(const QImage& picture, const QImage& frame) const
{
    // Only this object holds a detached picture, and nobody can take a new
    // reference to it but through this object, so writing into it is seen by
    // no one else. (Were it shared after all, QImage would copy it before the
    // first write: holders are safe either way, the check saves that copy.)
    return !picture.isNull() && picture.isDetached() && picture.size() == frame.size()
        && picture.format() == frame.format() && picture.colorCount() == 0 && picture.textKeys() == frame.textKeys();
}

namespace {
// One copy shared out in chunks of rows: whoever runs takes the next chunk,
// the caller too, so a helper the system has not scheduled yet delays
// nothing; a helper that starts after the last chunk finds none and stops.
struct ChunkedCopy
{
    std::function<void(int)> copyChunk;
    int chunks = 0;
    std::atomic_int next{0};
    QSemaphore done;

    void work()
    {
        for (int chunk = next.fetch_add(1); chunk < chunks; chunk = next.fetch_add(1)) {
            copyChunk(chunk);
            done.release();
        }
    }
};
}

void MergeBuffer::copyPixels(const QImage& frame, uchar* target, qsizetype targetBytesPerLine)
{
    const uchar* source = frame.constBits();
    const qsizetype sourceBytesPerLine = frame.bytesPerLine();
    const size_t row = (size_t(frame.width()) * size_t(frame.depth()) + 7) / 8;
    const auto copyRows = [=](int top, int bottom) {
        if (sourceBytesPerLine == targetBytesPerLine) {
            std::memcpy(target + top * targetBytesPerLine, source + top * sourceBytesPerLine,
                        size_t(bottom - top) * size_t(targetBytesPerLine));
            return;
        }
        // A camera buffer's rows may lie further apart than its pixels.
        for (int y = top; y < bottom; ++y)
            std::memcpy(target + y * targetBytesPerLine, source + y * sourceBytesPerLine, row);
    };
    const int height = frame.height();
    const int threads =
        frame.sizeInBytes() >= ParallelCopyBytes ? std::clamp(QThread::idealThreadCount(), 1, CopyThreads) : 1;
    if (threads == 1) {
        copyRows(0, height);
        return;
    }
    auto job = std::make_shared<ChunkedCopy>();
    job->chunks = std::min(height, threads * ChunksPerThread);
    job->copyChunk = [=, chunks = job->chunks](int chunk) {
        copyRows(height * chunk / chunks, height * (chunk + 1) / chunks);
    };
    for (int helper = 1; helper < threads; ++helper)
        copiers.start([job] { job->work(); });
    job->work();
    // Every chunk copied; helpers still starting hold the job, not the rows.
    job->done.acquire(job->chunks);
}

QImage MergeBuffer::copyOf(const QImage& frame)
{
    if (frame.isNull())
        return QImage();
    // Frames with a colour table are converted by the merge anyway.
    if (frame.colorCount() != 0)
        return frame.copy();
    QImage target;
    for (QImage& candidate : kept) {
        if (reusableFor(candidate, frame)) {
            // Taken out, so that the copy has one holder and painting on it
            // does not detach it again.
            target = std::move(candidate);
            candidate = QImage();
            break;
        }
    }
    if (target.isNull()) {
        target = QImage(frame.size(), frame.format());
        if (target.isNull())
            return QImage(); // no memory for it
    }
    // bits() once here: the copying threads must not detach the picture.
    copyPixels(frame, target.bits(), target.bytesPerLine());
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
