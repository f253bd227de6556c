/*
 * Moves classes and students between the class database and files on this computer. The export has
 * the service write a package under a temporary name and then renames it to the chosen file.
 * Importing full classes loads a package into the service's backup place and leaves the rest to
 * restoreLoadedBackup of the base class. Importing students begins in the import dialog, whose
 * signal brings the path to startImport; a CSV list or a loaded package then becomes the list of
 * students handed to the selection window.
 */
#include "LocalStorageSetting.h"

#include "ClassWindowSupport.h"
#include "ImportStudentDialog.h"
#include "ImportStudentsProfile.h"
#include "ImportSummary.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "PackageProgressView.h"
#include "Prompt.h"
#include "StudentListReader.h"
#include "SuitePaths.h"
#include "VelorDataManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// A name beside `target` that nothing uses, ending in the package ending
// (the export refuses other endings and existing files).
QString temporaryBeside(const QString& target)
{
    // For the target "/d/a.zvq" a candidate looks like "/d/.a.zvq.part-0012ab34.zvq", the random
    // number being padded to eight hex digits. It lies in the target's own folder because
    // std::rename does not work across file systems.
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                  + QStringLiteral(".part-%1.zvq").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                        QLatin1Char('0'));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    // After a hundred names already taken the result is empty, which exportClicked treats as a
    // failed export.
    return {};
}

} // namespace

LocalStorageSetting::LocalStorageSetting(QWidget* parent)
    : StoragePage(parent)
{
    // Has to come first: the labels and buttons used below exist only once the form is set up.
    setupUi(this);
    setWindowTitle(labelTitle->text());
    // Neither window gets a parent, so Qt does not delete them with this page; the destructor does
    // it.
    m_importDialog = new ImportStudentDialog(nullptr);
    m_profile = new ImportStudentsProfile(nullptr);
    m_settings = new VelorDataManager(QString{}, this);
    // The dot belongs to the ending: packageFilter and the completion of typed names in
    // exportClicked both count on it.
    m_extension = QStringLiteral(".zvq");
    m_packageFolder = SuitePaths::documentsFolder() + QStringLiteral("/Kiru/Class");
    // Creates the missing parent folders too, and an existing folder is no error.
    QDir().mkpath(m_packageFolder);

    connect(btnClose, &QToolButton::clicked, this, &QDialog::close);
    connect(btnBack, &QPushButton::clicked, this, &LocalStorageSetting::back);
    connect(btnImport, &QPushButton::clicked, this, &LocalStorageSetting::importClicked);
    connect(btnImportStudents, &QPushButton::clicked, this, &LocalStorageSetting::importStudentsClicked);
    connect(btnExport, &QPushButton::clicked, this, &LocalStorageSetting::exportClicked);
    // Direct: the file is read while the import dialog is still open.
    connect(m_importDialog, &ImportStudentDialog::getImportFilePath, this, &LocalStorageSetting::startImport,
            Qt::DirectConnection);
    // The buttons' rows name them for screen readers.
    btnImport->setAccessibleName(labelImport->text());
    btnImportStudents->setAccessibleName(labelImportStudents->text());
    btnExport->setAccessibleName(labelMessage3->text());
}

LocalStorageSetting::~LocalStorageSetting()
{
    delete m_importDialog;
    delete m_profile;
}

QString LocalStorageSetting::packageFilter() const
{
    // Gives "Class packages (*.zvq)", the form file dialogs expect; only the words before the
    // bracket are translated.
    return tr("Class packages") + QStringLiteral(" (*") + m_extension + QLatin1Char(')');
}

void LocalStorageSetting::updateString()
{
    // Renews the form's own texts first, because the title and the accessible names below are
    // copies of its labels. The two windows without parent are told separately.
    retranslateUi(this);
    setWindowTitle(labelTitle->text());
    btnImport->setAccessibleName(labelImport->text());
    btnImportStudents->setAccessibleName(labelImportStudents->text());
    btnExport->setAccessibleName(labelMessage3->text());
    m_profile->updateString();
    m_importDialog->updateString();
}

void LocalStorageSetting::exportClicked()
{
    QString path =
        Prompt::instance()->getSaveFileName(this, tr("Export full classes"), m_packageFolder, packageFilter());
    if (path.isEmpty())
        return;
    // A name without the ending gets it; the file dialog asked about the
    // name as typed, so a file at the completed name is asked about here.
    if (!path.endsWith(m_extension)) {
        // An ending in other letters is replaced, not doubled: "a.ZVQ" loses its last four
        // characters and becomes "a.zvq", just as a plain "a" does.
        if (path.endsWith(m_extension, Qt::CaseInsensitive))
            path.chop(m_extension.size());
        path += m_extension;
        if (QFileInfo::exists(path)
            && Prompt::question(this, QCoreApplication::applicationName(),
                                tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()))
                   != QMessageBox::Yes)
            return;
    }
    // A file cannot be renamed over a folder, so this is refused before a package is written for
    // nothing.
    if (QFileInfo(path).isDir()) {
        plainMessage(tr("Export full classes failed!"));
        return;
    }
    const QString temporary = temporaryBeside(path);

    m_busy->start(tr("Export..."));
    QList<KiruVisionClass> classes;
    m_service->queryAvailableClasses(classes, true, KiruVisionClass::CidDescending);
    // Without a temporary name the export is not called and QueryFailed stands in for its result.
    const int result = temporary.isEmpty() ? KiruVisionClassDBManagerIntf::QueryFailed
                                           : m_service->exportToLocal(classes, temporary, true);
    // The finished package takes the target's name in one step, replacing
    // the old file only now.
    const bool placed = result >= 0
        && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
    // Stopped before any message appears, since the indicator stays on top of other windows.
    m_busy->stop();
    if (!placed) {
        // Reached after a failed export as well as a failed rename; the file at the target's name
        // has not been replaced in either case.
        QFile::remove(temporary);
        QString text = tr("Export full classes failed!");
        // After a failed rename the result is still zero or more, so neither branch applies and
        // the message carries no reason.
        if (result == KiruVisionClassDBManagerIntf::NoSpace)
            text += QLatin1Char('\n') + tr("There is not enough free space for the package there.");
        else if (result < 0)
            text += QLatin1Char('\n') + ClassWindows::packageFailureReason(result);
        plainMessage(text);
        return;
    }
    close();
    plainMessage(tr("The classes were exported to %1.").arg(QDir::toNativeSeparators(path)));
}

