#include "WifiConnectionDialog.h"

#include <QLinearGradient>
#include <QPainter>

WifiConnectionDialog::WifiConnectionDialog(QWidget* parent, Variant variant)
    : QDialog(parent)
    , m_variant(variant)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QPalette white;
    white.setBrush(QPalette::Active, QPalette::WindowText, QBrush(Qt::white));
    white.setBrush(QPalette::Inactive, QPalette::WindowText, QBrush(Qt::white));
    label->setPalette(white);
    setPalette(white);
    setFixedSize(BoxWidth, BoxHeight);
    m_tip = new StealTipDialog(this, variant);
    connect(m_tip, &StealTipDialog::stealCanceled, this, &WifiConnectionDialog::stealCanceled);
}

void WifiConnectionDialog::startWithStealTip(bool steal)
{
    m_stealTip = steal;
}

void WifiConnectionDialog::endStealTip()
{
    m_stealTip = false;
    m_tip->close();
    setWindowOpacity(1.0);
}

void WifiConnectionDialog::setText(const QString& text)
{
    label->setText(text);
}

void WifiConnectionDialog::updateLanguage()
{
    retranslateUi(this);
    label->clear();
    m_tip->updateLanguage();
}

void WifiConnectionDialog::stealCanceled()
{
    // The device-setting tool drops a Cancel that arrives after the take-over ended.
    if (m_variant == Variant::DeviceSetting && !m_stealTip)
        return;
    emit connectionCanceled();
}

void WifiConnectionDialog::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(0, 0, w, h, QColor(150, 150, 150));
    painter.fillRect(2, 2, w - 4, h - 4, Qt::black);
    QLinearGradient gradient(QPointF(w / 2, 0), QPointF(w / 2, h));
    gradient.setColorAt(0.2, QColor(190, 190, 190));
    gradient.setColorAt(0.5, QColor(150, 150, 150));
    gradient.setColorAt(1.0, QColor(50, 50, 50));
    painter.fillRect(3, 3, w - 6, h - 6, gradient);
}

void WifiConnectionDialog::showEvent(QShowEvent*)
{
    if (m_stealTip) {
        m_tip->show();
        setWindowOpacity(0.0);
    }
}

void WifiConnectionDialog::hideEvent(QHideEvent*)
{
    m_tip->close();
    setWindowOpacity(1.0);
}
