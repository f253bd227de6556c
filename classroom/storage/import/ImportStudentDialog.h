#pragma once
// The small dialog behind "Import students": the teacher picks a student
// list (CSV) or a whole package (zvq), or saves the sample student list to
// fill in. OK hands the chosen path to the local storage page, which reads
// it while this dialog is still open.

#include "ui_ImportStudentDialog.h"

#include <QDialog>

class ImportStudentDialog : public QDialog, public Ui::ImportStudentDialog
{
    Q_OBJECT
public:
    explicit ImportStudentDialog(QWidget* parent);
    ~ImportStudentDialog() override;

    QString chosenPath() const { return m_path; }
    void updateString();

    // "<share>/Class/Sample students.csv", the sample shipped with the suite.
    static QString sampleFile();

signals:
    void getImportFilePath(QString path);

private slots:
    void openFile();
    void clickOK();
    void clickSample();
    void showErrMsgBox(QString text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_path;
    QString m_sampleTarget;
    QString m_extension;
    QString m_packageFolder;
};
