#pragma once

#include "ui_DongleProgressWidget.h"

#include <QWidget>

// A passive busy popup over its parent while the Wi-Fi dongle starts its
// access-point mode: an endless bar over one line of bold white text, on
// the frame of the connection box, 280 x 70. Its holder shows, places and
// hides it.
class DongleProgressWidget : public QWidget, public Ui::DongleProgressWidget
{
    Q_OBJECT
public:
    static constexpr int PopupWidth = 280;
    static constexpr int PopupHeight = 70;

    explicit DongleProgressWidget(QWidget* parent);

    // One line; a long text is cut, the popup keeps its size.
    void setText(const QString& text);
    // The text while the dongle starts its access-point mode.
    static QString startingApModeText() { return tr("Dongle is starting AP mode"); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
