#pragma once

#include "KiruPenTypes.h"

#include <QImage>
#include <QWidget>

// The signal picture of a pen: connected, or not heard (weak or none),
// drawn into a 30 x 30 square in the middle of the widget, nothing while
// disabled. A value the pen layer does not define shows no picture.
class SignalStatusDisplayer : public QWidget
{
public:
    explicit SignalStatusDisplayer(QWidget* parent = nullptr);

    void statusChange(KiruPenSignalStatus status);
    void enableStatusChange(bool enabled);

    static QString pictureOf(int status);
    int status() const { return m_status; }
    bool isStatusEnabled() const { return m_statusEnabled; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    int m_status = KIRUPEN_SIGNAL_NONE;
    bool m_statusEnabled = false;
};
