/*
 * Builds a modal box without a system frame, whose OK emits the typed text through setSearchIp()
 * and then hides it. Hiding keeps the object and its field, so showEvent() clears the text and
 * sets the focus each time. The mouse events go to m_drag, as there is no system title bar to move
 * the window by.
 */
#include "InputIpDialog.h"

#include "DialogLook.h"
#include "SettingsResources.h"
#include "ShellResources.h"

InputIpDialog::InputIpDialog(QWidget* parent) : QDialog(parent)
{
    ensureShellResources();
    ensureSettingsResources();
    setupUi(this);
    DialogLook::adaptFonts(this, 0);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(btnOK, &QPushButton::clicked, this, &InputIpDialog::clickOK);
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);
}

void InputIpDialog::clickOK()
{
    // A directly connected slot runs here, while the box is still visible.
    emit setSearchIp(ipEdit->text());
    hide();
}

void InputIpDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event); // placed over its holder like any dialog
    ipEdit->clear();
    ipEdit->setFocus();
}

void InputIpDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, titleBar, event);
}

void InputIpDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void InputIpDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
