#include "PhotoThumbnailer.h"

#include "PhotoDecode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>

namespace {
// Enough for several thousand tile-size photos.
constexpr qsizetype CacheBytes = 64 * 1024 * 1024;
}

PhotoThumbnailer* PhotoThumbnailer::instance()
{
    static QPointer<PhotoThumbnailer> s_instance;
    if (!s_instance)
        s_instance = new PhotoThumbnailer(QCoreApplication::instance());
    return s_instance;
}

PhotoThumbnailer::PhotoThumbnailer(QObject* parent)
    : QObject(parent)
{
    m_cache.setMaxCost(CacheBytes);
    // Decodes give way to the GUI thread: one core stays free for it, and
    // the workers run at low priority, so scrolling stays smooth while a
    // screenful of large photos is decoded.
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
    m_pool.setThreadPriority(QThread::LowPriority);
}

PhotoThumbnailer::~PhotoThumbnailer()
{
    // The decodes still queued are dropped; those under way end while this
    // object still exists, so their results are posted to a live receiver
    // (and dropped with it).
    m_pool.clear();
    m_pool.waitForDone();
}

void PhotoThumbnailer::request(const QString& path, const QRect& crop, const QSize& size, QObject* context,
                               Done done)
{
    if (path.isEmpty()) {
        done(QImage());
        return;
    }
    // The file's time and size are part of the key, so a replaced file is
    // read again.
    const QFileInfo info(path);
    const QString key = QStringLiteral("%1|%2,%3,%4,%5|%6x%7|%8|%9")
                            .arg(path)
                            .arg(crop.x())
                            .arg(crop.y())
                            .arg(crop.width())
                            .arg(crop.height())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1)
                            .arg(info.exists() ? info.size() : -1);
    if (const QImage* kept = m_cache.object(key)) {
        done(*kept);
        return;
    }
    auto waiting = m_pending.find(key);
    if (waiting != m_pending.end()) {
        waiting->append({context, std::move(done)});
        return;
    }
    m_pending.insert(key, {{context, std::move(done)}});
    QPointer<PhotoThumbnailer> self(this);
    m_pool.start(
        [self, key, path, crop, size] {
            const QImage image = PhotoDecode::read(path, crop, size);
            if (self)
                QMetaObject::invokeMethod(
                    self, [self, key, image] {
                        if (self)
                            self->deliver(key, image);
                    },
                    Qt::QueuedConnection);
        },
        ++m_priority);
}

void PhotoThumbnailer::deliver(const QString& key, const QImage& image)
{
    m_cache.insert(key, new QImage(image), qMax<qsizetype>(image.sizeInBytes(), 1));
    const QList<Waiter> waiters = m_pending.take(key);
    for (const Waiter& waiter : waiters) {
        if (waiter.context)
            waiter.done(image);
    }
    if (m_pending.isEmpty())
        emit idle();
}

void PhotoThumbnailer::clearCache()
{
    m_cache.clear();
}
