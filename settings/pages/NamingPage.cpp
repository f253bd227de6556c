/*
 * Moves naming, folder and format settings between option structures and the dialog's widgets, and
 * previews the resulting file names. load() fills the widgets and remembers the loaded folders and
 * prefixes; the two fill() methods read the widgets back and use a remembered folder where a field
 * is blank. In between, validator signals switch the warnings and record the last usable prefix,
 * which is put back when editing ends on a blank field. List changes and finished edits redraw
 * both examples through updateTimeFormat.
 */
#include "NamingPage.h"

#include "LineEditValidator.h"
#include "MediaFileNames.h"
#include "Prompt.h"
#include "SuitePaths.h"
#include "VelorCheck4ProjectIntf.h"
#include "ui_SettingDialog.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Image format names in the order of the format list.
const char* const FormatNames[] = {"JPG", "TIFF", "PNG", "BMP"};
// Must equal the number of entries in FormatNames: formatName and formatIndex use it as their
// bound.
constexpr int FormatCount = 4;
}

NamingPage::NamingPage(Ui::SettingDialog* ui, QWidget* dialog)
    : QObject(dialog), ui(ui), m_dialog(dialog),
      m_captureNameValidator(new LineEditValidator(dialog)), m_recordNameValidator(new LineEditValidator(dialog))
{
    ui->capWarningLab->hide();
    ui->recWarningLab->hide();
    ui->visionCaptureName->setValidator(m_captureNameValidator);
    ui->visionRecordName->setValidator(m_recordNameValidator);
    connectControls();
}

// acceptValue carries the accepted text, which the hide slots remember as well as hiding the
// label. Typing alone does not redraw the examples; that waits for editingFinished, handled by the
// recover slots.
void NamingPage::connectControls()
{
    connect(ui->btnChooseVisionCapturePath, &QPushButton::clicked, this, &NamingPage::chooseVisionCapturePath);
    connect(ui->btnChooseVisionRecordPath, &QPushButton::clicked, this, &NamingPage::chooseVisionRecordPath);
    connect(ui->comboBoxImageSuffixStr, &QComboBox::currentIndexChanged, this, &NamingPage::updateTimeFormat);
    connect(ui->comboBoxVideoSuffixStr, &QComboBox::currentIndexChanged, this, &NamingPage::updateTimeFormat);
    connect(ui->imageFileFormat, &QComboBox::currentIndexChanged, this, &NamingPage::updateTimeFormat);
    connect(ui->visionCaptureName, &QLineEdit::editingFinished, this, &NamingPage::recoverCapLastPrefix);
    connect(ui->visionRecordName, &QLineEdit::editingFinished, this, &NamingPage::recoverRecLastPrefix);
    connect(m_captureNameValidator, &LineEditValidator::invalidValue, this, &NamingPage::showCapWarning);
    connect(m_captureNameValidator, &LineEditValidator::acceptValue, this, &NamingPage::hideCapWarning);
    connect(m_recordNameValidator, &LineEditValidator::invalidValue, this, &NamingPage::showRecWarning);
    connect(m_recordNameValidator, &LineEditValidator::acceptValue, this, &NamingPage::hideRecWarning);
}

QString NamingPage::formatName(int index)
{
    return index >= 0 && index < FormatCount ? QString::fromLatin1(FormatNames[index]) : QString();
}

// Ignores case and outer blanks: " png " gives 2. An unknown name such as "gif" gives 0, the JPG
// entry.
int NamingPage::formatIndex(const QString& format)
{
    const QString upper = format.trimmed().toUpper();
    for (int i = 0; i < FormatCount; ++i) {
        if (upper == QLatin1String(FormatNames[i]))
            return i;
    }
    return 0;
}

void NamingPage::load(const CaptureOptions& capture, const RecordOptions& record)
{
    // A prefix stored by hand or by another program may hold characters a
    // file name cannot: they are dropped here, so OK never stores them back.
    ui->visionCaptureName->setText(LineEditValidator::withoutProhibited(capture.prefix));
    ui->visionRecordName->setText(LineEditValidator::withoutProhibited(record.prefix));
    // Called directly so that the loaded prefixes become the ones to fall back on. A blank prefix
    // leaves the earlier remembered one in place.
    hideCapWarning(ui->visionCaptureName->text());
    hideRecWarning(ui->visionRecordName->text());

    m_loadedCaptureFolder = capture.folder;
    m_loadedRecordFolder = record.folder;
    ui->visionCapturePath->setText(QDir::toNativeSeparators(capture.folder));
    ui->visionRecordPath->setText(QDir::toNativeSeparators(record.folder));
    ui->isVisionCaptureSave->setChecked(capture.alwaysSave);
    ui->isVisionCaptureViewer->setChecked(capture.openViewer);
    ui->imageFileFormat->setCurrentIndex(formatIndex(capture.format));
    // An out-of-range stored style is clamped to the nearest end: 7 becomes 2 and -1 becomes 0.
    // The clamped value is what fill() later returns.
    ui->comboBoxImageSuffixStr->setCurrentIndex(qBound(0, capture.suffixStyle, 2));

    ui->visionRecordQuality->setCurrentIndex(qBound(0, record.quality, 2));
    ui->isVisionVideoViewer->setChecked(record.openPlayer);
    ui->comboBoxVideoSuffixStr->setCurrentIndex(qBound(0, record.suffixStyle, 2));
    // Setting a list to the index it already has emits no signal, so the examples are redrawn
    // explicitly once all fields hold their new values.
    updateTimeFormat(0);
}

