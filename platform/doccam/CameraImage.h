#pragma once

#include <QImage>

// One picture of a camera's stream. Cheap to copy (the picture is shared).
class CameraImage
{
public:
    CameraImage() = default;
    explicit CameraImage(const QImage& image, quint64 serial = 0)
        : m_image(image)
        , m_serial(serial)
    {
    }

    QImage getQImage() const { return m_image; }
    // Counts the pictures of the camera; 0 for an empty image.
    quint64 serial() const { return m_serial; }
    bool isEmpty() const { return m_image.isNull(); }

private:
    QImage m_image;
    quint64 m_serial = 0;
};
