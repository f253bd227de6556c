/*
 * Fills a form from a student, checks it, and writes it to the class database before emitting the
 * result. Two copies carry the state: m_working holds what the form says, m_unedited what the
 * database is known to hold. createStudent() or editStudent() sets up form and mode before a save.
 * save() then runs store(), which validates, copies the form into m_working and either creates the
 * student or goes through writeExisting(); a new student also joins the class. m_createMode and
 * m_joinPending choose the path, so a repeated save continues where the last one stopped.
 */
#include "StudentInfoDialog.h"

#include "ClassPictures.h"
#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "ModuleLogs.h"
#include "PhotoDecode.h"

#include <QRegularExpressionValidator>

namespace {
// As a validator the pattern must match the whole text, so an address ends in a dot and two to
// four letters: "org" fits, a single letter does not.
const QString EmailPattern = QStringLiteral("\\b[A-Za-z0-9._]+@[A-Za-z0-9.]+\\.[A-Za-z]{2,4}\\b");
const QString StudentIdPattern = QStringLiteral("([A-Z]|[a-z]|[0-9])+");
// Must match the order in which the constructor adds the combo box items; index 0 stands for
// gender true in the student record.
constexpr int MaleIndex = 0;
constexpr int FemaleIndex = 1;

bool blank(const QLineEdit* edit)
{
    return edit->text().trimmed().isEmpty();
}
}

StudentInfoDialog::StudentInfoDialog(QWidget* parent)
    : ProfileEditor(parent)
{
    setupUi(this);
    // Adding the first item makes it current and emits currentIndexChanged. The slot is connected
    // only afterwards, so no picture is drawn during setup.
    genderComboBox->addItem(tr("Male"), QStringLiteral("Male"));
    genderComboBox->addItem(tr("Female"), QStringLiteral("Female"));
    bindForm({studentInfoTitle, topFrame, iconImageLabel, saveButton, cancelButton, btnClose});
    connect(genderComboBox, &QComboBox::currentIndexChanged, this, &StudentInfoDialog::genderSelectChange);
    studentID->setValidator(new QRegularExpressionValidator(QRegularExpression(StudentIdPattern), this));
    auto* emailValidator = new QRegularExpressionValidator(QRegularExpression(EmailPattern), this);
    email->setValidator(emailValidator);
    parentEmail->setValidator(emailValidator);
    ClassWindows::enlargeFonts(this, 2);
}

StudentInfoDialog::~StudentInfoDialog()
{
    disconnect(this, nullptr, this, nullptr);
}

// Drops a pending join too, so the new form cannot continue an earlier half-saved student.
// m_unedited is not reset: store() sets it once the student is created, before writeExisting()
// reads it.
void StudentInfoDialog::createStudent(KiruVisionClass cls)
{
    m_class = cls;
    m_working = KiruVisionStudent();
    m_createMode = true;
    m_joinPending = false;
    clearTable();
    m_photoPath.clear();
    m_crop = QRect();
    showPhoto();
    genderComboBox->setCurrentIndex(MaleIndex);
}

// Both copies start as the whole student, so fields that the form does not show pass through a
// save unchanged.
void StudentInfoDialog::editStudent(KiruVisionStudent student)
{
    m_working = student;
    m_unedited = student;
    m_createMode = false;
    m_joinPending = false;
    studentID->setText(student.studentId);
    email->setText(student.email);
    address->setText(student.address);
    parentName->setText(student.parentName);
    parentEmail->setText(student.parentEmail);
    parentPhone->setText(student.parentPhone);
    firstName->setText(student.firstName);
    lastName->setText(student.lastName);
    // May call genderSelectChange() while m_photoPath still belongs to the previous student;
    // showPhoto() at the end draws the right picture.
    genderComboBox->setCurrentIndex(student.gender ? MaleIndex : FemaleIndex);
    m_photoPath = student.photoPath;
    m_crop = QRect(student.cropX, student.cropY, int(student.cropWidth), int(student.cropHeight));
    // A stored size of 0 by 0 means no crop. The position goes as well: (10, 20, 0, 0) becomes the
    // default QRect.
    if (student.cropWidth == 0 && student.cropHeight == 0)
        m_crop = QRect();
    showPhoto();
}

void StudentInfoDialog::clearTable()
{
    for (QLineEdit* edit : {studentID, email, address, parentName, parentEmail, parentPhone, firstName, lastName})
        edit->clear();
    genderComboBox->setCurrentIndex(MaleIndex);
}

// Stops at the first blank field, so one save shows one warning at most. The remaining fields may
// stay empty.
bool StudentInfoDialog::checkStudentContent()
{
    // Blanks only count as empty: such a name could not be told apart on a
    // tile, nor such an id typed again.
    if (blank(firstName)) {
        ClassWindows::warn(this, tr("First name field cannot be empty."));
        return false;
    }
    if (blank(lastName)) {
        ClassWindows::warn(this, tr("Last name field cannot be empty."));
        return false;
    }
    if (blank(studentID)) {
        ClassWindows::warn(this, tr("Student ID field cannot be empty."));
        return false;
    }
    return true;
}

// Copies the text as typed; blank() trims only for its test. store() calls this after the check,
// so a refused form leaves m_working as it was.
void StudentInfoDialog::saveTableToStudent()
{
    m_working.firstName = firstName->text();
    m_working.lastName = lastName->text();
    m_working.studentId = studentID->text();
    m_working.email = email->text();
    m_working.address = address->text();
    m_working.parentName = parentName->text();
    m_working.parentEmail = parentEmail->text();
    m_working.parentPhone = parentPhone->text();
    m_working.gender = genderComboBox->currentIndex() == MaleIndex;
    m_working.photoPath = m_photoPath;
    storeCrop(m_working, "student");
}

