#pragma once
// The live-view stage's capture road and its neighbours: the merge of the
// visible layers onto a frame, the capture slots (normal, high quality,
// area), the write of one file after the storage check, area-capture mode,
// print, push to the class, and (through ReadAloudController) read aloud.
// Made by the stage's parts factory, one per stage.

#include "MergeBuffer.h"
#include "StagePartsFactory.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class CaptureSound;
class ReadAloudController;

class LiveStageFeatures : public QObject, public StageFeatures
{
    Q_OBJECT
public:
    static constexpr qint64 RequiredFreeBytes = 2048000;
    // A push whose picture has not come after this time is dropped, so that
    // the next capture is saved instead of being sent to the students.
    static constexpr int PushPendingTimeoutMs = 5000;
    // The merge's kept pictures (see MergeBuffer) are let go after this long
    // without a merge: a series or a recording merges far more often, and
    // a capture now and then needs no memory held between.
    static constexpr int KeptMergesIdleMs = 10000;

    // Why saveImageAndView did not write.
    enum class SaveResult {
        Saved,
        BadArguments,   // null picture, empty path or format
        BadPath,        // no folder part, or no file name
        NoChecker,
        FolderRefused,  // the checker refused the folder
        NoSpace,        // fewer than RequiredFreeBytes free
        WriteFailed,
    };

    explicit LiveStageFeatures(OverlappedWidget* stage);
    ~LiveStageFeatures() override;

    // --- merge
    // The merged picture, safe from any thread: in the GUI thread the merge
    // runs at once; elsewhere it is queued to the GUI thread and the picture
    // merged last is returned (null before the first merge).
    QImage overlayImageWithCanvas(const QImage& picture, bool keepAspect);
    void overlayImageWithCanvasInMainThread(QImage picture, bool keepAspect) override;
    void resetLastOverlayImage() override;
    QImage getCurrentVisionWithCanvas() override;

    // --- capture slots
    void saveOverlayImage(QImage picture, bool inSeries) override;
    void saveHQOverlayImage(QImage picture, bool inSeries) override;
    void saveOverlayImageWithArea(QImage picture, QRect area) override;
    // Writes `picture` under a free name derived from `path` (see
    // CaptureFile) after the storage checks; `interactive` is false for
    // pictures of a series. `*writtenPath` receives the name used.
    SaveResult saveImageAndView(const QImage& picture, const QString& path, const QString& format,
                                bool openAfterSave, bool interactive, QString* writtenPath = nullptr);

    // --- area capture, print, push
    void switchAreaCapture() override;
    void endAreaCapture() override;
    void captureOneVisionArea(QRect area) override;
    void printCurrentVision() override;
    void pushImage() override;
    bool isPushPending() const;

    // --- read aloud
    void fullVisionTTS() override;
    void areaTTS() override;
    void startTTS() override;
    void resetTts() override;
    void updateTTSOptions() override;
    bool stopSpeech() override;
    ReadAloudController* readAloud() const { return reader.get(); }

    // Seams for tests: the printer (default: the print dialog) and the push
    // time-out.
    void setPrinter(std::function<void(const QImage&)> print) { printer = std::move(print); }
    void setPushPendingTimeout(int ms) { pushTimeout.setInterval(ms); }
    CaptureSound* captureSound() const { return sound; }
    // The file written last by a capture slot (empty when none).
    QString lastSavedPath() const { return lastSaved; }

private:
    struct Target
    {
        bool save = false;
        QString path;
        QString format;
        bool openViewer = false;
        QString problem; // non-empty: a save was due but cannot be made
    };
    Target targetPath(bool inSeries);
    QImage cropToVisible(const QImage& merged);
    void toClipboard(const QImage& picture);
    // Saves as the target says; tells the teacher when it could not.
    void saveMerged(const QImage& merged, bool inSeries, bool hq);
    void cancelPush();

    CaptureSound* sound;
    std::unique_ptr<ReadAloudController> reader;
    std::function<void(const QImage&)> printer;
    QTimer pushTimeout;
    MergeBuffer mergeBuffer;
    QTimer mergeBufferIdle;
    QString lastSaved;
    // A merge asked for from another thread waits in the GUI thread's queue.
    std::atomic_bool mergeQueued{false};
};
