#pragma once

#include <QObject>

class VelorTTSIntf;
namespace Ui {
class SettingDialog;
}

// The speech page: voice and speed of the shared speech engine, with a
// preview. The dialog keeps the page out of its tabs, so what reaches the
// user is that loading hands the stored voice and speed to the engine.
// Nothing here is stored.
class SpeechPage : public QObject
{
    Q_OBJECT
public:
    // `tts` may be null (no speech engine): the controls then do nothing.
    SpeechPage(Ui::SettingDialog* ui, VelorTTSIntf* tts, QObject* parent);

    // Gives the engine the stored voice and speed without stopping a speech
    // that the live view may be giving: both apply to the next one.
    void load(int voice, int speed);

public slots:
    void setTTSVoice(int voice);
    void changeTTSSpeed(int speed);
    void testTTS();

private:
    void showVoice(int voice);

    Ui::SettingDialog* ui;
    VelorTTSIntf* m_tts;
};
