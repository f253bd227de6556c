#include "ImportStudentsProfile.h"

#include "ClassWindowSupport.h"
#include "StorageResources.h"
#include "ImportStudentsReplace.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "Prompt.h"
#include "StudentImportWrite.h"

#include <QCoreApplication>
#include <QSet>

ImportStudentsProfile::ImportStudentsProfile(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    ensureStorageResources();
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    setWindowTitle(labelTitle->text());
    classDB = ClassWindows::service();
    replaceDialog = new ImportStudentsReplace(nullptr);
    connect(btnOK, &QPushButton::clicked, this, &ImportStudentsProfile::okClicked);
    connect(btnCancel, &QPushButton::clicked, this, &ImportStudentsProfile::cancelClicked);
    connect(btnClose, &QToolButton::clicked, this, &ImportStudentsProfile::cancelClicked);
    connect(iconView, &ImportStudentIconView::selectStudent, this, &ImportStudentsProfile::selectStudent);
    connect(boxSelectAll, &QCheckBox::clicked, this, &ImportStudentsProfile::selectAll);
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
    iconView->clearAll();
    boxSelectAll->setChecked(false);
    QSet<QString> seen;
    for (const KiruVisionStudent& student : std::as_const(list)) {
        const QString key = student.studentId.toLower();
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
    setWindowTitle(labelTitle->text());
    iconView->updateString();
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

void ImportStudentsProfile::cancelClicked()
{
    close();
}

void ImportStudentsProfile::selectStudent(KiruVisionStudent)
{
    // The grid keeps the picks; the box follows them.
    const int picked = iconView->pickedCount();
    boxSelectAll->setChecked(picked > 0 && picked == iconView->pickableCount());
}

void ImportStudentsProfile::selectAll(bool checked)
{
    if (checked)
        iconView->selectAll();
    else
        iconView->unselectAll();
}

void ImportStudentsProfile::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, event, topFrame))
        QDialog::mousePressEvent(event);
}

void ImportStudentsProfile::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void ImportStudentsProfile::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
