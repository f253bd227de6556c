#pragma once

#include "KiruCameraObject.h"

#include <QList>
#include <QSize>

#include <atomic>
#include <thread>

// A camera without hardware: renders SyntheticPage at its frame rate on a
// thread of its own. Document cameras offer focus, the three optical modes
// and high-quality stills (rendered at the largest size); web cameras none.
class SyntheticCamera : public KiruCameraObject
{
    Q_OBJECT
public:
    // `sizes`: the frame sizes offered, the first is used at start.
    SyntheticCamera(int kind, const QString& id, const QString& name, const QList<QSize>& sizes, int fps,
                    QObject* parent = nullptr);

    QImage grabHighQualityStill() override;
    bool offersHighQualityStill() const override;
    int framesPerSecond() const { return m_fps; }
    QSize streamSize() const;

protected:
    ~SyntheticCamera() override;
    int openStream() override;
    void closeStream() override;
    QList<QSize> frameSizes() const override { return m_sizes; }
    bool applyFrameSize(const QSize& size) override;
    QSize currentFrameSize() const override { return streamSize(); }
    bool applyControl(Control control, int value) override;
    quint32 deviceActions() const override;

private:
    void run();

    const QList<QSize> m_sizes;
    const int m_fps;
    std::atomic<quint64> m_size;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};
