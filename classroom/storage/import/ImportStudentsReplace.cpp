#include "ImportStudentsReplace.h"

#include "ClassWindowSupport.h"
#include "StorageResources.h"
#include "KiruVisionClassDBManagerIntf.h"

ImportStudentsReplace::ImportStudentsReplace(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    ensureStorageResources();
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    setWindowTitle(labelTitle->text());
    classDB = ClassWindows::service();
    connect(btnOK, &QPushButton::clicked, this, &ImportStudentsReplace::okClicked);
    connect(btnClose, &QToolButton::clicked, this, &ImportStudentsReplace::cancelClicked);
    connect(iconView, &ImportStudentIconView::selectStudent, this, &ImportStudentsReplace::selectStudent);
    connect(boxSelectAll, &QCheckBox::clicked, this, &ImportStudentsReplace::selectAll);
}

ImportStudentsReplace::~ImportStudentsReplace() = default;

void ImportStudentsReplace::initialStudentList(QList<KiruVisionStudent> newStudents,
                                               QList<KiruVisionStudent> conflicts, bool fromCsv,
                                               StudentClasses studentClasses)
{
    m_job = StudentImportJob();
    m_job.fresh = newStudents;
    m_job.fromCsv = fromCsv;
    m_job.studentClasses = studentClasses;
    iconView->clearAll();
    boxSelectAll->setChecked(false);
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
    setWindowTitle(labelTitle->text());
    iconView->updateString();
}

void ImportStudentsReplace::okClicked()
{
    StudentImportJob job = m_job;
    job.replacements = iconView->pickedStudents();
    close();
    m_summary = writeStudentImport(classDB, job);
}

void ImportStudentsReplace::cancelClicked()
{
    close();
}

void ImportStudentsReplace::selectStudent(KiruVisionStudent)
{
    // The grid keeps the picks; the box follows them.
    const int picked = iconView->pickedCount();
    boxSelectAll->setChecked(picked > 0 && picked == iconView->pickableCount());
}

void ImportStudentsReplace::selectAll(bool checked)
{
    if (checked)
        iconView->selectAll();
    else
        iconView->unselectAll();
}

void ImportStudentsReplace::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, event, topFrame))
        QDialog::mousePressEvent(event);
}

void ImportStudentsReplace::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void ImportStudentsReplace::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
