#pragma once

#include "DeviceVariant.h"
#include "TitleDrag.h"
#include "ui_NetworkSetting.h"

#include <QWidget>

// The access-point network of the Wi-Fi dongle: the first of four camera
// addresses (the range runs to the fourth number plus 3) and the radio
// channel, 1 to 11. A holder fills it from a dongle's configuration; Save
// hands channel, first address and subnet mask back, once every field holds
// a usable value (otherwise a message names the field and nothing is sent).
// Addresses and masks are 32-bit numbers, the first number in the top byte.
//
// Presenter: a frameless window with the title "Network", a close cross and
// dragging by the title bar, in the suite's dark look. DeviceSetting: a
// framed tool window in the platform's look, without title bar.
class NetworkSetting : public QWidget, public Ui::NetworkSetting
{
    Q_OBJECT
public:
    using Variant = DeviceVariant;

    static constexpr quint32 DefaultAddress = 0xC0A80201; // 192.168.2.1
    static constexpr uint DefaultChannel = 6;
    // The subnet the page shows; sent back until a configuration brings another.
    static constexpr quint32 DefaultMask = 0xFFFFFFFC; // 255.255.255.252
    static constexpr int RangeSize = 4;

    explicit NetworkSetting(QWidget* parent = nullptr, Variant variant = Variant::Presenter);

    // Shows a dongle's configuration as given, usable or not.
    void setDongleConfiguration(uint channel, uint address, uint mask);
    quint32 subnetMask() const { return m_mask; }
    Variant variant() const { return m_variant; }

signals:
    void setNetworkConfiguration(uint channel, quint32 address, quint32 mask);

public slots:
    // Shows the last address of the range (the argument is not used).
    void updateIPLabel(QString);
    void doSave();
    void returnDefault();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void applyVariant();
    // The first problem of the page as a message for the user, or empty.
    QString problem(quint32* address) const;

    Variant m_variant;
    quint32 m_mask = DefaultMask;
    TitleDrag m_drag;
};
