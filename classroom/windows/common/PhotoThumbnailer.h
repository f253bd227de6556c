#pragma once
// Decodes photos at tile size on worker threads and keeps the results, so
// that grids of many students stay responsive: a tile shows its stand-in
// picture at once and its photo when the decode is done.

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QThreadPool>

#include <functional>

class PhotoThumbnailer : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const QImage&)>;

    // The shared decoder; deleted with the application, which waits for the
    // decodes under way.
    static PhotoThumbnailer* instance();

    // Calls `done` on the GUI thread with the part `crop` of the photo at
    // `path` scaled to `size` (a null image when the file is missing or no
    // picture): at once when the result is kept, else when the decode is
    // done, and not at all when `context` has been deleted by then. Later
    // requests are decoded first, so the tiles on show come before those
    // scrolled past.
    void request(const QString& path, const QRect& crop, const QSize& size, QObject* context, Done done);

    // Decodes not finished yet.
    int pendingCount() const { return m_pending.size(); }
    void clearCache();

signals:
    // Every decode asked for so far has been delivered.
    void idle();

public:
    ~PhotoThumbnailer() override;

private:
    explicit PhotoThumbnailer(QObject* parent);
    struct Waiter
    {
        QPointer<QObject> context;
        Done done;
    };
    void deliver(const QString& key, const QImage& image);

    QThreadPool m_pool;
    QCache<QString, QImage> m_cache;
    QHash<QString, QList<Waiter>> m_pending;
    int m_priority = 0;
};
