#pragma once
// The process-wide cache of thumbnails for the files and folders the media
// library shows. Views ask whether a thumbnail is ready, take it, or queue a
// request; the generators make it in the background (a pool of worker
// threads) and the cache keeps it in memory (the ~300 most recently used)
// and as a file in a per-run folder, and says so with thumbnailCreated or
// thumbnailCreateFailed. Both signals are emitted in the GUI thread and carry
// the path as it was asked for: paths are exact keys, so "A.jpg" and "a.jpg"
// get two thumbnails.
//
// Kinds are the type bits of MEFileKinds: 1 folder, 2 video, 4 image,
// 8 drive, 0x10000000 other.

#include <QImage>
#include <QObject>
#include <QSize>

class METhumbnailManagerPrivate;

class METhumbnailManager : public QObject
{
    Q_OBJECT
public:
    // The box image thumbnails are fitted into.
    static const QSize ThumbnailSize;
    // The box video frames are fitted into.
    static const QSize VideoThumbnailSize;

    // The one instance, made on first use (from the GUI thread).
    static METhumbnailManager* acquireInst();

    // The thumbnail; made at once in the calling thread when it is not in
    // memory (images and videos only). Null when none can be made. No signal.
    QImage getThumbnail(const QString& path, unsigned int kind);
    // A copy of the stand-in picture of a kind; null for other codes.
    QImage getDefaultThumbnail(unsigned int kind);
    bool hasThumbnail(const QString& path);
    // Asks for the thumbnail in the background; nothing when the path's
    // thumbnail is in memory or was asked for directly already.
    void queueThumbnailRequest(const QString& path, unsigned int kind);
    // Cancels background work still waiting for the path.
    void removeThumbnailRequest(const QString& path, unsigned int kind);
    // Cancels waiting work and forgets the thumbnail (memory and file); work
    // already running for the path is dropped when it ends.
    void removeThumbnail(const QString& path, unsigned int kind);
    void clearThumbnailRequestQueue();

    // The folder the thumbnail files go to.
    QString cacheFolder() const;
    // Requests waiting or running (tests, benchmarks).
    int pendingRequests() const;

signals:
    void thumbnailCreated(QString path);
    void thumbnailCreateFailed(QString path);

private:
    METhumbnailManager();
    ~METhumbnailManager() override;

    METhumbnailManagerPrivate* d;
    friend class METhumbnailManagerPrivate;
};
