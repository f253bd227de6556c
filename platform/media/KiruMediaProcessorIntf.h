#pragma once
// The media processor: measures videos and cuts long ones into segment files
// for the uploads. One shared, counted instance: acquireMediaPorcessorImpl()
// adds a holder, release() drops one. Splits run one after the other on a
// worker thread; the signals reach receivers on the processor's thread.

#include <QObject>
#include <QString>

class KiruMediaProcessorIntf : public QObject
{
    Q_OBJECT
public:
    // Results of splitVideo besides 0 (started).
    enum SplitRefusal {
        CannotRead = -1,      // not a regular file, unreadable, or not a video
        AlreadySplitting = -2, // this file is being split (or waits for it)
        BadSegmentLength = -3,
        NoSegmentFolder = -4, // the private temporary folder cannot be used
    };

    ~KiruMediaProcessorIntf() override = default;

    virtual void release() = 0;

    // The video's length in ms; below 900001 for pictures, files that cannot
    // be read and anything that is not a regular file. Needs no processor.
    static qint64 getVideoDuration(const QString& path);

    // Starts cutting `path` into segments of `segmentSeconds`: 0 and the
    // number of segments (ceil(length / segment)) in `count`, or a
    // SplitRefusal and no split.
    virtual int splitVideo(const QString& path, int segmentSeconds, int* count) = 0;
    // Stops every split that runs or waits. Nothing more is reported for
    // them; their unfinished segment files are removed.
    virtual void cancelSplit() = 0;
    // Stops the split of `path` only.
    virtual void cancelSplit(const QString& path) = 0;

    // The folder all segment files go below (inside the private temporary
    // folder); empty when it cannot be used.
    static QString segmentRoot();
    // Whether `path` is a file below segmentRoot() (checked on canonical
    // paths, so links leading elsewhere do not count).
    static bool isSegmentFile(const QString& path);

signals:
    // One finished segment of `source`, in segment order.
    void subVideoCreated(QString source, QString segmentFile);
    // Progress of segment `segment` (from 0) of `source`, 0 to 100.
    void processingSegmentProgress(QString source, int segment, unsigned percent);
    // The split of `source` failed (a VideoSplitter::Error code); segments
    // already reported stay.
    void error(QString source, int code);
};

KiruMediaProcessorIntf* acquireMediaPorcessorImpl();
