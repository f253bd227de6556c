/*
 * Sets up the notice and lets OK accept it.
 */
#include "UpdateAvailableDialog.h"

UpdateAvailableDialog::UpdateAvailableDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}
