/*
 * Feeds one real input into the sample buffer of its base class as 16-bit audio. open() settles
 * the format, builds the stream and starts the source; from then on signals drive everything. Each
 * readyRead leads to takeAudio(), which empties the device and appends the samples, converting
 * them first when the device does not deliver 16 bit.
 */
#include "DeviceAudioCapture.h"
#include "AudioSamples.h"

#include <QAudioSource>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

namespace {

// Prefer 16-bit samples at the device's own rate and channel count, so that
// no conversion runs; otherwise take what the device prefers and convert.
QAudioFormat chooseFormat(const QAudioDevice& device)
{
    const QAudioFormat preferred = device.preferredFormat();
    const QAudioFormat int16 = AudioSamples::int16Format(preferred);
    return device.isFormatSupported(int16) ? int16 : preferred;
}

}

std::unique_ptr<DeviceAudioCapture> DeviceAudioCapture::open(const QAudioDevice& device)
{
    if (device.isNull())
        return nullptr;
    const QAudioFormat format = chooseFormat(device);
    if (!format.isValid())
        return nullptr;
    std::unique_ptr<DeviceAudioCapture> capture(new DeviceAudioCapture(device, format));
    if (!capture->start()) {
        qCWarning(lcAudio, "audio input %s could not be opened", qUtf8Printable(device.description()));
        return nullptr;
    }
    return capture;
}

// The base is told the 16-bit format even when the device delivers another: a float stereo input
// at 48000 Hz is announced as 16-bit stereo at 48000 Hz. m_deviceFormat keeps the real layout,
// which takeAudio() needs for converting.
DeviceAudioCapture::DeviceAudioCapture(const QAudioDevice& device, const QAudioFormat& deviceFormat)
    : AudioCapture(QString::fromUtf8(device.id()), AudioSamples::int16Format(deviceFormat)),
      m_deviceFormat(deviceFormat), m_source(std::make_unique<QAudioSource>(device, deviceFormat))
{
}

DeviceAudioCapture::~DeviceAudioCapture()
{
    m_source->stop();
}

bool DeviceAudioCapture::start()
{
    m_io = m_source->start();
    if (!m_io || m_source->error() != QAudio::NoError)
        return false;
    QObject::connect(m_io, &QIODevice::readyRead, m_source.get(), [this] { takeAudio(); });
    QObject::connect(m_source.get(), &QAudioSource::stateChanged, m_source.get(), [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_source->error() != QAudio::NoError) {
            // Audio still waiting is appended before the stream is marked closed. A stop without
            // an error, as from the destructor, does neither.
            takeAudio();
            markClosed();
        }
    });
    return true;
}

void DeviceAudioCapture::takeAudio()
{
    const QByteArray raw = m_io->readAll();
    if (raw.isEmpty())
        return;
    if (m_deviceFormat.sampleFormat() == QAudioFormat::Int16) {
        appendSamples(raw.constData(), raw.size());
        return;
    }
    const QByteArray converted = AudioSamples::toInt16(raw, m_deviceFormat);
    appendSamples(converted.constData(), converted.size());
}
