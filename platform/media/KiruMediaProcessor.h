/*
 * Keeps the state of background splits: the pool that runs them and a table of stop flags shared
 * with the jobs.
 */
#pragma once
// The media processor behind KiruMediaProcessorIntf.

#include "KiruMediaProcessorIntf.h"

#include <QHash>
#include <QMutex>
#include <QThreadPool>

#include <atomic>
#include <memory>

class KiruMediaProcessor : public KiruMediaProcessorIntf
{
    Q_OBJECT
public:
    KiruMediaProcessor();
    ~KiruMediaProcessor() override;

    // The last release deletes the object, so a caller must not use it afterwards.
    void release() override;
    int splitVideo(const QString& path, int segmentSeconds, int* count) override;
    void cancelSplit() override;
    void cancelSplit(const QString& path) override;

    static int holders();

private:
    QThreadPool m_pool;
    QMutex m_mutex;
    // Splits running or waiting, by canonical source path.
    QHash<QString, std::shared_ptr<std::atomic_bool>> m_splits;
};
