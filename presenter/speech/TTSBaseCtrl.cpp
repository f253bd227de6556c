/*
 * Passes the teacher's clicks to the stage as signals and drives the speech engine from one play
 * button. The engine's reports come back through ttsStatusChanged and ttsSpeechEnded, which set
 * the state, and that state decides whether the next press speaks, pauses or resumes.
 */
#include "TTSBaseCtrl.h"

#include "AccessibleNames.h"
#include "OverlappedWidget.h"
#include "PresenterResources.h"
#include "VelorTTSIntf.h"

TTSBaseCtrl::TTSBaseCtrl(QWidget* parent)
    : StageSpeechPage(parent)
    , playIcon(QString::fromLatin1(PlayIcon))
    , engineSource([] { return acquireTTSImpl(); })
{
    ensurePresenterResources();
    setupUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
    // There is no text to repeat yet.
    btnSwitchPlay->setEnabled(false);
    connect(btnFullTTS, &QAbstractButton::clicked, this, &TTSBaseCtrl::doFullScreenTTS);
    connect(btnAreaTTS, &QAbstractButton::clicked, this, &TTSBaseCtrl::doAreaTTS);
    connect(btnSwitchPlay, &QAbstractButton::clicked, this, &TTSBaseCtrl::togglePlayPause);
    connect(btnOptions, &QAbstractButton::clicked, this, &TTSBaseCtrl::showOptions);
}

TTSBaseCtrl::~TTSBaseCtrl() = default;

void TTSBaseCtrl::updateString()
{
    retranslateUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
}

void TTSBaseCtrl::doFullScreenTTS()
{
    btnAreaTTS->setChecked(false);
    emit fullVisionTTS();
}

void TTSBaseCtrl::doAreaTTS()
{
    // Set explicitly so that a click on an already checked button cannot leave it unchecked.
    btnAreaTTS->setChecked(true);
    emit areaTTS();
}

void TTSBaseCtrl::showOptions()
{
    emit showTTSOption(btnOptions);
}

void TTSBaseCtrl::togglePlayPause()
{
    // Asked for at each press, so a source set later takes effect at once.
    VelorTTSIntf* engine = engineSource ? engineSource() : nullptr;
    if (!engine)
        return; // no speech engine: the stage told the teacher when reading
    // The states are bits. State 0 matches no branch, so a press before the engine's first report
    // does nothing.
    if ((state & VelorTTSIntf::StatusIdle) && !speechText().isEmpty()) {
        // Spoken again from the start, highlighted as the effect popup says
        // now. The page sits in the first row, which sits on the stage.
        QWidget* row = parentWidget();
        // If the page sits elsewhere the cast gives null, and the text is spoken without
        // refreshing the options.
        if (auto* stage = qobject_cast<OverlappedWidget*>(row ? row->parentWidget() : nullptr))
            stage->updateTTSOptions();
        engine->speak(speechText());
    } else if (state & VelorTTSIntf::StatusSpeaking) {
        engine->pause();
    } else if (state & VelorTTSIntf::StatusPaused) {
        engine->resume();
    }
}

void TTSBaseCtrl::setPlayIcon(const char* name)
{
    playIcon = QString::fromLatin1(name);
    btnSwitchPlay->setIcon(QIcon(playIcon));
}

void TTSBaseCtrl::ttsStatusChanged(uint newState)
{
    // The icon follows the engine's report, not the click: 4 shows pause, while 1 and 8 show play.
    state = newState;
    setPlayIcon((state & VelorTTSIntf::StatusSpeaking) ? PauseIcon : PlayIcon);
    const bool idle = state & VelorTTSIntf::StatusIdle;
    btnOptions->setEnabled(idle);
    // The effect popup closes while the engine speaks or is paused.
    if (!idle)
        emit hideTTSOption();
}

void TTSBaseCtrl::ttsSpeechEnded(int)
{
    // Whatever the reason, the state becomes idle, so the next press repeats the text from the
    // start.
    state = VelorTTSIntf::StatusIdle;
    setPlayIcon(PlayIcon);
}
