/*
 * Holds an import that is waiting for the teacher's answer about conflicting students. The new and
 * unchanged students sit in m_job while the grid shows the conflicts, and OK adds the picked ones
 * as replacements before everything is written in one call.
 */
#include "ImportStudentsReplace.h"

#include "KiruVisionClassDBManagerIntf.h"

ImportStudentsReplace::ImportStudentsReplace(QWidget* parent)
    : ImportStudentsWindow(parent)
{
    setupUi(this);
    bindForm(labelTitle, topFrame, iconView, boxSelectAll);
    connect(btnOK, &QPushButton::clicked, this, &ImportStudentsReplace::okClicked);
    connect(btnClose, &QToolButton::clicked, this, &QWidget::close);
}

ImportStudentsReplace::~ImportStudentsReplace() = default;

void ImportStudentsReplace::initialStudentList(QList<KiruVisionStudent> newStudents,
                                               QList<KiruVisionStudent> conflicts, bool fromCsv,
                                               StudentClasses studentClasses)
{
    // Resetting the job drops the unchanged students and notes of an earlier import, which is why
    // setPendingImport() has to follow this call.
    m_job = StudentImportJob();
    m_job.fresh = newStudents;
    m_job.fromCsv = fromCsv;
    m_job.studentClasses = studentClasses;
    clearGrid();
    for (const KiruVisionStudent& student : std::as_const(conflicts))
        iconView->addItem(student);
}

void ImportStudentsReplace::setPendingImport(QList<KiruVisionStudent> unchanged, ImportNotes notes)
{
    m_job.unchanged = unchanged;
    m_job.notes = notes;
}

void ImportStudentsReplace::updateString()
{
    retranslateUi(this);
    retranslateWindow();
}

void ImportStudentsReplace::okClicked()
{
    // Works on a copy, so m_job itself never holds replacements. With nothing picked the new
    // students are still written, and the conflicting ones stay as stored.
    StudentImportJob job = m_job;
    job.replacements = iconView->pickedStudents();
    close();
    m_summary = writeStudentImport(classDB, job);
}
