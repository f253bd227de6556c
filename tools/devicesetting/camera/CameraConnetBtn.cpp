/*
 * Turns a plain click into connetClicked with the stored camera pointer, so that one slot can
 * serve the buttons of many rows.
 */
#include "CameraConnetBtn.h"

CameraConnetBtn::CameraConnetBtn(void* camera, QWidget* parent)
    : QPushButton(parent)
    , m_camera(camera)
{
    connect(this, &QPushButton::clicked, this, &CameraConnetBtn::buttonClicked);
    setFixedSize(ButtonWidth, ButtonHeight);
}

CameraConnetBtn::~CameraConnetBtn()
{
    disconnect(this, nullptr, nullptr, nullptr);
}

void CameraConnetBtn::buttonClicked()
{
    emit connetClicked(m_camera);
}
