/*
 * Loads the stored teacher profile into a form and writes it back through the class-database
 * service. editTeacher() fills m_teacher and then the widgets; save() checks the names, copies the
 * widgets into that same record and writes it. The photo path and the crop are kept beside the
 * record while editing, and showPhoto() draws from those two alone.
 */
#include "TeacherInfoDialog.h"

#include "ClassPictures.h"
#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "ModuleLogs.h"
#include "PhotoDecode.h"

#include <QRegularExpressionValidator>

namespace {
const QString EmailPattern = QStringLiteral("\\b[A-Za-z0-9._]+@[A-Za-z0-9.]+\\.[A-Za-z]{2,4}\\b");
}

TeacherInfoDialog::TeacherInfoDialog(QWidget* parent)
    : ProfileEditor(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setupUi(this);
    bindForm({teacherInfoTitle, topFrame, iconImageLabel, saveButton, cancelButton, btnClose});
    email->setValidator(new QRegularExpressionValidator(QRegularExpression(EmailPattern), this));
    ClassWindows::enlargeFonts(this, 2);
}

TeacherInfoDialog::~TeacherInfoDialog() = default;

void TeacherInfoDialog::editTeacher()
{
    // Starts from a default record, so a field the service leaves unset does not show the value of
    // an earlier opening.
    m_teacher = KiruVisionTeacher();
    m_service->teacherInfo(m_teacher);
    firstName->setText(m_teacher.firstName);
    lastName->setText(m_teacher.lastName);
    email->setText(m_teacher.email);
    m_photoPath = m_teacher.photoPath;
    m_crop = QRect(m_teacher.cropX, m_teacher.cropY, int(m_teacher.cropWidth), int(m_teacher.cropHeight));
    // A crop without a positive width and height stands for the whole picture, and the null
    // rectangle says so to showPhoto().
    if (m_crop.width() <= 0 || m_crop.height() <= 0)
        m_crop = QRect();
    showPhoto();
}

void TeacherInfoDialog::showPhoto()
{
    const QSize size = iconImageLabel->size();
    QImage image = PhotoDecode::read(m_photoPath, m_crop.isValid() ? m_crop : QRect(), size);
    // A missing path and an unreadable file both end here. The default icon is stretched to the
    // label's size just as a photo is, so the two fill the same area.
    if (image.isNull()) {
        _visionWidgetLog::log(5, "Image file does not exist or no image path. Use default icon.\nThe input path is :%s",
                              qUtf8Printable(m_photoPath));
        image = ClassPictures::teacher().toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    iconImageLabel->setPixmap(QPixmap::fromImage(image));
}

bool TeacherInfoDialog::checkTeacherContent()
{
    if (firstName->text().isEmpty()) {
        ClassWindows::warn(this, tr("First name field cannot be empty."));
        return false;
    }
    if (lastName->text().isEmpty()) {
        ClassWindows::warn(this, tr("Last name field cannot be empty."));
        return false;
    }
    return true;
}

void TeacherInfoDialog::saveTableToTeacher()
{
    m_teacher.firstName = firstName->text();
    m_teacher.lastName = lastName->text();
    m_teacher.email = email->text();
    m_teacher.photoPath = m_photoPath;
    storeCrop(m_teacher, "teacher");
}

bool TeacherInfoDialog::save()
{
    // The names are checked before m_teacher is touched, so a refused save changes neither the
    // record nor the database.
    if (!checkTeacherContent())
        return false;
    saveTableToTeacher();
    const int code = m_service->writeTeacherInfo(m_teacher);
    if (code != KiruVisionClassDBManagerIntf::Success) {
        // The editor stays open with the teacher's input.
        _visionWidgetLog::log(2, "Access DB failed, writeTeacherInfo return error 0x%x", unsigned(code));
        ClassWindows::warn(this, tr("Unable to save the teacher profile."));
        return false;
    }
    _visionWidgetLog::log(7, "Teacher modified is done sucessfully.");
    return true;
}

void TeacherInfoDialog::updateString()
{
    retranslateUi(this);
    retitle();
}
