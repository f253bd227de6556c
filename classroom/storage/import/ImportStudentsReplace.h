#pragma once
// The second window of a student import: the picked students whose ID is
// stored already with other data. The teacher picks the ones that replace
// the stored students; OK writes them with the import's new students, the
// close button drops the whole import (nothing is written).

#include "ImportStudentsWindow.h"
#include "StudentImportWrite.h"
#include "ui_ImportStudentsReplace.h"

class ImportStudentsReplace : public ImportStudentsWindow, public Ui::ImportStudentsReplace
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

private:
    void okClicked();

    StudentImportJob m_job;
    QString m_summary;
};
