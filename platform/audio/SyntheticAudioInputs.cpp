/*
 * Keeps a list of made-up inputs and opens tone streams on them. Descriptions pass through parse()
 * into plans, and add() turns each plan into an input with its own identifier. Each input shares a
 * plugged flag with the streams opened on it, so clearing the flag ends them without the backend
 * knowing them. The static plug() and unplug() reach the instance through g_running.
 */
#include "SyntheticAudioInputs.h"
#include "SyntheticAudioCapture.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace {
SyntheticAudioInputs* g_running = nullptr;
}

SyntheticAudioInputs::SyntheticAudioInputs(const QList<InputPlan>& plans, QObject* parent)
    : AudioInputBackend(parent)
{
    for (const InputPlan& plan : plans)
        add(plan);
    g_running = this;
}

SyntheticAudioInputs::~SyntheticAudioInputs()
{
    // Streams may outlive the backend; they hold a share of the flag and close once they see it
    // false.
    for (const Input& input : std::as_const(m_inputs))
        input.plugged->store(false);
    // A newer instance may have taken over g_running, and its entry must stay.
    if (g_running == this)
        g_running = nullptr;
}

QList<AudioInputInfo> SyntheticAudioInputs::inputs() const
{
    QList<AudioInputInfo> list;
    for (const Input& input : m_inputs)
        list << input.info;
    return list;
}

std::unique_ptr<AudioCapture> SyntheticAudioInputs::open(const QString& id)
{
    for (const Input& input : std::as_const(m_inputs)) {
        if (input.info.id == id)
            return std::make_unique<SyntheticAudioCapture>(id, input.level, input.plugged);
    }
    return nullptr;
}

QList<SyntheticAudioInputs::InputPlan> SyntheticAudioInputs::parse(const QString& description)
{
    QList<InputPlan> plans;
    const QStringList entries = description.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& raw : entries) {
        const QString entry = raw.trimmed();
        InputPlan plan;
        // The last "@" separates the level, so a name may hold one itself: "Mic@home@30" gives
        // "Mic@home" at 30. "Mic@" and "Mic@101" are left out.
        const qsizetype at = entry.lastIndexOf(QLatin1Char('@'));
        plan.name = (at < 0 ? entry : entry.left(at)).trimmed();
        bool ok = true;
        if (at >= 0) {
            const uint level = entry.mid(at + 1).trimmed().toUInt(&ok);
            ok = ok && level <= 100;
            plan.level = level;
        }
        if (plan.name.isEmpty() || !ok) {
            qCWarning(lcAudio, "synthetic audio input \"%s\" left out: expected name[@0-100]", qUtf8Printable(entry));
            continue;
        }
        plans << plan;
    }
    return plans;
}

QList<SyntheticAudioInputs::InputPlan> SyntheticAudioInputs::fromEnvironment()
{
    if (!qEnvironmentVariableIsSet("KIRU_SYNTHETIC_AUDIO_INPUTS"))
        return {InputPlan{QStringLiteral("Synthetic microphone"), DefaultLevel}};
    return parse(qEnvironmentVariable("KIRU_SYNTHETIC_AUDIO_INPUTS"));
}

QString SyntheticAudioInputs::plug(const QString& entry)
{
    const QList<InputPlan> plans = parse(entry);
    // Exactly one entry is accepted: "A;B" parses to two plans and plugs neither.
    if (!g_running || plans.size() != 1)
        return {};
    const QString id = g_running->add(plans.first());
    emit g_running->inputsChanged();
    return id;
}

bool SyntheticAudioInputs::unplug(const QString& id)
{
    if (!g_running)
        return false;
    for (qsizetype i = 0; i < g_running->m_inputs.size(); ++i) {
        if (g_running->m_inputs.at(i).info.id == id) {
            // The flag is cleared before the signal goes out, so listeners react when the old
            // stream can make no more samples.
            g_running->m_inputs.at(i).plugged->store(false);
            g_running->m_inputs.removeAt(i);
            emit g_running->inputsChanged();
            return true;
        }
    }
    return false;
}

QString SyntheticAudioInputs::add(const InputPlan& plan)
{
    Input input;
    // The counter only goes up, so the identifier of an unplugged input is not given to a later
    // one.
    input.info.id = QStringLiteral("SYN-MIC-%1").arg(m_nextId++);
    input.info.name = plan.name;
    input.level = plan.level;
    input.plugged = std::make_shared<std::atomic<bool>>(true);
    m_inputs << input;
    return input.info.id;
}
