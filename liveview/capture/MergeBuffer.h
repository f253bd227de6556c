#pragma once
// The picture a merge paints on: a copy of the captured frame, which the
// camera and the view still share. At 4K a copy is 33 MB, and where the
// allocator hands out fresh memory for it, touching that memory for the first
// time (page faults) costs more than copying the pixels. So the last merged
// pictures are kept, and the next frame is copied into the memory of one that
// nothing else holds any more.
//
// The newest merged pictures are usually still held (the stage's last merge,
// the clipboard, a recorder's last frame) while older ones have been let go,
// so up to three are kept: repeated captures alternate between two buffers,
// and captures mixed with other merges (print, recording) between three.
// keep() leaves at most one kept picture that nothing else holds; the
// pictures whose holders let go after it (the clipboard taking the next
// capture) add to that until the next merge uses one, or until all are let go
// after a while without merges (see LiveStageFeatures). A copy does not drop
// the other free ones: with other merges between captures they are what the
// next capture reuses.
//
// One thread copies a 4K frame at a fraction of what the memory can move, so
// large frames are copied in chunks of rows on a few threads. The calling
// thread copies chunks as well and never waits for a helper that has not
// started: on a busy machine it does the whole copy itself, as before.

#include <QImage>
#include <QThreadPool>

#include <array>

class MergeBuffer
{
public:
    // Frames of this size or more are copied on up to CopyThreads threads
    // (no more than the machine has cores): the calling thread and the
    // buffer's own, ChunksPerThread chunks of rows each.
    static constexpr qsizetype ParallelCopyBytes = qsizetype(4) << 20;
    static constexpr int CopyThreads = 4;
    static constexpr int ChunksPerThread = 4;

    MergeBuffer();
    ~MergeBuffer();
    MergeBuffer(const MergeBuffer&) = delete;
    MergeBuffer& operator=(const MergeBuffer&) = delete;

    // A copy of `frame` that shares its pixels with no other picture, so that
    // painting on it never detaches. It is made in the memory of a kept
    // picture that nothing else holds (QImage::isDetached) and whose size,
    // format and text keys are the frame's; otherwise it is a fresh copy.
    // Pixels, dots per metre, offset, device pixel ratio, colour space and
    // texts are the frame's either way. A null frame gives a null picture.
    QImage copyOf(const QImage& frame);

    // Keeps `merged` for a later copyOf; the oldest kept picture is let go,
    // and so is any kept picture but the newest that nothing else holds.
    // `merged` must be a picture that copyOf made (the merge may have painted
    // on it or converted it): only memory the capture allocated is reused.
    void keep(const QImage& merged);

    // Lets every kept picture go.
    void release();
    int keptCount() const;

private:
    bool reusableFor(const QImage& picture, const QImage& frame) const;
    void copyPixels(const QImage& frame, uchar* target, qsizetype targetBytesPerLine);

    std::array<QImage, 3> kept; // oldest first
    QThreadPool copiers;
};
