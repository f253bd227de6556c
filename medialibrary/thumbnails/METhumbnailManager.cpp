/*
 * Keeps thumbnails in memory and on disk by exact path and tells the views when background work
 * has ended. The manager answers from the tables of its private part or passes the request to the
 * generator, whose threads write results back through storeThumbnail. One non-recursive lock
 * guards the tables, so it is released before each call into the generator. The recent list orders
 * paths for eviction and also marks those being made directly, while a per-path epoch lets results
 * begun before a removal be refused.
 */
#include "METhumbnailManager.h"

#include "MEFileKinds.h"
#include "METhumbnailGenerator.h"
#include "METhumbnailManagerPrivate.h"
#include "MediaLibraryResources.h"
#include "SuitePaths.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>

const QSize METhumbnailManager::ThumbnailSize(90, 50);
const QSize METhumbnailManager::VideoThumbnailSize(320, 240);

// --- private part -------------------------------------------------------------------

METhumbnailManagerPrivate::METhumbnailManagerPrivate(METhumbnailManager* owner)
    : owner(owner)
{
    createThumbnailFolder();
    loadDefaultThumbnails();
    generator = new METhumbnailGenerator(this);
}

METhumbnailManagerPrivate::~METhumbnailManagerPrivate()
{
    // Workers call back into the tables and the lock, so the generator is stopped and deleted
    // while these still exist.
    generator->stop();
    delete generator;
}

void METhumbnailManagerPrivate::createThumbnailFolder()
{
    // Below the private per-user temporary folder; an unsafe one (a link,
    // someone else's) gives none, and thumbnails then live in memory only.
    const QString temporary = SuitePaths::privateTempFolder();
    if (temporary.isEmpty())
        return;
    const QString folder = temporary + QStringLiteral("/Kiru/thumbnails");
    // The table of files starts empty in each run, so thumbnails left by an earlier one could not
    // be found again; they are cleared out and the folder itself is reused.
    if (QDir(folder).exists())
        removeFolder(folder);
    else
        QDir::root().mkpath(folder);
    if (QDir(folder).exists())
        m_cacheFolder = folder;
}

void METhumbnailManagerPrivate::removeFolder(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Links to folders are not followed, which keeps the recursion inside this tree. A subfolder
    // is emptied first because rmdir removes only empty folders.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::NoSort)) {
        removeFolder(dir.filePath(sub));
        dir.rmdir(sub);
    }
    for (const QString& file : dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::NoSort))
        dir.remove(file);
}

void METhumbnailManagerPrivate::loadDefaultThumbnails()
{
    initMediaLibraryResources();
    QMutexLocker locker(&lock);
    const QString folderPicture = QStringLiteral(":/icons/resources/mediaLibrary/icon_newFolder.png");
    const QString picture = QStringLiteral(":/icons/resources/mediaLibrary/picture_thumbnail.png");
    defaults.insert(MEFileKinds::FolderBit, QImage(folderPicture));
    defaults.insert(MEFileKinds::VideoBit, QImage(QStringLiteral(":/icons/resources/mediaLibrary/video_thumbnail.png")));
    defaults.insert(MEFileKinds::ImageBit, QImage(picture));
    defaults.insert(MEFileKinds::DriveBit, QImage(folderPicture));
    defaults.insert(MEFileKinds::OtherBit, QImage(picture));
}

QImage METhumbnailManagerPrivate::defaultThumbnail(unsigned int kind)
{
    QMutexLocker locker(&lock);
    return defaults.value(kind);
}

void METhumbnailManagerPrivate::touchLocked(const QString& path)
{
    // Removing the old entry first keeps each path in the list once, so the list's size counts
    // distinct paths.
    recent.removeAll(path);
    recent.append(path);
}

bool METhumbnailManagerPrivate::hasExistThumbnail(const QString& path, QString& file)
{
    QMutexLocker locker(&lock);
    auto it = files.constFind(path);
    if (it == files.constEnd())
        return false;
    file = it.value();
    return true;
}

void METhumbnailManagerPrivate::uploadThumbnailPath(const QString& path, const QString& file)
{
    QMutexLocker locker(&lock);
    files.insert(path, file);
}

void METhumbnailManagerPrivate::uploadLoadedThumbnail(const QString& path, const QImage& image)
{
    QMutexLocker locker(&lock);
    // Moved to the end first, so the path being stored is not among those evicted. When it is the
    // 301st, the ten oldest go and 291 remain, this one included.
    touchLocked(path);
    if (recent.size() >= RecentLimit) {
        // The least recently used leave memory ten at a time; their files stay.
        for (int i = 0; i < EvictedAtOnce && !recent.isEmpty(); ++i)
            loaded.remove(recent.takeFirst());
    }
    loaded.insert(path, image);
}