void LocalStorageSetting::importClicked()
{
    const QString path =
        Prompt::instance()->getOpenFileName(this, tr("Import full classes"), m_packageFolder, packageFilter());
    // The question comes before the load, so a refusal leaves the backup place as it was.
    if (path.isEmpty() || !confirmRestore())
        return;
    m_busy->start(tr("Import..."));
    // Loading fills the backup place only, and a negative result is the failure code. After a
    // successful load the indicator keeps running, and restoreLoadedBackup stops it.
    if (const int loaded = m_service->loadBackupPackageFromLocal(path); loaded < 0) {
        m_busy->stop();
        failureMessage(tr("Load backup package from local failed!"), loaded);
        return;
    }
    restoreLoadedBackup(tr("Backup does not exist!"),
                        tr("Restore full classes failed! The class database is as it was before."));
}

void LocalStorageSetting::importStudentsClicked()
{
    ClassWindows::runModal(m_importDialog);
}

void LocalStorageSetting::startImport(QString path)
{
    if (path.isEmpty())
        return;
    QList<KiruVisionStudent> students;
    StudentClasses classes;
    ImportNotes notes;
    bool fromCsv = true;
    // Upper-casing the path lets ".csv" and ".Csv" count alike; a path with any other ending is
    // taken for a package.
    if (path.toUpper().endsWith(QLatin1String(".CSV"))) {
        // A client not ready yet leaves the language empty: the system locale's.
        QString language;
        m_settings->getVisionCurrentLang(language);
        const StudentList::Result list = StudentList::read(path, StudentList::codePageFor(language));
        // Each failure is told and ends the import with this page still open; only None goes on to
        // the rows.
        switch (list.failure) {
        case StudentList::Failure::None:
            break;
        case StudentList::Failure::CannotOpen:
            plainMessage(tr("The student list %1 cannot be opened.").arg(QDir::toNativeSeparators(path)));
            return;
        case StudentList::Failure::TooLarge:
            plainMessage(tr("The student list %1 is too large to be a student list.").arg(QDir::toNativeSeparators(path)));
            return;
        case StudentList::Failure::NotText:
            plainMessage(tr("The student list %1 is not a text file. Save it as CSV (comma separated values) and "
                            "try again.")
                             .arg(QDir::toNativeSeparators(path)));
            return;
        case StudentList::Failure::OpenQuote:
            plainMessage(tr("The student list %1 cannot be read: the quotes opened in line %2 are never closed.")
                             .arg(QDir::toNativeSeparators(path))
                             .arg(list.failureLine));
            return;
        }
        // Each row feeds two lists in the same order: the students alone, and the students with
        // their subjects.
        for (const StudentList::Row& row : list.rows) {
            students.append(row.student);
            classes.append({row.student, row.subjects});
        }
        // Copied before the test for an empty list, because skippedLines needs the notes for that
        // message too.
        notes.withoutId = list.withoutId;
        notes.idTooLong = list.idTooLong;
        notes.tooLong = list.tooLong;
        notes.duplicateIds = list.duplicateIds;
        if (list.rows.isEmpty()) {
            // An empty selection would only ask for a choice there is none of.
            QString text = tr("No student could be read from the student list %1.").arg(QDir::toNativeSeparators(path));
            // An empty text means there are no skipped lines to tell of, so the list is said to
            // hold nothing below its header; otherwise the expected form of a line follows.
            const QString skipped = skippedLines(notes);
            text += QStringLiteral("\n\n")
                    + (skipped.isEmpty() ? tr("It holds no line below its header.")
                                         : skipped + QStringLiteral("\n\n")
                                               + tr("Each line needs first name, last name and student ID, separated "
                                                    "by commas, semicolons or tabs as in the header line."));
            plainMessage(text);
            return;
        }
    } else {
        // Uses the same backup place as importing full classes, but restoreFromBackup is not
        // called here: the students are merely read out for selection.
        if (const int loaded = m_service->loadBackupPackageFromLocal(path); loaded < 0) {
            failureMessage(tr("Load backup package from local failed!"), loaded);
            return;
        }
        // Asked separately from the load's result, as restoreLoadedBackup does too.
        if (!m_service->backupExists()) {
            plainMessage(tr("Backup does not exist!"));
            return;
        }
        m_service->queryStudentsFromBackup(students, true, KiruVisionStudent::FirstNameAscending);
        fromCsv = false;
    }
    // The page closes only once there are students to hand over or a package has been read. For a
    // package the list of classes is still empty and the notes are untouched. The window gets all
    // its data before it is shown.
    close();
    m_profile->addClassesList(classes);
    m_profile->addStudentList(students, fromCsv);
    m_profile->setReadNotes(notes);
    m_profile->show();
    m_profile->raise();
}