bool StudentInfoDialog::writeExisting()
{
    // An id changed in letter case only is the same student to the service;
    // the profile write below stores the new case.
    if (QString::compare(m_unedited.studentId, m_working.studentId, Qt::CaseInsensitive) != 0) {
        // The id goes first, addressed by the old record. From "ab12" to "ab13": if this succeeds
        // and the profile write fails, m_unedited already says "ab13", so the next save skips this
        // step and repeats only the profile write.
        const int code = m_service->changeStudentId(m_unedited, m_working.studentId);
        if (code != KiruVisionClassDBManagerIntf::Success) {
            _visionWidgetLog::log(2, "Access DB failed, changeStudentID return error 0x%x", unsigned(code));
            ClassWindows::warn(this, code == KiruVisionClassDBManagerIntf::StudentExists
                                         ? tr("A student with this Student ID already exists.")
                                         : tr("Unable to modify student id."));
            return false;
        }
        // The stored student answers to the new id from now on, also when
        // the profile write below fails.
        m_unedited.studentId = m_working.studentId;
    }
    const int code = m_service->writeStudent(m_working);
    if (code != KiruVisionClassDBManagerIntf::Success) {
        _visionWidgetLog::log(2, "Access DB failed, writeStudent return error 0x%x", unsigned(code));
        ClassWindows::warn(this, code == KiruVisionClassDBManagerIntf::StudentExists
                                     ? tr("A student with the same Student ID already exists. Please use another value.")
                                     : tr("Unable to modify student profile."));
        return false;
    }
    // Later id comparisons start from what has just been stored.
    m_unedited = m_working;
    return true;
}

// Nothing is emitted unless each needed write succeeded. If creation works and the join fails,
// m_joinPending sends the next save through writeExisting(), which also picks up edits made in
// between, and then to joinClass() again.
bool StudentInfoDialog::store()
{
    if (!checkStudentContent())
        return false;
    saveTableToStudent();
    if (!m_createMode) {
        if (!writeExisting())
            return false;
        emit studentModified(m_working);
        return true;
    }
    if (m_joinPending) {
        if (!writeExisting())
            return false;
    } else {
        const int code = m_service->createStudent(m_working);
        if (code != KiruVisionClassDBManagerIntf::Success) {
            _visionWidgetLog::log(2, "Access DB failed, createStudent return error 0x%x", unsigned(code));
            ClassWindows::warn(this, code == KiruVisionClassDBManagerIntf::StudentExists
                                         ? tr("A student with the same Student ID already exists. Please use another value.")
                                         : tr("Unable to add a new student."));
            return false;
        }
        // From here on the student exists: the picture is the stored copy.
        m_unedited = m_working;
        // Without this, saveTableToStudent() would put the path of the picked file back into
        // m_working on a retry.
        m_photoPath = m_working.photoPath;
    }
    // A class without a subject means no class: the student is created and reported but joins
    // nothing.
    if (!m_class.subject.isEmpty()) {
        const int code = m_service->joinClass(m_working, m_class);
        if (code != KiruVisionClassDBManagerIntf::Success) {
            _visionWidgetLog::log(2, "Access DB failed, joinClass return error 0x%x", unsigned(code));
            ClassWindows::warn(this, tr("Unable to add a new student to class."));
            m_joinPending = true;
            return false;
        }
    }
    m_joinPending = false;
    emit newStudentCreated(m_working);
    return true;
}

bool StudentInfoDialog::save()
{
    if (!store())
        return false;
    // Changed after store() has emitted, so a directly connected slot still sees create mode. A
    // further save of this form then edits the student instead of creating a second one.
    m_createMode = false;
    _visionWidgetLog::log(7, "Student modification is done sucessfully.");
    return true;
}

void StudentInfoDialog::cancelling()
{
    _visionWidgetLog::log(7, "Student modification is canceled by user.");
}

void StudentInfoDialog::showPhoto()
{
    const QSize size = iconImageLabel->size();
    QImage image;
    if (!m_photoPath.isEmpty()) {
        // An invalid crop is passed as an empty rectangle. A null result, like an empty path,
        // falls through to the boy or girl picture.
        image = PhotoDecode::read(m_photoPath, m_crop.isValid() ? m_crop : QRect(), size);
        if (image.isNull())
            _visionWidgetLog::log(
                5, "Image file is not exist or no image path. Use default icon.\nThe input path is :%s",
                qUtf8Printable(m_photoPath));
    }
    if (image.isNull())
        image = ClassPictures::person(genderComboBox->currentIndex() == MaleIndex)
                    .toImage()
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    iconImageLabel->setPixmap(QPixmap::fromImage(image));
}

// A chosen photo does not depend on the gender, so only the substitute picture is redrawn.
void StudentInfoDialog::genderSelectChange(int)
{
    if (m_photoPath.isEmpty())
        showPhoto();
}

void StudentInfoDialog::updateString()
{
    retranslateUi(this);
    // The items were added in code, so retranslateUi() does not cover them. Changing the text by
    // index keeps the selection and the item data.
    genderComboBox->setItemText(MaleIndex, tr("Male"));
    genderComboBox->setItemText(FemaleIndex, tr("Female"));
    retitle();
}
