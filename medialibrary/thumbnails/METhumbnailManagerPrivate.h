#pragma once
// The cache's tables and the operations its generators call, from their
// worker threads and from the GUI thread. One lock guards the tables; it is
// never held while a generator runs or a signal is emitted.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QStringList>

class METhumbnailGenerator;
class METhumbnailManager;

class METhumbnailManagerPrivate
{
public:
    // Recent paths beyond this make the least recently used leave memory.
    static constexpr int RecentLimit = 301;
    static constexpr int EvictedAtOnce = 10;

    explicit METhumbnailManagerPrivate(METhumbnailManager* owner);
    ~METhumbnailManagerPrivate();

    bool hasExistThumbnail(const QString& path, QString& file);
    void uploadThumbnailPath(const QString& path, const QString& file);
    void uploadLoadedThumbnail(const QString& path, const QImage& image);
    // Records a finished thumbnail unless the path changed since `epoch`
    // (then answers false and the caller discards its result).
    bool storeThumbnail(const QString& path, quint64 epoch, const QString& file, const QImage& image);
    // The number of times the path's thumbnail was forgotten.
    quint64 epochOf(const QString& path);
    // Both emit in the GUI thread (posted from workers).
    void emitThumbnailCreated(const QString& path);
    void emitThumbnailCreatedFailed(const QString& path);

    QString cacheFolder() const { return m_cacheFolder; }
    QImage defaultThumbnail(unsigned int kind);

    // Under the cache lock: the path moves to the end of the recent list.
    void touchLocked(const QString& path);

    METhumbnailManager* owner;
    METhumbnailGenerator* generator = nullptr;
    QMutex lock;
    QHash<QString, QImage> loaded;
    QHash<QString, QString> files;
    QHash<unsigned int, QImage> defaults;
    QStringList recent;
    QHash<QString, quint64> epochs;

private:
    void createThumbnailFolder();
    static void removeFolder(const QString& folder);
    void loadDefaultThumbnails();

    QString m_cacheFolder;
};
