#pragma once

#include "ui_UpdateAvailableDialog.h"

#include <QDialog>

// Tells that new firmware is available for a wireless camera and asks, with
// a check box that starts checked, whether to check again at the next start.
// The holder stores the box's state however the notice was closed.
class UpdateAvailableDialog : public QDialog, public Ui::UpdateAvailableDialog
{
    Q_OBJECT
public:
    explicit UpdateAvailableDialog(QWidget* parent);

    bool isShowUpNextTimeChecked() const { return checkNextTime->isChecked(); }
};
