#pragma once

#include <QImage>
#include <QWidget>

// What both pen status pictures share: a status shown as its picture, drawn
// smoothly scaled into a Side x Side square centred on the widget's middle
// point ((width - 1) / 2, (height - 1) / 2), nothing while disabled. A status
// without a picture (a value the pen layer does not define) shows none.
class StatusPicture : public QWidget
{
public:
    static constexpr int Side = 30;

    void enableStatusChange(bool enabled);
    int status() const { return m_status; }
    bool isStatusEnabled() const { return m_statusEnabled; }

protected:
    // The resource of a status's picture; empty for none.
    using PictureOf = QString (*)(int status);
    enum class Paint { Now, Later };

    StatusPicture(PictureOf pictureOf, int initialStatus, QWidget* parent);
    void showStatus(int status, Paint paint);
    void paintEvent(QPaintEvent* event) override;

private:
    PictureOf m_pictureOf;
    QImage m_image;
    int m_status;
    bool m_statusEnabled = false;
};
