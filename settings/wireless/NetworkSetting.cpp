/*
 * Edits a dongle's address range and channel and passes them on once they are usable.
 * setDongleConfiguration() and returnDefault() fill the four address fields, and a changed field
 * runs updateIPLabel(), which shows the end of the range. Save asks problem() for the first thing
 * wrong and either warns with it or emits setNetworkConfiguration(). The subnet mask has no field
 * of its own: m_mask keeps it from the last configuration and Save sends it back.
 */
#include "NetworkSetting.h"

#include "DialogLook.h"
#include "Prompt.h"
#include "SettingsResources.h"
#include "ShellResources.h"

#include <QCoreApplication>

namespace {
// A field's number, or -1 unless it holds 1 to 3 digits worth 0 to 255.
int octetOf(const QString& text)
{
    // The length and digit tests come first because toInt() alone would also take a sign or
    // surrounding blanks. Three digits give 999 at most, so the conversion cannot overflow.
    if (text.isEmpty() || text.size() > 3)
        return -1;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    const int value = text.toInt();
    return value <= 255 ? value : -1;
}

bool isContiguousMask(quint32 mask)
{
    // The inverse of a contiguous mask is a run of low ones, which shares no bit with its
    // successor: 0xFFFFFFFC gives 3, and 3 & 4 is 0. 0xFF00FF00 gives 0x00FF00FF, which shares
    // 0x00FF0000 with its successor and is refused. Mask 0 needs its own test, since its inverse
    // plus one wraps to 0 and would pass.
    const quint32 host = ~mask;
    return mask != 0 && (host & (host + 1)) == 0;
}
}

NetworkSetting::NetworkSetting(QWidget* parent, Variant variant) : QWidget(parent), m_variant(variant)
{
    ensureShellResources();
    ensureSettingsResources();
    setupUi(this);
    applyVariant();
    setWindowModality(Qt::ApplicationModal);
    // A channel's index in the box is its number minus one; the conversions in both directions
    // rely on this order.
    for (uint channel = 1; channel <= 11; ++channel)
        channelBox->addItem(QString::number(channel));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);
    for (QLineEdit* field : {ipEdit1, ipEdit2, ipEdit3, ipEdit4})
        connect(field, &QLineEdit::textChanged, this, &NetworkSetting::updateIPLabel);
    connect(btnSave, &QPushButton::clicked, this, &NetworkSetting::doSave);
    connect(btnDefault, &QPushButton::clicked, this, &NetworkSetting::returnDefault);
}

void NetworkSetting::applyVariant()
{
    if (m_variant == Variant::Presenter) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        DialogLook::adaptFonts(this, 0);
        return;
    }
    // The device-setting tool's window: framed, the platform's look.
    setWindowFlags(Qt::Tool);
    titleBar->hide();
    btnClose->hide();
    // Style sheets are cleared before the fonts are set, because a font given by a style sheet
    // would win over setFont().
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setStyleSheet(QString());
    for (QLabel* text : findChildren<QLabel*>()) {
        if (text->parentWidget() == fakeBackground && text->text() != QLatin1String(".")) {
            QFont font = text->font();
            font.setPointSize(12);
            text->setFont(font);
        }
    }
    DialogLook::adaptFonts(this, 0);
}

void NetworkSetting::setDongleConfiguration(uint channel, uint address, uint mask)
{
    // The shifts take the numbers from the top byte down: 0xC0A80201 fills in 192, 168, 2 and 1.
    ipEdit1->setText(QString::number(address >> 24));
    ipEdit2->setText(QString::number((address >> 16) & 255));
    ipEdit3->setText(QString::number((address >> 8) & 255));
    ipEdit4->setText(QString::number(address & 255));
    // Index -1 leaves the box without a choice, which problem() refuses until the user picks a
    // channel.
    channelBox->setCurrentIndex(channel >= 1 && channel <= 11 ? int(channel) - 1 : -1);
    m_mask = mask;
}

void NetworkSetting::updateIPLabel(QString)
{
    // A fourth number of 1 shows 1 + 4 - 1 = 4 as the last address. An empty field counts as 0 and
    // shows 3; judging the fields is left to problem().
    const int last = ipEdit4->text().toInt() + RangeSize - 1;
    ipLabel->setText(QStringLiteral("%1.%2.%3.%4").arg(ipEdit1->text(), ipEdit2->text(), ipEdit3->text()).arg(last));
}

// The checks run in a fixed order and stop at the first failure. `*address` is written only when
// all of them pass.
QString NetworkSetting::problem(quint32* address) const
{
    const QLineEdit* fields[] = {ipEdit1, ipEdit2, ipEdit3, ipEdit4};
    const QString names[] = {tr("The first number of the camera address"), tr("The second number of the camera address"),
                             tr("The third number of the camera address"), tr("The fourth number of the camera address")};
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        const int octet = octetOf(fields[i]->text());
        if (octet < 0)
            return tr("%1 must be a whole number from 0 to 255.").arg(names[i]);
        // Each number pushes the earlier ones up a byte, so 192, 168, 2, 1 end as 0xC0A80201.
        value = (value << 8) | quint32(octet);
    }
    if (value == 0)
        return tr("The camera address cannot be 0.0.0.0.");
    // With four addresses the limit is 255 - 3 = 252: 252 ends the range at 255, while 253 would
    // run to 256.
    if ((value & 255) > quint32(255 - (RangeSize - 1)))
        return tr("%1 must be %2 or less, so that the %3 camera addresses end at 255.")
            .arg(names[3]).arg(255 - (RangeSize - 1)).arg(RangeSize);
    if (channelBox->currentIndex() < 0)
        return tr("Choose a channel from 1 to 11.");
    if (!isContiguousMask(m_mask))
        return tr("The subnet mask of the dongle is not usable; read the dongle's configuration again.");
    *address = value;
    return {};
}

void NetworkSetting::doSave()
{
    quint32 address = 0;
    const QString refusal = problem(&address);
    if (!refusal.isEmpty()) {
        Prompt::warning(this, QCoreApplication::applicationName(), refusal);
        return;
    }
    emit setNetworkConfiguration(uint(channelBox->currentIndex() + 1), address, m_mask);
}

// Only fills the page: nothing is sent before Save, and m_mask keeps its current value.
void NetworkSetting::returnDefault()
{
    ipEdit1->setText(QString::number(DefaultAddress >> 24));
    ipEdit2->setText(QString::number((DefaultAddress >> 16) & 255));
    ipEdit3->setText(QString::number((DefaultAddress >> 8) & 255));
    ipEdit4->setText(QString::number(DefaultAddress & 255));
    channelBox->setCurrentIndex(int(DefaultChannel) - 1);
}

void NetworkSetting::mousePressEvent(QMouseEvent* event)
{
    if (m_variant == Variant::Presenter)
        m_drag.press(this, titleBar, event);
}

void NetworkSetting::mouseMoveEvent(QMouseEvent* event)
{
    if (m_variant == Variant::Presenter)
        m_drag.move(this, event);
}

void NetworkSetting::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_variant == Variant::Presenter)
        m_drag.release(event);
}
