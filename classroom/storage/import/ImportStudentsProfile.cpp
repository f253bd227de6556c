/*
 * Runs the first step of a student import: the grid is filled, the picked students are compared
 * with the stored ones, and the import is then written here or handed to the replace window.
 * addStudentList() resets the notes from reading, so setReadNotes() has to come after it. When a
 * conflict is found, the other window does the writing and keeps the summary, and the one held
 * here does not change.
 */
#include "ImportStudentsProfile.h"

#include "ImportStudentsReplace.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "Prompt.h"
#include "StudentImportWrite.h"

#include <QCoreApplication>
#include <QSet>

ImportStudentsProfile::ImportStudentsProfile(QWidget* parent)
    : ImportStudentsWindow(parent)
{
    setupUi(this);
    bindForm(labelTitle, topFrame, iconView, boxSelectAll);
    // It has no parent widget, so Qt's parent ownership does not free it; the destructor has to.
    replaceDialog = new ImportStudentsReplace(nullptr);
    connect(btnOK, &QPushButton::clicked, this, &ImportStudentsProfile::okClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(btnClose, &QToolButton::clicked, this, &QWidget::close);
}

ImportStudentsProfile::~ImportStudentsProfile()
{
    delete replaceDialog;
}

void ImportStudentsProfile::addClassesList(StudentClasses list)
{
    studentClasses = list;
}

void ImportStudentsProfile::addStudentList(QList<KiruVisionStudent> list, bool csv)
{
    fromCsv = csv;
    m_notes = ImportNotes();
    m_summary.clear();
    clearGrid();
    QSet<QString> seen;
    for (const KiruVisionStudent& student : std::as_const(list)) {
        const QString key = student.studentId.toLower();
        // Letter case does not make an ID different: after "A7", a student with "a7" is added as a
        // repeat.
        iconView->addItem(student, seen.contains(key));
        seen.insert(key);
    }
}

void ImportStudentsProfile::setReadNotes(ImportNotes notes)
{
    m_notes = notes;
}

void ImportStudentsProfile::updateString()
{
    retranslateUi(this);
    retranslateWindow();
    replaceDialog->updateString();
}

void ImportStudentsProfile::okClicked()
{
    const QList<KiruVisionStudent> picked = iconView->pickedStudents();
    if (picked.isEmpty()) {
        Prompt::information(nullptr, QCoreApplication::applicationName(), tr("Select at least one student!"));
        return;
    }
    const StudentImportMerge::Split split = StudentImportMerge(classDB).split(picked, fromCsv);
    // One conflict holds back the whole import: the new and unchanged students travel along and
    // are written only after OK in the replace window. initialStudentList() must run before
    // setPendingImport(), because it starts a fresh job.
    if (!split.conflicts.isEmpty()) {
        replaceDialog->initialStudentList(split.fresh, split.conflicts, fromCsv, studentClasses);
        replaceDialog->setPendingImport(split.unchanged, m_notes);
        close();
        replaceDialog->show();
        replaceDialog->raise();
        return;
    }
    close();
    StudentImportJob job;
    job.fresh = split.fresh;
    job.unchanged = split.unchanged;
    job.fromCsv = fromCsv;
    job.studentClasses = studentClasses;
    job.notes = m_notes;
    m_summary = writeStudentImport(classDB, job);
}
