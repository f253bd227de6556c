#pragma once

#include "V4l2Io.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVector>

#include <atomic>
#include <mutex>

// A V4l2Io that answers from recorded device descriptions (devices/*.json):
// capabilities, formats, sizes, frame rates and controls as a real driver
// reports them, S_FMT negotiation, control writes (kept in a log, menu
// values checked) and memory-mapped capture of frames in one flat colour.
class RecordedV4l2Io : public V4l2Io
{
public:
    // Loads one description; its node name is "<devDir>/<node>".
    bool load(const QString& jsonPath, const QString& devDir);

    int open(const QByteArray& path, int flags) override;
    int close(int fd) override;
    int ioctl(int fd, unsigned long request, void* arg) override;
    void* mmap(std::size_t length, int fd, std::int64_t offset) override;
    int munmap(void* start, std::size_t length) override;
    int waitReadable(int fd, int timeoutMs) override;

    // Every accepted S_CTRL as (control id, value), oldest first.
    QList<QPair<quint32, int>> controlWrites() const;
    void clearControlWrites();
    QSize lastFormat() const;
    // Makes the device vanish: reads fail as after unplugging.
    void unplug(const QByteArray& path);

private:
    struct Control
    {
        quint32 id;
        int minimum, maximum, step, defaultValue, value;
        QList<int> menu;
    };
    struct Format
    {
        quint32 fourcc;
        QList<QPair<QSize, int>> sizes; // size, fps
    };
    struct Device
    {
        QByteArray path;
        QString driver, card, busInfo;
        quint32 deviceCaps = 0;
        QList<Format> formats;
        QList<Control> controls;
        int streamonErrno = 0;
        quint32 colour = 0;
        QSize size;
        QVector<QByteArray> buffers;
        QList<quint32> queued;
        bool streaming = false;
        bool gone = false;
    };
    Device* device(int fd);

    mutable std::mutex m_mutex;
    QList<Device> m_devices;
    QList<QPair<quint32, int>> m_writes;
    QSize m_lastFormat;
};
