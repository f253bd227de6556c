#include "TeacherInfoDialog.h"

#include "ClassPictures.h"
#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "ModuleLogs.h"
#include "PhotoDecode.h"
#include "StudentPhotoDialog.h"

#include <QRegularExpressionValidator>

namespace {
const QString EmailPattern = QStringLiteral("\\b[A-Za-z0-9._]+@[A-Za-z0-9.]+\\.[A-Za-z]{2,4}\\b");
}

TeacherInfoDialog::TeacherInfoDialog(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    ClassWindows::ensureResources();
    setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    m_service = ClassWindows::service();
    connect(saveButton, &QPushButton::clicked, this, &TeacherInfoDialog::saveClicked);
    connect(cancelButton, &QPushButton::clicked, this, &TeacherInfoDialog::cancelClicked);
    connect(btnClose, &QToolButton::clicked, this, &TeacherInfoDialog::cancelClicked);
    connect(iconImageLabel, &ClickLabel::clicked, this, &TeacherInfoDialog::showPhotoDialog);
    email->setValidator(new QRegularExpressionValidator(QRegularExpression(EmailPattern), this));
    ClassWindows::enlargeFonts(this, 2);
    // The visible title names the window for screen readers too.
    setWindowTitle(teacherInfoTitle->text());
}

TeacherInfoDialog::~TeacherInfoDialog() = default;

void TeacherInfoDialog::editTeacher()
{
    m_teacher = KiruVisionTeacher();
    m_service->teacherInfo(m_teacher);
    firstName->setText(m_teacher.firstName);
    lastName->setText(m_teacher.lastName);
    email->setText(m_teacher.email);
    m_photoPath = m_teacher.photoPath;
    m_crop = QRect(m_teacher.cropX, m_teacher.cropY, int(m_teacher.cropWidth), int(m_teacher.cropHeight));
    if (m_crop.width() <= 0 || m_crop.height() <= 0)
        m_crop = QRect();
    updateICONPhoto(m_photoPath, m_crop);
}

void TeacherInfoDialog::updateICONPhoto(QString path, QRect crop)
{
    const QSize size = iconImageLabel->size();
    QImage image = PhotoDecode::read(path, crop.isValid() ? crop : QRect(), size);
    if (image.isNull()) {
        _visionWidgetLog::log(5, "Image file does not exist or no image path. Use default icon.\nThe input path is :%s",
                              qUtf8Printable(path));
        image = ClassPictures::teacher().toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    iconImageLabel->setPixmap(QPixmap::fromImage(image));
}

void TeacherInfoDialog::showPhotoDialog()
{
    StudentPhotoDialog photo(this, teacherInfoTitle->text());
    photo.setPhoto(m_photoPath);
    if (m_crop.isValid())
        photo.setCropRegion(m_crop);
    if (ClassWindows::runModal(&photo) != QDialog::Accepted)
        return;
    m_photoPath = photo.photoPath();
    m_crop = photo.cropRegion();
    updateICONPhoto(m_photoPath, m_crop);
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
    if (m_crop.isNull()) {
        _visionWidgetLog::log(5, "The view area of teacher icon is not exist.");
        m_teacher.cropX = m_teacher.cropY = 0;
        m_teacher.cropWidth = m_teacher.cropHeight = 0;
    } else {
        m_teacher.cropX = m_crop.x();
        m_teacher.cropY = m_crop.y();
        m_teacher.cropWidth = unsigned(qMax(0, m_crop.width()));
        m_teacher.cropHeight = unsigned(qMax(0, m_crop.height()));
    }
}

void TeacherInfoDialog::finishSave()
{
    m_saving = false;
    saveButton->setEnabled(true);
    cancelButton->setEnabled(true);
}

void TeacherInfoDialog::saveClicked()
{
    if (m_saving)
        return;
    m_saving = true;
    saveButton->setEnabled(false);
    cancelButton->setEnabled(false);
    if (!checkTeacherContent()) {
        finishSave();
        return;
    }
    saveTableToTeacher();
    const int code = m_service->writeTeacherInfo(m_teacher);
    if (code != KiruVisionClassDBManagerIntf::Success) {
        // The editor stays open with the teacher's input.
        _visionWidgetLog::log(2, "Access DB failed, writeTeacherInfo return error 0x%x", unsigned(code));
        ClassWindows::warn(this, tr("Unable to save the teacher profile."));
        finishSave();
        return;
    }
    _visionWidgetLog::log(7, "Teacher modified is done sucessfully.");
    accept();
    finishSave();
}

void TeacherInfoDialog::cancelClicked()
{
    if (m_saving)
        return;
    QDialog::reject();
}

void TeacherInfoDialog::reject()
{
    // Escape while a save runs is ignored too.
    if (!m_saving)
        QDialog::reject();
}

void TeacherInfoDialog::updateString()
{
    retranslateUi(this);
    // The visible title names the window for screen readers too.
    setWindowTitle(teacherInfoTitle->text());
}

void TeacherInfoDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event, topFrame);
}

void TeacherInfoDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void TeacherInfoDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}
