/*
 * Runs a paced render loop on a worker thread that publishes generated pages as camera frames,
 * while other threads may change the size or ask for a still. The two sides share only an atomic
 * running flag and an atomic size, so a new size shows from the next frame without reopening the
 * stream.
 */
#include "SyntheticCamera.h"

#include "CameraConstants.h"
#include "SyntheticPage.h"

#include <algorithm>
#include <chrono>

using namespace KiruCamera;

namespace {
// Both dimensions share one atomic value, so the render thread never sees a new width with an old
// height. 1920x1080 is stored as 1920 in the upper 32 bits and 1080 in the lower.
quint64 pack(const QSize& s) { return (quint64(quint32(s.width())) << 32) | quint32(s.height()); }
QSize unpack(quint64 v) { return QSize(int(v >> 32), int(v & 0xffffffffu)); }
} // namespace

SyntheticCamera::SyntheticCamera(int kind, const QString& id, const QString& name, const QList<QSize>& sizes,
                                 int fps, QObject* parent)
    : KiruCameraObject(kind, id, name, parent)
    , m_sizes(sizes)
    , m_fps(std::clamp(fps, 1, 120))
    , m_size(pack(sizes.value(0, QSize(1280, 720))))
{
}

SyntheticCamera::~SyntheticCamera()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    closeStream();
}

QSize SyntheticCamera::streamSize() const { return unpack(m_size.load()); }

int SyntheticCamera::openStream()
{
    // A repeated open first joins the old thread, since assigning over a joinable one terminates.
    closeStream();
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return StartOk;
}

void SyntheticCamera::closeStream()
{
    // The sleep in run() is not interrupted, so the join can last about a frame period, up to a
    // second at 1 fps.
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
}

void SyntheticCamera::run()
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(1000000 / m_fps);
    SyntheticPage page(getCameraType() == KindWebCamera);
    quint64 frameNumber = 0;
    auto next = Clock::now();
    while (m_running.load()) {
        publishFrame(page.render(streamSize(), frameNumber++));
        // Deadlines advance by a fixed step (33333 microseconds at 30 fps), so render time does
        // not add to the period.
        next += period;
        const auto now = Clock::now();
        if (next < now - period)
            next = now; // far behind: skip ahead instead of bursting
        std::this_thread::sleep_until(next);
    }
}

bool SyntheticCamera::applyFrameSize(const QSize& size)
{
    if (!m_sizes.contains(size))
        return false;
    m_size = pack(size);
    return true;
}

bool SyntheticCamera::offersHighQualityStill() const
{
    return getCameraType() == KindDocumentCamera;
}

QImage SyntheticCamera::grabHighQualityStill()
{
    QSize largest = streamSize();
    for (const QSize& s : m_sizes)
        if (s.width() * s.height() > largest.width() * largest.height())
            largest = s;
    // A page of its own, because the stream thread's page must not be shared between threads.
    SyntheticPage page(getCameraType() == KindWebCamera);
    return FrameProcessor::process(page.renderStill(largest), processingState());
}

bool SyntheticCamera::applyControl(Control control, int)
{
    if (getCameraType() != KindDocumentCamera)
        return false;
    // The synthetic document camera "has" a focus motor: commands are taken
    // and change nothing in the picture.
    return control == Control::AutoFocus || control == Control::FocusStep;
}

quint32 SyntheticCamera::deviceActions() const
{
    if (getCameraType() != KindDocumentCamera)
        return 0;
    return ActAutoFocus | ActManualFocus | ActMicroscopeMode | ActInfiniteMode | ActMacroMode;
}
