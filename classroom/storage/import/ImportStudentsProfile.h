#pragma once
// "Import Student's Profile": the students found in a CSV file or a package,
// as a grid of cells the teacher picks one by one. OK skips picked students
// stored already unchanged, sends those whose ID is stored with other data
// (active or inactive) to the replace window, and otherwise writes the new
// ones: restored from the package, or created from the CSV rows and joined
// to the classes the rows name. Nothing stored is overwritten unasked.

#include "ImportStudentsWindow.h"
#include "ImportSummary.h"
#include "StudentImportMerge.h"
#include "ui_ImportStudentsProfile.h"

class ImportStudentsReplace;

class ImportStudentsProfile : public ImportStudentsWindow, public Ui::ImportStudentsProfile
{
    Q_OBJECT
public:
    explicit ImportStudentsProfile(QWidget* parent);
    ~ImportStudentsProfile() override;

    void addClassesList(StudentClasses list);
    // Fills the grid; a later student with an ID seen before is marked and
    // cannot be picked (only the first is imported).
    void addStudentList(QList<KiruVisionStudent> list, bool fromCsv);
    // What reading the source found, for the summary after the import.
    void setReadNotes(ImportNotes notes);
    ImportStudentsReplace* replaceWindow() const { return replaceDialog; }
    void updateString();

    // The summary of the last import finished here (empty when clean).
    QString lastSummary() const { return m_summary; }

private:
    void okClicked();

    ImportStudentsReplace* replaceDialog;
    bool fromCsv = true;
    StudentClasses studentClasses;
    ImportNotes m_notes;
    QString m_summary;
};
