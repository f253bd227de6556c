#pragma once

#include <QPushButton>

// The "Connect" button of a camera row: carries its camera (not owned) and
// hands it back with connetClicked when clicked. Fixed at 75 x 23.
class CameraConnetBtn : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 75;
    static constexpr int ButtonHeight = 23;

    CameraConnetBtn(void* camera, QWidget* parent = nullptr);
    ~CameraConnetBtn() override;

    void* camera() const { return m_camera; }

signals:
    void connetClicked(void* camera);

private slots:
    void buttonClicked();

private:
    void* m_camera;
};