namespace {
// Blank text returns the loaded folder unchanged. Other text is turned back to forward slashes and
// made absolute, so a relative entry is resolved against the current directory and "." or ".."
// parts disappear.
QString savedFolder(const QString& shown, const QString& loaded)
{
    if (shown.trimmed().isEmpty())
        return loaded;
    return QDir(QDir::fromNativeSeparators(shown)).absolutePath();
}
}

void NamingPage::fill(CaptureOptions& capture) const
{
    capture.prefix = ui->visionCaptureName->text();
    capture.folder = savedFolder(ui->visionCapturePath->text(), m_loadedCaptureFolder);
    capture.alwaysSave = ui->isVisionCaptureSave->isChecked();
    capture.openViewer = ui->isVisionCaptureViewer->isChecked();
    // Stored in lower case, for example "png"; formatIndex raises the case again on the next load.
    capture.format = formatName(ui->imageFileFormat->currentIndex()).toLower();
    capture.suffixStyle = ui->comboBoxImageSuffixStr->currentIndex();
}

void NamingPage::fill(RecordOptions& record) const
{
    record.prefix = ui->visionRecordName->text();
    record.folder = savedFolder(ui->visionRecordPath->text(), m_loadedRecordFolder);
    record.quality = ui->visionRecordQuality->currentIndex();
    record.openPlayer = ui->isVisionVideoViewer->isChecked();
    record.suffixStyle = ui->comboBoxVideoSuffixStr->currentIndex();
}

void NamingPage::showCapWarning()
{
    ui->capWarningLab->show();
}

void NamingPage::hideCapWarning(QString text)
{
    // A blank text still hides the warning but is not remembered, otherwise recover() would have
    // nothing useful to put back.
    if (!text.trimmed().isEmpty())
        m_lastCapturePrefix = text;
    ui->capWarningLab->hide();
}

void NamingPage::showRecWarning()
{
    ui->recWarningLab->show();
}

void NamingPage::hideRecWarning(QString text)
{
    if (!text.trimmed().isEmpty())
        m_lastRecordPrefix = text;
    ui->recWarningLab->hide();
}

// Only a blank field is touched. setText does not emit editingFinished, so the recovery does not
// trigger itself again.
void NamingPage::recover(QLineEdit* field, const QString& last)
{
    if (field->text().trimmed().isEmpty())
        field->setText(last);
}

void NamingPage::recoverCapLastPrefix()
{
    recover(ui->visionCaptureName, m_lastCapturePrefix);
    updateTimeFormat(0);
}

void NamingPage::recoverRecLastPrefix()
{
    // Blanks alone make no prefix for recordings either.
    recover(ui->visionRecordName, m_lastRecordPrefix);
    updateTimeFormat(0);
}

void NamingPage::updateTimeFormat(int)
{
    // The clock is read once, so both examples show the same moment even if a second passes
    // between the two calls.
    const QDateTime now = m_clock();
    const QString imageExtension
        = MediaFileNames::imageExtension(formatName(ui->imageFileFormat->currentIndex()));
    ui->labelCaptureExample->setText(MediaFileNames::compose(
        ui->visionCaptureName->text(), ui->comboBoxImageSuffixStr->currentIndex(), now, imageExtension));
    ui->labelRecordExample->setText(MediaFileNames::compose(
        ui->visionRecordName->text(), ui->comboBoxVideoSuffixStr->currentIndex(), now, QStringLiteral("mov")));
}

void NamingPage::chooseVisionCapturePath()
{
    chooseFolder(ui->visionCapturePath, QStringLiteral("Media Library/Picture"));
}

void NamingPage::chooseVisionRecordPath()
{
    chooseFolder(ui->visionRecordPath, QStringLiteral("Media Library/Video"));
}

// The chooser starts in the field's folder if that exists. Otherwise the default media folder is
// created and used, and it remains even if the user then cancels; the home folder serves when it
// cannot be created.
void NamingPage::chooseFolder(QLineEdit* field, const QString& mediaFolder)
{
    QString start = QDir::fromNativeSeparators(field->text());
    if (start.isEmpty() || !QDir(start).exists()) {
        start = SuitePaths::documentsFolder() + QStringLiteral("/Kiru/") + mediaFolder;
        if (!QDir().mkpath(start))
            start = QDir::homePath();
    }
    const QString answer = Prompt::instance()->getExistingDirectory(m_dialog, tr("Open Directory"), start);
    // A cancelled chooser returns an empty string, and the field keeps its text.
    if (answer.isEmpty())
        return;

    VelorCheck4ProjectIntf* checker = acquireVelorCheck4ProjectImpl();
    int out = 0;
    const int result = checker->checkFolderAccess(answer, true, &out);
    // The checker is released as soon as its result is copied, before the warning opens, so
    // neither exit below has to do it. Only a Refused result keeps the previous folder.
    checker->release();
    if (result == VelorCheck4ProjectIntf::Refused) {
        Prompt::warning(m_dialog, QCoreApplication::applicationName(),
                        tr("The folder \"%1\" cannot be used: it is not available or files cannot be saved in it. "
                           "The previous folder is kept.")
                            .arg(QDir::toNativeSeparators(answer)));
        return;
    }
    // Only the field changes here; the new folder reaches the options when fill() reads the field.
    field->setText(QDir::toNativeSeparators(answer));
}
