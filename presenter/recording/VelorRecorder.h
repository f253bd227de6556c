#pragma once

#include "RecordingSetting.h"
#include "RecordingTypes.h"

#include <QMutex>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <memory>

class QWidget;
class RecordingFrameSourceIntf;
class VelorCheck4ProjectIntf;
class VelorDataManager;
class VelorRecordingIntf;

// The camera recorder of the record page: settings of a recording from the
// broker (folder, name, quality, microphone), start, pause, resume and stop
// of the engine, the finished movie opened when the settings ask for it,
// engine errors turned into a stop request and a message, and the audio
// input watched once a second.
class VelorRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int AudioPollMs = 1000;
    // Free space asked for when the engine reports a full disk.
    static constexpr qint64 FreeSpaceAsked = 10485760;
    static constexpr int CheckerPreset = 0x40000;
    // Numbered names tried beside an existing movie of the same name.
    static constexpr int MaxNameTries = 10000;

    // `engine` (taken; null: a new one) lets tests bring their own.
    explicit VelorRecorder(QWidget* parent, VelorRecordingIntf* engine = nullptr);
    ~VelorRecorder() override;

    // The encoded frame size of `quality` (0 high, 1 medium, else low) for a
    // source area: 1024, 800 or 640 wide, the height in proportion, raised
    // to the next even number.
    static QSize encodedSize(const QRect& sourceArea, int quality);

    // Starts recording `source`; RecordingCode::Ok or the engine's refusal.
    RecResult startRecording(RecordingFrameSourceIntf* source);
    // Stops; `path` is the movie, or empty when it is not to be shown. With
    // `showResult` the movie is opened once when the settings ask for it.
    bool stopRecording(QString& path, bool showResult);
    void pauseRecording();
    void resumeRecording();
    void setMute(bool muted);
    bool isRecording() const;
    bool isMute() const;
    bool isAudioEnable() const;

    // What the teacher is told when the engine refuses to start for `code`.
    static QString refusalText(RecResult code);

    QString outputPath() const { return output; }
    const RecordingSetting& lastSetting() const { return setting; }
    VelorRecordingIntf* recordingEngine() const { return engine; }

public slots:
    void handleRecordError(RecResult code);
    void validateAudDev();

signals:
    // An engine error stopped the recording; the owner runs its stop.
    void stopRecRequest();
    void audioEnableChanged(bool enabled);

private:
    void fillSetting(RecordingFrameSourceIntf* source);
    void tell(const QString& text);

    VelorRecordingIntf* engine;
    VelorCheck4ProjectIntf* checker;
    std::unique_ptr<VelorDataManager> dataManager;
    QMutex errorLock;
    QTimer audioPoll;
    QString output;
    bool openPending = false;
    RecordingSetting setting;
};
