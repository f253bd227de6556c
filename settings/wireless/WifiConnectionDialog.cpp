/*
 * Shows the connection box or, during a take-over, the tip in its place. startWithStealTip() has
 * to come before the show, because showEvent() reads its flag. The box then turns invisible but is
 * not hidden, since a hide would run hideEvent() and close the tip. endStealTip() brings the box
 * back, and a cancel from the tip goes on as connectionCanceled().
 */
#include "WifiConnectionDialog.h"

#include "BoxFramePainter.h"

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
    // In the presenter this close also makes the tip emit stealCanceled(), which is passed on as
    // connectionCanceled().
    m_tip->closeFromHolder();
    setInvisible(false);
}

void WifiConnectionDialog::setText(const QString& text)
{
    label->setText(text);
}

void WifiConnectionDialog::updateLanguage()
{
    retranslateUi(this);
    // The current message is not translated: the label stays empty until the next setText().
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

void WifiConnectionDialog::reject()
{
    // In the presenter the hide closes the tip, which cancels; the
    // device-setting tool closes it quietly, so Escape cancels here.
    if (m_variant == Variant::DeviceSetting)
        emit connectionCanceled();
    QDialog::reject();
}

void WifiConnectionDialog::setInvisible(bool invisible)
{
    m_invisible = invisible;
    bar->setVisible(!invisible);
    label->setVisible(!invisible);
    setAutoFillBackground(!invisible);
    // Callers read the opacity as the take-over state.
    setWindowOpacity(invisible ? 0.0 : 1.0);
    update();
}

void WifiConnectionDialog::paintEvent(QPaintEvent*)
{
    // Skipping the frame leaves nothing of the box drawn while the tip stands in for it.
    if (m_invisible)
        return;
    QPainter painter(this);
    paintBoxFrame(painter, width(), height());
}

void WifiConnectionDialog::showEvent(QShowEvent*)
{
    if (m_stealTip) {
        m_tip->show();
        setInvisible(true);
    }
}

// m_stealTip is left as it is, so a box shown again opens with the tip unless
// startWithStealTip(false) or endStealTip() came in between.
void WifiConnectionDialog::hideEvent(QHideEvent*)
{
    m_tip->closeFromHolder();
    setInvisible(false);
}
