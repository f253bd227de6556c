#pragma once

#include "DeviceVariant.h"
#include "ui_StealTipDialog.h"

#include <QDialog>

// The take-over tip: asks the teacher to press the wireless camera's power
// button, with Cancel. Cancel, Escape and closing the tip through its frame
// all count as Cancel (stealCanceled()).
class StealTipDialog : public QDialog, public Ui::StealTipDialog
{
    Q_OBJECT
public:
    // Presenter: every close of the tip counts as Cancel, the box's own
    // closing included. DeviceSetting (the device setting tool): the box
    // closes the tip quietly, and texts re-translate.
    using Variant = DeviceVariant;

    explicit StealTipDialog(QWidget* parent, Variant variant = Variant::Presenter);

    void updateLanguage();
    // The holder's own close: quiet in the device-setting variant.
    void closeFromHolder();

signals:
    void stealCanceled();

public slots:
    void closeClicked();
    // Escape.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Variant m_variant;
    bool m_closingFromHolder = false;
};
