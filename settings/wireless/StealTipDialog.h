#pragma once

#include "ui_StealTipDialog.h"

#include <QDialog>

// The take-over tip: asks the teacher to press the wireless camera's power
// button, with Cancel.
class StealTipDialog : public QDialog, public Ui::StealTipDialog
{
    Q_OBJECT
public:
    // Presenter: closing the tip counts as Cancel. DeviceSetting (the device
    // setting tool): only the Cancel button does, and texts re-translate.
    enum class Variant { Presenter, DeviceSetting };

    explicit StealTipDialog(QWidget* parent, Variant variant = Variant::Presenter);

    void updateLanguage();

signals:
    void stealCanceled();

public slots:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Variant m_variant;
};
