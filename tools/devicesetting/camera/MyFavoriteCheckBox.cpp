/*
 * Draws the favourite box with its own pictures and filters its mouse presses. A press on a ticked
 * box first asks the camera who owns it, and the answer decides between a warning and normal check
 * box handling.
 */
#include "camera/MyFavoriteCheckBox.h"

#include "AccessibleNames.h"

#include "DocCamResult.h"
#include "KiruWirelessDocCam.h"
#include "Prompt.h"

#include <QEvent>

namespace {
const QString& boxStyle()
{
    static const QString style = QStringLiteral(
        "QCheckBox::indicator:checked{image: url(:/img/image/MyPadlensChecked.png);}"
        "QCheckBox::indicator:unchecked{image: url(:/img/image/MyPadlensUnchecked.png);}");
    return style;
}
} // namespace

DeviceSetting::MyFavoriteCheckBox::MyFavoriteCheckBox(KiruWirelessDocCam* camera, QWidget* parent)
    : QCheckBox(parent)
    , m_camera(camera)
{
    setStyleSheet(boxStyle());
    // The box has no text of its own; its name says what it does.
    AccessibleNames::setTranslatedName(this, staticMetaObject.className(), QT_TR_NOOP("My Padlens"));
}

DeviceSetting::MyFavoriteCheckBox::~MyFavoriteCheckBox() = default;

bool DeviceSetting::MyFavoriteCheckBox::event(QEvent* event)
{
    // Only a press that would clear the box is checked; ticking is left to QCheckBox.
    if (event->type() == QEvent::MouseButtonPress && m_camera && isChecked()) {
        unsigned int owner = DocCamResult::OwnerFree;
        // Asked at each press, since ownership can change while the row is shown.
        m_camera->getOwnerIP(&owner);
        if (owner == DocCamResult::OwnerThisComputer) {
            // The name is the camera's own text: shown as plain text, never as markup.
            Prompt::Message message;
            message.icon = QMessageBox::Warning;
            message.text = m_camera->getName() + QLatin1Char(' ')
                + tr("is being used, so you can not remove it from My Padlens.");
            message.textFormat = Qt::PlainText;
            Prompt::instance()->showMessage(this, message);
            // The press is consumed here, so QCheckBox does not see it and the tick stays.
            return true;
        }
    }
    return QCheckBox::event(event);
}
