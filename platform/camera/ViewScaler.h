#pragma once

#include "AreaScaler.h"

#include <QImage>
#include <QList>
#include <QSize>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Makes a camera's frames at the sizes of the views that show them, once per
// frame and on a thread of its own, so that a view only copies a picture
// already at its size and neither the camera's delivery thread nor the GUI
// thread waits for the filter. Sizes are in device pixels; only sizes that
// AreaScaler serves (downscales) are made, a view larger than the frame
// draws the frame itself.
//
// Frames are handed over with submit(); while the thread is busy only the
// newest waiting frame is kept (an older one is dropped, as a view drops a
// frame it had no time to paint). The copies of each frame go to the commit
// function, on the thread.
class ViewScaler
{
public:
    // The copies of one frame at the wanted sizes it serves, and the serial
    // and tag given to submit() with it.
    using Commit = std::function<void(const QList<QImage>& scaled, quint64 serial, quint64 tag)>;

    explicit ViewScaler(Commit commit);
    // Ends the thread; a frame still waiting is dropped, one being scaled is
    // finished and committed first.
    ~ViewScaler();
    ViewScaler(const ViewScaler&) = delete;
    ViewScaler& operator=(const ViewScaler&) = delete;

    // A view of `size` shows the camera / stops showing it. Counted, so two
    // views of one size share the copy. Any thread.
    void addSize(const QSize& size);
    void removeSize(const QSize& size);
    QList<QSize> sizes() const;

    // True when some wanted size is a downscale of `frameSize`, so the frame
    // should go through submit(). Any thread.
    bool wants(const QSize& frameSize) const;
    // Queues `frame` for scaling, replacing a frame still waiting. Any thread.
    void submit(const QImage& frame, quint64 serial, quint64 tag);
    // Drops a frame still waiting; one being scaled is still committed.
    void dropWaiting();

private:
    struct Wanted
    {
        QSize size;
        int views = 0;
    };
    void run();

    const Commit m_commit;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QList<Wanted> m_wanted;
    QImage m_waiting;
    quint64 m_waitingSerial = 0;
    quint64 m_waitingTag = 0;
    bool m_stop = false;
    std::thread m_thread;
    // Copies of the frame before the last one, reused when nothing holds
    // them any more (saves a fresh allocation per frame). Worker thread only.
    QList<QImage> m_spare;
    QList<QImage> m_last;
    // The weights for each pair of sizes in use. Worker thread only.
    std::vector<AreaScaler> m_scalers;
};
