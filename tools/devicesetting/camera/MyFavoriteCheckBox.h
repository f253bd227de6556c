#pragma once

#include <QCheckBox>

class KiruWirelessDocCam;

namespace DeviceSetting {

// Corvik2's options dialog has a box of the same name for its own wireless
// page; this one lives in Tunewell's namespace so both link into one
// program. Include it as "camera/MyFavoriteCheckBox.h".
//
// The "My Padlens" box of a wireless camera row. A camera that this
// computer holds cannot be taken off the favourites with the mouse: the
// press is answered with a warning and the box stays ticked.
class MyFavoriteCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    MyFavoriteCheckBox(KiruWirelessDocCam* camera, QWidget* parent = nullptr);
    ~MyFavoriteCheckBox() override;

    KiruWirelessDocCam* camera() const { return m_camera; }

protected:
    bool event(QEvent* event) override;

private:
    KiruWirelessDocCam* m_camera;
};

} // namespace DeviceSetting
