#pragma once
// The file manager's listing and monitor reports on their way to the file
// views. The manager's worker threads hand each report to the hub, which
// keeps them in arrival order and delivers them in the GUI thread to every
// registered view in slices of at most SliceMs, asking the event loop for one
// call per slice. A listing of 100,000 entries is thousands of batches: one
// queued call per batch and view would be delivered back to back before any
// input or paint. The hub lives until the process ends (worker threads may
// report to it at any time).

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QStringList>

class FileReportHub : public QObject
{
    Q_OBJECT
public:
    static constexpr int SliceMs = 8;
    // The first report after a pause is delivered at once. While reports
    // keep coming (a listing's thousand batches), the hub looks for them
    // every GatherMs instead of waking the event loop, and laying out the
    // views, once per batch; a completion is delivered at once.
    static constexpr int GatherMs = 2;

    struct Report
    {
        enum Kind { Folders, Files, Renamed, Modified, Removed, Complete } kind;
        QStringList paths;
        QList<QPair<QString, QString>> pairs;
    };

    class Receiver
    {
    public:
        virtual ~Receiver() = default;
        virtual void receiveReport(const Report& report) = 0;
        // After each slice: one layout pass for what the slice changed.
        virtual void reportsApplied() {}
    };

    // Made on first use, from the GUI thread.
    static FileReportHub* instance();

    void addReceiver(Receiver* receiver);
    void removeReceiver(Receiver* receiver);
    // Reports waiting (tests, benchmarks).
    int pending() const;

private:
    FileReportHub();
    // Any thread.
    void post(Report report);
    void drain();

    mutable QMutex m_mutex;
    QQueue<Report> m_queue;
    bool m_drainAsked = false;
    // A look in GatherMs is due, after a drain that delivered reports.
    bool m_gathering = false;
    QList<Receiver*> m_receivers;
};
