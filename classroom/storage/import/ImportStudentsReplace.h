#pragma once
// The second window of a student import: the picked students whose ID is
// stored already with other data. The teacher picks the ones that replace
// the stored students; OK writes them with the import's new students, the
// close button drops the whole import (nothing is written).

#include "StudentImportWrite.h"
#include "ui_ImportStudentsReplace.h"

#include "FramelessDrag.h"

#include <QDialog>

class KiruVisionClassDBManagerIntf;

class ImportStudentsReplace : public QDialog, public Ui::ImportStudentsReplace
{
    Q_OBJECT
public:
    explicit ImportStudentsReplace(QWidget* parent);
    ~ImportStudentsReplace() override;

    // The import's new students, the conflicting ones (shown), whether it
    // comes from a CSV file, and the CSV rows' classes.
    void initialStudentList(QList<KiruVisionStudent> newStudents, QList<KiruVisionStudent> conflicts, bool fromCsv,
                            StudentClasses studentClasses);
    // What the import carries besides: students stored unchanged (they
    // still join their rows' classes) and what reading the file found.
    void setPendingImport(QList<KiruVisionStudent> unchanged, ImportNotes notes);
    void updateString();

    // The summary of the last OK (empty when the import was clean).
    QString lastSummary() const { return m_summary; }

private slots:
    void okClicked();
    void cancelClicked();
    void selectStudent(KiruVisionStudent student);
    void selectAll(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FramelessDrag m_drag;
    KiruVisionClassDBManagerIntf* classDB;
    StudentImportJob m_job;
    QString m_summary;
};
