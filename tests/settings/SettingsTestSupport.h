#pragma once
// What the options-dialog tests share: a speech engine that records what it
// is told, and a dialog made with it (the real broker, audio and camera
// layers underneath, as the test's environment chooses them).

#include "SettingDialog.h"
#include "VelorTTSIntf.h"

#include <QDir>
#include <QStringList>
#include <QTabWidget>

#include <memory>

class RecordingTts : public VelorTTSIntf
{
public:
    void setVoice(int voice) override { calls << QStringLiteral("setVoice %1").arg(voice); }
    void setSpeed(int speed) override { calls << QStringLiteral("setSpeed %1").arg(speed); }
    int speak(const QString& text) override
    {
        calls << QStringLiteral("speak ") + text;
        return SpeakAccepted;
    }
    void stop() override { calls << QStringLiteral("stop"); }
    void pause() override {}
    void resume() override {}
    QLocale getLanguage() const override { return QLocale(QLocale::English); }

    QStringList calls;
};

inline std::unique_ptr<SettingDialog> makeDialog(RecordingTts* tts, SettingImpl* module = nullptr)
{
    SettingDialog::Services services;
    services.tts = tts;
    return std::make_unique<SettingDialog>(module, nullptr, services);
}

inline QStringList tabTexts(const QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// Screenshots for looking at the windows: written only when
// KIRU_TEST_SCREENSHOT_DIR names a folder.
inline void saveScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("KIRU_TEST_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
