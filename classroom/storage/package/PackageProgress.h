#pragma once
// How far the running package operation has come, for the pages' progress
// bars: steps done of a total (entries written or unpacked, students and
// classes restored). The operations run on the GUI thread and report here
// as they go; a page shows the figures while it waits.

#include <QObject>

class PackageProgress : public QObject
{
    Q_OBJECT
public:
    static PackageProgress* instance();

    // Starts a new count of `total` steps (0: unknown).
    void begin(qint64 total);
    void step(qint64 count = 1);
    void finish();

    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

signals:
    // `total` 0 means unknown.
    void progressed(qint64 done, qint64 total);
    void finished();

private:
    PackageProgress() = default;
    qint64 m_done = 0;
    qint64 m_total = 0;
};
