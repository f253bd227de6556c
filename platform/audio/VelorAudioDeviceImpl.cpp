/*
 * Runs the process-wide audio input service on top of one backend picked from the environment.
 * acquireAudioDeviceImpl() creates the single instance or adds a hold to it, and release() deletes
 * it with the last hold. Both a recording's openCapture() and the level meter go through
 * resolve(), which falls back to the first input. While reports run, a timer tick, a new choice
 * and a change of inputs all lead to openLevelCapture(), which decides whether the measuring
 * stream must be replaced.
 */
#include "VelorAudioDeviceImpl.h"
#include "AudioInputBackend.h"
#include "AudioSamples.h"
#include "QtAudioInputs.h"
#include "SyntheticAudioInputs.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutex>

Q_LOGGING_CATEGORY(lcAudio, "kiru.platform.audio")

namespace {

// Guards g_inst and the hold count, so that no caller can acquire the instance while the last
// release is deleting it.
QMutex g_mutex;
VelorAudioDeviceImpl* g_inst = nullptr;

AudioInputBackend* backendFromEnvironment()
{
    const QString choice = qEnvironmentVariable("KIRU_AUDIO_BACKEND").trimmed().toLower();
    if (choice == QLatin1String("none"))
        return nullptr;
    if (choice == QLatin1String("synthetic"))
        return new SyntheticAudioInputs(SyntheticAudioInputs::fromEnvironment());
    if (!choice.isEmpty() && choice != QLatin1String("qt"))
        qCWarning(lcAudio, "KIRU_AUDIO_BACKEND \"%s\" unknown, using the sound system", qUtf8Printable(choice));
    return new QtAudioInputs;
}

}

VelorAudioDeviceImpl::VelorAudioDeviceImpl(AudioInputBackend* backend) : m_backend(backend)
{
    if (m_backend) {
        // The backend becomes a child object and is deleted by the QObject destructor, after the
        // level stream is gone.
        m_backend->setParent(this);
        connect(m_backend, &AudioInputBackend::inputsChanged, this, &VelorAudioDeviceImpl::inputsChanged);
    }
    m_levelTimer.setInterval(LevelReportIntervalMs);
    connect(&m_levelTimer, &QTimer::timeout, this, &VelorAudioDeviceImpl::reportLevel);
}

VelorAudioDeviceImpl::~VelorAudioDeviceImpl()
{
    m_levelTimer.stop();
    m_levelCapture.reset();
}

void VelorAudioDeviceImpl::release()
{
    QMutexLocker locker(&g_mutex);
    if (--m_refCount > 0)
        return;
    if (g_inst == this)
        g_inst = nullptr;
    // The locker still holds the mutex here; that works because the mutex is a global and not a
    // member of the deleted object.
    delete this;
}

void VelorAudioDeviceImpl::startLevelReport()
{
    if (m_levelTimer.isActive())
        return;
    // Opened before the timer starts, so that the first tick already has a stream to read.
    openLevelCapture();
    m_levelTimer.start();
}

void VelorAudioDeviceImpl::stopLevelReport()
{
    m_levelTimer.stop();
    m_levelCapture.reset();
}

QList<QString> VelorAudioDeviceImpl::getAudioSources() const
{
    QList<QString> ids;
    if (m_backend) {
        const QList<AudioInputInfo> inputs = m_backend->inputs();
        for (const AudioInputInfo& input : inputs)
            ids << input.id;
    }
    return ids;
}

bool VelorAudioDeviceImpl::getAudioSourceName(const QString& id, QString& name) const
{
    if (!m_backend)
        return false;
    const QList<AudioInputInfo> inputs = m_backend->inputs();
    for (const AudioInputInfo& input : inputs) {
        if (input.id == id) {
            name = input.name;
            return true;
        }
    }
    return false;
}

void VelorAudioDeviceImpl::setAudioSource(const QString& id)
{
    m_chosen = id;
    if (m_levelTimer.isActive())
        openLevelCapture();
}

std::unique_ptr<AudioCapture> VelorAudioDeviceImpl::openCapture(const QString& id)
{
    const QString source = resolve(id);
    if (source.isEmpty() || !m_backend)
        return nullptr;
    return m_backend->open(source);
}

QString VelorAudioDeviceImpl::resolve(const QString& id) const
{
    const QList<QString> ids = getAudioSources();
    if (!id.isEmpty() && ids.contains(id))
        return id;
    // With no inputs this is an empty string, which openCapture() answers with null.
    return ids.value(0);
}

void VelorAudioDeviceImpl::openLevelCapture()
{
    const QString source = resolve(m_chosen);
    // A stream that is still open on the right input is kept, so plugging in an unrelated
    // microphone does not interrupt the measurement.
    if (m_levelCapture && m_levelCapture->isOpen() && m_levelCapture->sourceId() == source)
        return;
    m_levelCapture.reset();
    // Otherwise the first ticks on the new input could repeat the level of the old one.
    m_lastLevel = 0;
    m_levelCapture = openCapture(source);
}

void VelorAudioDeviceImpl::reportLevel()
{
    if (!m_levelCapture || !m_levelCapture->isOpen()) {
        // The measured input went away: measure what the choice now stands for.
        openLevelCapture();
    }
    if (!m_levelCapture) {
        emit audioLevelReported(0);
        return;
    }
    const QByteArray samples = m_levelCapture->readAll();
    // A tick without new audio repeats the last level rather than
    // flickering to 0 when the sound system delivers in larger blocks.
    if (!samples.isEmpty())
        m_lastLevel = AudioSamples::peakLevel(samples);
    emit audioLevelReported(m_lastLevel);
}

void VelorAudioDeviceImpl::inputsChanged()
{
    // m_chosen survives unplugging: with B chosen from A and B, losing B moves the meter to A, and
    // B's return under the same identifier moves it back.
    if (m_levelTimer.isActive())
        openLevelCapture();
    emit audioSourcesChanged(getAudioSources());
}

VelorAudioDeviceIntf* acquireAudioDeviceImpl()
{
    if (!QCoreApplication::instance())
        return nullptr;
    QMutexLocker locker(&g_mutex);
    if (g_inst) {
        g_inst->incRef();
        return g_inst;
    }
    g_inst = new VelorAudioDeviceImpl(backendFromEnvironment());
    return g_inst;
}
