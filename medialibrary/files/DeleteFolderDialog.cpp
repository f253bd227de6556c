/*
 * Both start overloads follow one sequence: clear the previous run, store the target, count the
 * steps, set up the frame, run the matching worker method through runModal, then report the
 * collected failures. The worker methods record each problem with fail and carry on, so one
 * stubborn entry does not stop the rest. The member paths carry the target from start to the
 * worker and must stay unchanged while it runs.
 */
#include "DeleteFolderDialog.h"

#include "FileOperations.h"
#include "PlatformUtils.h"
#include "Prompt.h"
#include "ui_DeleteFolderDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

DeleteFolderDialog::DeleteFolderDialog(QWidget* parent)
    : FileOperationDialog(parent)
    , ui(new Ui::DeleteFolderDialog)
{
    ui->setupUi(this);
    attachForm(ui->statusLabel, ui->progressBar);
}

DeleteFolderDialog::~DeleteFolderDialog()
{
    delete ui;
}

void DeleteFolderDialog::reset()
{
    m_paths.clear();
    m_folder.clear();
    resetFrame();
}

qint64 DeleteFolderDialog::countTotalFiles(const QString& folder)
{
    return FileOperations::countEntries(folder);
}

// A real folder counts with all its entries and anything else as 1, even a path that no longer
// exists: a folder for which countEntries gives 5 plus two files makes 7.
qint64 DeleteFolderDialog::countTotalFiles(const QStringList& paths)
{
    qint64 total = 0;
    for (const QString& path : paths)
        total += FileOperations::isRealFolder(path) ? countTotalFiles(path) : 1;
    return total;
}

void DeleteFolderDialog::initUI()
{
    QString title;
    // Only the folder form sets m_folder, so a list deletion passes an empty title to the frame.
    if (!m_folder.isEmpty())
        title = FileOperations::shortenTitle(tr("Delete Folder \"%1\"").arg(QFileInfo(m_folder).fileName()));
    initFrame(title);
}

bool DeleteFolderDialog::start(const QStringList& paths)
{
    reset();
    m_paths = paths;
    m_total = countTotalFiles(paths);
    initUI();
    runModal([this] { return startListDeletion(); });
    reportFailures(true);
    return m_result;
}

bool DeleteFolderDialog::start(const QString& folder)
{
    // Must come before m_folder is assigned, since it clears that member; initUI in turn needs it
    // assigned.
    reset();
    if (!FileOperations::isRealFolder(folder))
        return true;
    m_folder = folder;
    m_total = countTotalFiles(folder);
    initUI();
    runModal([this] { return startDeletion(); });
    // The disk has the last word here: if anything still exists under that path, the result
    // becomes false whatever the worker returned.
    if (FileOperations::entryExists(folder)) {
        Prompt::warning(this, tr("Delete Folder"), tr("Cannot remove this folder"));
        m_result = false;
    }
    reportFailures(true);
    return m_result;
}

bool DeleteFolderDialog::startListDeletion()
{
    bool result = true;
    for (const QString& path : m_paths) {
        const bool folder = FileOperations::isRealFolder(path);
        if (!FileOperations::entryExists(path)) {
            fail(path, Failure::Missing, folder);
            result = false;
            continue;
        }
        // The Trash takes a file by a rename, so the file's own write
        // permission rarely matters; it is added only when the move failed.
        if (!FileOperations::withOwnerWriteRetry(path, [&path] { return moveFileToTrash(path); })) {
            fail(path, Failure::NotProcessed, folder);
            result = false;
        }
    }
    return result;
}

bool DeleteFolderDialog::startDeletion()
{
    return deleteFolder(m_folder);
}

// Works depth first, because rmdir removes only empty folders. The results of the inner calls can
// be ignored: whatever stays behind makes rmdir fail here too. If c.txt in a/b cannot be removed,
// failures are recorded for c.txt, then b, then a.
bool DeleteFolderDialog::deleteFolder(const QString& path)
{
    if (!FileOperations::isRealFolder(path))
        return false;
    const FileOperations::FolderEntries entries = FileOperations::listFolder(path);
    for (const QString& sub : entries.folders)
        deleteFolder(sub);
    for (const QString& file : entries.files)
        deleteFile(file);
    if (entries.specials > 0)
        fail(path, Failure::Special, true);
    status(FileOperations::shortenStatus(QStringLiteral("Delete \"%1\"").arg(QFileInfo(path).fileName())));
    const bool removed = QDir().rmdir(path);
    // A folder holding special entries was already recorded above, so it is not listed a second
    // time.
    if (!removed && entries.specials == 0)
        fail(path, Failure::NotProcessed, true);
    step();
    return removed;
}

bool DeleteFolderDialog::deleteFile(const QString& path)
{
    status(FileOperations::shortenStatus(QStringLiteral("Delete \"%1\"").arg(QFileInfo(path).fileName())));
    if (!FileOperations::entryExists(path)) {
        fail(path, Failure::Missing, false);
        return false;
    }
    // QFile::remove takes a link itself away, never its target.
    const bool removed = FileOperations::withOwnerWriteRetry(path, [&path] { return QFile::remove(path); });
    if (!removed)
        fail(path, Failure::NotProcessed, false);
    step();
    return removed;
}

QString DeleteFolderDialog::statusText() const
{
    return ui->statusLabel->text();
}

int DeleteFolderDialog::progressValue() const
{
    return ui->progressBar->value();
}

int DeleteFolderDialog::progressMaximum() const
{
    return ui->progressBar->maximum();
}
