#pragma once

#include <QCheckBox>
#include <QPointer>

#include "CameraObjectIntf.h"

// The "My Padlens" box of a wireless camera row. The user cannot change the
// box of an offline row (bound to no camera), and cannot take the mark away
// from a camera that is connected: that refusal is explained in a message.
// Both guards hold for the mouse and the keyboard alike; setChecked() from
// the program is never refused. The box takes no hold on its camera (the
// page holds it while the row lists it). Its star pictures come from the
// style sheet of the table that holds the boxes (one sheet for all rows: a
// sheet per box costs a style pass per row).
class MyFavoriteCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit MyFavoriteCheckBox(CameraObjectIntf* camera, QWidget* parent = nullptr);

    CameraObjectIntf* camera() const { return m_camera; }
    // The row lost its camera (it went away): the box now guards as offline.
    void unbindCamera() { m_camera = nullptr; }

protected:
    // Every user toggle (click, space bar) ends here.
    void nextCheckState() override;
    // The whole cell takes the click, not only the star.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    QPointer<CameraObjectIntf> m_camera;
};
