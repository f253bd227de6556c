#pragma once

#include <QList>

class CameraObjectIntf;

// The wireless cameras the options dialog lists, in list order; each is
// held (incRef) from being added until it is removed or the hold ends.
class WirelessCameraHold
{
public:
    WirelessCameraHold() = default;
    ~WirelessCameraHold();
    WirelessCameraHold(const WirelessCameraHold&) = delete;
    WirelessCameraHold& operator=(const WirelessCameraHold&) = delete;

    // Adds and holds `camera`; false (and no hold) when it is listed already.
    bool add(CameraObjectIntf* camera);
    // Releases and removes `camera`; answers its former index, -1 when not listed.
    int remove(CameraObjectIntf* camera);
    void clear();

    const QList<CameraObjectIntf*>& cameras() const { return m_cameras; }
    int indexOf(CameraObjectIntf* camera) const { return int(m_cameras.indexOf(camera)); }

private:
    QList<CameraObjectIntf*> m_cameras;
};
