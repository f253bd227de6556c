#pragma once
// The About box: logo, name, version, legal notice, the maker's web site and
// a button that starts the updater. Opened modally by the module host.

#include "ui_AboutDialog.h"

#include <QDialog>

class AboutDialog : public QDialog, public Ui::AboutDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    static constexpr int Width = 342;
    static constexpr int Height = 510;

private slots:
    // Starts freshet with "KiruVision"; the dialog stays open.
    void openCheckForUpdate();
};
