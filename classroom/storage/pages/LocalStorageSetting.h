#pragma once
// The local page of the storage dialog: "Import full classes" (load a whole
// package and restore it), "Import students" (from a CSV student list or a
// package, through the import windows) and "Export full classes" (the
// active classes and the students of no class into a whole package).
// Exports reach their file in one step: the package is written beside the
// target under a temporary name and renamed over it only when complete.

#include "StoragePage.h"
#include "ui_LocalStorageSetting.h"

class ImportStudentDialog;
class ImportStudentsProfile;
class VelorDataManager;

class LocalStorageSetting : public StoragePage, public Ui::LocalStorageSetting
{
    Q_OBJECT
public:
    explicit LocalStorageSetting(QWidget* parent);
    ~LocalStorageSetting() override;

    void updateString();

    ImportStudentDialog* importDialog() const { return m_importDialog; }
    ImportStudentsProfile* selectionDialog() const { return m_profile; }
    // "<Documents>/Kiru/Class".
    QString packageFolder() const { return m_packageFolder; }

public slots:
    void importClicked();
    void exportClicked();
    void importStudentsClicked();
    void startImport(QString path);

private:
    QString packageFilter() const;

    ImportStudentsProfile* m_profile;
    QString m_extension;
    QString m_packageFolder;
    ImportStudentDialog* m_importDialog;
    // The suite's language, which chooses the code page of lists not in UTF.
    VelorDataManager* m_settings;
};