bool METhumbnailManagerPrivate::storeThumbnail(const QString& path, quint64 epoch, const QString& file,
                                               const QImage& image)
{
    {
        QMutexLocker locker(&lock);
        // A result begun in epoch 2 is refused once a removal has made it 3, and neither table is
        // touched.
        if (epochs.value(path) != epoch)
            return false;
        if (!file.isEmpty())
            files.insert(path, file);
    }
    uploadLoadedThumbnail(path, image);
    return true;
}

quint64 METhumbnailManagerPrivate::epochOf(const QString& path)
{
    QMutexLocker locker(&lock);
    // A path whose thumbnail was never removed has no entry and answers 0.
    return epochs.value(path);
}

void METhumbnailManagerPrivate::emitThumbnailCreated(const QString& path)
{
    // Queued even when called from the GUI thread, so no slot runs inside the caller. The image
    // can be removed or evicted before delivery, so the table is checked again then and the signal
    // dropped if it is gone.
    QMetaObject::invokeMethod(owner, [this, path] {
        bool held = false;
        {
            QMutexLocker locker(&lock);
            held = loaded.contains(path);
        }
        if (held)
            emit owner->thumbnailCreated(path);
    }, Qt::QueuedConnection);
}

void METhumbnailManagerPrivate::emitThumbnailCreatedFailed(const QString& path)
{
    {
        QMutexLocker locker(&lock);
        if (loaded.contains(path) || files.contains(path))
            return;
        // A path left in the recent list would make queueThumbnailRequest ignore later requests
        // for it.
        recent.removeAll(path);
    }
    QMetaObject::invokeMethod(owner, [this, path] { emit owner->thumbnailCreateFailed(path); }, Qt::QueuedConnection);
}

// --- manager ------------------------------------------------------------------------------

METhumbnailManager* METhumbnailManager::acquireInst()
{
    // The object belongs to the thread that makes this first call, and the queued signals are
    // delivered in that thread.
    static METhumbnailManager instance;
    return &instance;
}

METhumbnailManager::METhumbnailManager()
    : d(new METhumbnailManagerPrivate(this))
{
}

METhumbnailManager::~METhumbnailManager()
{
    delete d;
}

QImage METhumbnailManager::getThumbnail(const QString& path, unsigned int kind)
{
    {
        QMutexLocker locker(&d->lock);
        // Listed as recent before the image exists, so a background request arriving while it is
        // made here is ignored. If nothing can be made, the entry is taken out again below.
        d->touchLocked(path);
        auto it = d->loaded.constFind(path);
        if (it != d->loaded.constEnd())
            return it.value();
    }
    const QImage image = d->generator->getThumbnail({kind, path});
    if (image.isNull()) {
        QMutexLocker locker(&d->lock);
        d->recent.removeAll(path);
    }
    return image;
}

QImage METhumbnailManager::getDefaultThumbnail(unsigned int kind)
{
    return d->defaultThumbnail(kind);
}

bool METhumbnailManager::hasThumbnail(const QString& path)
{
    QMutexLocker locker(&d->lock);
    return d->loaded.contains(path);
}

void METhumbnailManager::queueThumbnailRequest(const QString& path, unsigned int kind)
{
    {
        QMutexLocker locker(&d->lock);
        if (d->recent.contains(path))
            return;
    }
    d->generator->queueThumbnailTask({kind, path});
}

void METhumbnailManager::removeThumbnailRequest(const QString& path, unsigned int kind)
{
    d->generator->removeTask({kind, path});
}

void METhumbnailManager::removeThumbnail(const QString& path, unsigned int kind)
{
    // Waiting tasks are dropped before the epoch is raised; a worker that has already taken the
    // path carries the older epoch and is refused when it stores.
    removeThumbnailRequest(path, kind);
    QString file;
    {
        QMutexLocker locker(&d->lock);
        file = d->files.take(path);
        d->loaded.remove(path);
        d->recent.removeAll(path);
        // Work still running for the path finishes as stale.
        ++d->epochs[path];
    }
    // Deleted after the lock is released, so the disk does not hold up other users of the cache.
    if (!file.isEmpty())
        QFile::remove(file);
}

void METhumbnailManager::clearThumbnailRequestQueue()
{
    d->generator->clearQueue();
}

QString METhumbnailManager::cacheFolder() const
{
    return d->cacheFolder();
}

int METhumbnailManager::pendingRequests() const
{
    return d->generator->pendingCount();
}
