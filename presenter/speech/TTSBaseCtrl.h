#pragma once

#include "StagePorts.h"
#include "ui_TTSBaseCtrl.h"

#include <functional>

class VelorTTSIntf;

// The text-to-speech page of the first row. It recognises and highlights
// nothing: it asks the stage to read the whole picture or an area, mirrors
// the speech engine's play state (idle 1, speaking 4, paused 8; 0 before the
// engine said anything) and drives pause, resume and repeat.
class TTSBaseCtrl : public StageSpeechPage, public Ui_TTSBaseCtrl
{
    Q_OBJECT
public:
    static constexpr const char* PlayIcon = ":/icons/resources/visionMainWidget/panelTTS/play.png";
    static constexpr const char* PauseIcon = ":/icons/resources/visionMainWidget/panelRecord/pause.png";

    explicit TTSBaseCtrl(QWidget* parent);
    ~TTSBaseCtrl() override;

    void updateString() override;
    // setSpeechText (the port's) stores the text that play repeats and
    // enables play exactly when it is not empty.

    uint playState() const { return state; }
    // Which icon the play button shows (PlayIcon or PauseIcon).
    QString playIconName() const { return playIcon; }
    // The engine that play, pause and resume drive; the shared one unless a
    // test sets another. Null: there is no engine and play does nothing.
    void setSpeechEngineSource(std::function<VelorTTSIntf*()> source) { engineSource = std::move(source); }

public slots:
    void ttsStatusChanged(uint state);
    void ttsSpeechEnded(int reason);

private slots:
    void doFullScreenTTS();
    void doAreaTTS();
    void togglePlayPause();
    void showOptions();

private:
    void setPlayIcon(const char* name);

    uint state = 0;
    QString playIcon;
    std::function<VelorTTSIntf*()> engineSource;
};
