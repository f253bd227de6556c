#include "ImportStudentDialog.h"

#include "Prompt.h"
#include "SuitePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

ImportStudentDialog::ImportStudentDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    setupUi(this);
    m_extension = QStringLiteral(".zvq");
    m_packageFolder = SuitePaths::documentsFolder() + QStringLiteral("/Kiru/Class");
    QDir().mkpath(m_packageFolder);
    connect(btnOpenFile, &QToolButton::clicked, this, &ImportStudentDialog::openFile);
    connect(btnOK, &QToolButton::clicked, this, &ImportStudentDialog::clickOK);
    connect(btnCancel, &QToolButton::clicked, this, &QDialog::reject);
    connect(btnSample, &QToolButton::clicked, this, &ImportStudentDialog::clickSample);
}

ImportStudentDialog::~ImportStudentDialog() = default;

QString ImportStudentDialog::sampleFile()
{
    return SuitePaths::shareFolder() + QStringLiteral("/Class/Sample students.csv");
}

void ImportStudentDialog::updateString()
{
    retranslateUi(this);
}

void ImportStudentDialog::openFile()
{
    // The names are translated; the patterns stay as they are. Student lists
    // come first: importing students mostly means a school's spreadsheet, and
    // the file dialog shows (and completes typed names from) the first filter.
    const QString filter = tr("CSV files") + QStringLiteral(" (*.csv);;") + tr("Class packages")
                           + QStringLiteral(" (*") + m_extension + QLatin1Char(')');
    m_path = Prompt::instance()->getOpenFileName(this, tr("Import students"), m_packageFolder, filter);
    filePathLine->setText(m_path);
}

void ImportStudentDialog::clickOK()
{
    if (m_path.isEmpty()) {
        // The dialog stays open for the choice.
        showErrMsgBox(tr("Choose the student list (CSV) or the class package to import first."));
        return;
    }
    emit getImportFilePath(m_path);
    accept();
}

void ImportStudentDialog::clickSample()
{
    m_sampleTarget = Prompt::instance()->getSaveFileName(this, QString(), QString(), tr("CSV files (*.csv)"));
    if (m_sampleTarget.isEmpty())
        return;
    if (!m_sampleTarget.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        m_sampleTarget += QStringLiteral(".csv");
    // The save dialog asked before an existing file was chosen: the copy
    // replaces it, whole or not at all.
    QFile sample(sampleFile());
    QSaveFile target(m_sampleTarget);
    bool written = sample.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly);
    if (written) {
        const QByteArray bytes = sample.readAll();
        written = sample.error() == QFileDevice::NoError && target.write(bytes) == bytes.size() && target.commit();
    }
    if (!written)
        showErrMsgBox(tr("The sample file could not be saved as %1.").arg(QDir::toNativeSeparators(m_sampleTarget)));
}

void ImportStudentDialog::showErrMsgBox(QString text)
{
    Prompt::information(nullptr, QCoreApplication::applicationName(), text);
}

void ImportStudentDialog::showEvent(QShowEvent* event)
{
    m_path.clear();
    filePathLine->clear();
    QDialog::showEvent(event);
}

void ImportStudentDialog::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}
