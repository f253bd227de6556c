#pragma once

#include "AudioInputBackend.h"

#include <QMap>

#include <atomic>
#include <memory>

// Synthetic inputs for tests and machines without a sound system, described
// by KIRU_SYNTHETIC_AUDIO_INPUTS: entries "name[@level]" separated by ";",
// level the peak in percent of full scale (default 50). Unset, one input
// "Synthetic microphone" at 50; set but empty, no input. Ids are "SYN-MIC-1",
// "SYN-MIC-2", ... in order of plugging.
class SyntheticAudioInputs final : public AudioInputBackend
{
    Q_OBJECT
public:
    static constexpr uint DefaultLevel = 50;

    struct InputPlan
    {
        QString name;
        uint level = DefaultLevel;
    };

    explicit SyntheticAudioInputs(const QList<InputPlan>& plans, QObject* parent = nullptr);
    ~SyntheticAudioInputs() override;

    QList<AudioInputInfo> inputs() const override;
    std::unique_ptr<AudioCapture> open(const QString& id) override;

    // Entries that do not parse (empty name, bad level) are left out.
    static QList<InputPlan> parse(const QString& description);
    static QList<InputPlan> fromEnvironment();

    // Plugging at run time (tests), into the running synthetic inputs:
    // plug answers the new input's id, or "" when the entry does not parse
    // or no synthetic inputs run; unplug answers whether `id` was present.
    static QString plug(const QString& entry);
    static bool unplug(const QString& id);

private:
    struct Input
    {
        AudioInputInfo info;
        uint level = DefaultLevel;
        std::shared_ptr<std::atomic<bool>> plugged;
    };

    QString add(const InputPlan& plan);

    QList<Input> m_inputs;
    int m_nextId = 1;
};
