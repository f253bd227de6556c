/*
 * Scales camera frames to the sizes that views have registered, on a worker thread of its own.
 * submit() leaves a frame in a single slot, run() takes it from there, scales it once per wanted
 * size and hands the results to the commit callback. The mutex guards the slot, the stop flag and
 * the list of sizes; the scalers and spare images belong to the worker alone and need no lock.
 */
#include "ViewScaler.h"

#include "AreaScaler.h"

#include <algorithm>
#include <utility>

ViewScaler::ViewScaler(Commit commit)
    : m_commit(std::move(commit))
{
}

ViewScaler::~ViewScaler()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex so that the worker cannot miss it between its check and its wait. A
        // frame already being scaled is still finished and committed before the join returns.
        m_stop = true;
        m_waiting = QImage();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ViewScaler::addSize(const QSize& size)
{
    if (size.isEmpty())
        return;
    std::lock_guard lock(m_mutex);
    for (Wanted& wanted : m_wanted) {
        if (wanted.size == size) {
            // Sizes are counted per view, so two views of equal size share one scaled image, and
            // the size goes when the last one is removed.
            ++wanted.views;
            return;
        }
    }
    m_wanted.append({size, 1});
}

void ViewScaler::removeSize(const QSize& size)
{
    std::lock_guard lock(m_mutex);
    for (qsizetype i = 0; i < m_wanted.size(); ++i) {
        if (m_wanted[i].size == size) {
            if (--m_wanted[i].views == 0)
                m_wanted.removeAt(i);
            return;
        }
    }
}

QList<QSize> ViewScaler::sizes() const
{
    std::lock_guard lock(m_mutex);
    QList<QSize> result;
    for (const Wanted& wanted : m_wanted)
        result.append(wanted.size);
    return result;
}

bool ViewScaler::wants(const QSize& frameSize) const
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_wanted.cbegin(), m_wanted.cend(),
                       [&](const Wanted& wanted) { return AreaScaler::serves(frameSize, wanted.size); });
}

void ViewScaler::submit(const QImage& frame, quint64 serial, quint64 tag)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stop)
            return;
        // Overwrites a frame not yet taken: a slow worker skips frames and does not build up a
        // queue.
        m_waiting = frame;
        m_waitingSerial = serial;
        m_waitingTag = tag;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

// A frame that run() has already taken is still committed.
void ViewScaler::dropWaiting()
{
    std::lock_guard lock(m_mutex);
    m_waiting = QImage();
}

void ViewScaler::run()
{
    for (;;) {
        QImage frame;
        quint64 serial = 0;
        quint64 tag = 0;
        QList<QSize> sizes;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_waiting.isNull(); });
            if (m_stop)
                return;
            // Leaves m_waiting null, so the next wait sleeps until a new frame comes in.
            std::swap(frame, m_waiting);
            serial = m_waitingSerial;
            tag = m_waitingTag;
            for (const Wanted& wanted : m_wanted)
                if (AreaScaler::serves(frame.size(), wanted.size))
                    sizes.append(wanted.size);
        }
        // Scaling runs without the lock, so submit() and size changes don't wait for it.
        QList<QImage> scaled;
        for (const QSize& size : std::as_const(sizes)) {
            QImage reuse;
            const auto spare = std::find_if(m_spare.begin(), m_spare.end(),
                                            [&](const QImage& image) { return image.size() == size; });
            if (spare != m_spare.end()) {
                reuse = std::move(*spare);
                m_spare.erase(spare);
            }
            auto scaler = std::find_if(m_scalers.begin(), m_scalers.end(), [&](const AreaScaler& s) {
                return s.from() == frame.size() && s.to() == size;
            });
            if (scaler == m_scalers.end()) {
                m_scalers.emplace_back(frame.size(), size);
                // Adding an element invalidates the old end iterator, so the new one is looked up
                // again.
                scaler = m_scalers.end() - 1;
            }
            scaled.append(scaler->scaled(frame, std::move(reuse)));
        }
        // Only the plans of sizes still wanted are kept.
        std::erase_if(m_scalers, [&](const AreaScaler& s) { return s.from() != frame.size() || !sizes.contains(s.to()); });
        // Called without the lock, and with an empty list if no size is wanted. Buffers come back
        // two frames later: the images of frame 1 are in m_last after it, in m_spare after frame
        // 2, and are reused for frame 3.
        m_commit(scaled, serial, tag);
        // The commit replaced the copies of the frame before; they are the
        // next frame's buffers once the views let go of them.
        m_spare = std::exchange(m_last, scaled);
    }
}
