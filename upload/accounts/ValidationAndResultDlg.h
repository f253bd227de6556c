#pragma once
// The outcomes of the account validations the options dialog starts at
// once: one row per site, "Starting..." until its outcome arrives. It also
// owns the texts of the failure codes.

#include "UploadIntf.h"

#include <QDialog>

#include "ui_ValidationAndResultDlg.h"

class ValidationAndResultDlg : public QDialog, public Ui::ValidationAndResultDlg
{
    Q_OBJECT
public:
    explicit ValidationAndResultDlg(QWidget* parent = nullptr);

    // Outcomes still awaited; raised by the creator for each validation.
    int pendingCount = 0;

    // The text (rich text, red) of a failure code; `site` (a title, see
    // UploadSites::titleOf) names the site where the text speaks of it.
    static QString getErrorString(int code, const QString& site = QString());

public slots:
    void validateComplete(UploadIntf::SOCIALSITE site, bool ok, int code);
};
