/*
 * Turns the ways of leaving the tip into stealCanceled(), and marks the holder's own close with a
 * flag so that the device-setting variant can keep it quiet.
 */
#include "StealTipDialog.h"
#include "SettingsResources.h"

#include <QCloseEvent>

StealTipDialog::StealTipDialog(QWidget* parent, Variant variant)
    : QDialog(parent)
    , m_variant(variant)
{
    ensureSettingsResources();
    setupUi(this);
    if (m_variant == Variant::DeviceSetting)
        msgSteal->setFont(QFont(QStringLiteral("Microsoft Sans Serif"), msgSteal->font().pointSize(), QFont::Bold));
    connect(btnClose, &QPushButton::clicked, this, &StealTipDialog::closeClicked);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void StealTipDialog::updateLanguage()
{
    retranslateUi(this);
}

// The button only announces the cancel; the tip stays open until its holder closes it.
void StealTipDialog::closeClicked()
{
    emit stealCanceled();
}

void StealTipDialog::reject()
{
    // Escape hides a dialog without a close event: it would leave the
    // invisible connection box up. It counts as Cancel.
    emit stealCanceled();
    QDialog::reject();
}

void StealTipDialog::closeFromHolder()
{
    // close() delivers the close event before it returns, so the flag covers exactly this one
    // close.
    m_closingFromHolder = true;
    close();
    m_closingFromHolder = false;
}

void StealTipDialog::closeEvent(QCloseEvent* event)
{
    if (m_variant == Variant::Presenter || !m_closingFromHolder)
        emit stealCanceled();
    // The base closeEvent() is not called: it would run reject() on a visible tip and emit the
    // cancel again.
    event->accept();
}
