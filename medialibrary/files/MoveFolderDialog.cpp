/*
 * Runs a move or copy in two stages: the entries are counted to give the progress total, then the
 * work runs inside runModal and start returns m_result. The start overloads leave their pairs in
 * m_pairs or m_pair, where the worker methods pick them up, because the callbacks take no
 * arguments. moveFolder calls itself for subfolders and hands files to moveFile; both report
 * through fail, status and step. One failure does not end the run, so the remaining entries are
 * still tried.
 */
#include "MoveFolderDialog.h"

#include "FileOperations.h"
#include "Prompt.h"
#include "ui_MoveFolderDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

MoveFolderDialog::MoveFolderDialog(QWidget* parent)
    : FileOperationDialog(parent)
    , ui(new Ui::MoveFolderDialog)
{
    ui->setupUi(this);
    attachForm(ui->statusLabel, ui->progressBar);
}

MoveFolderDialog::~MoveFolderDialog()
{
    delete ui;
}

void MoveFolderDialog::reset()
{
    m_pairs.clear();
    resetFrame();
}

qint64 MoveFolderDialog::countTotalFiles(const PathPair& pair)
{
    // A single file counts as 1, matching the one step() that moveFile makes when it runs to its
    // end.
    return FileOperations::isRealFolder(pair.first) ? FileOperations::countEntries(pair.first) : 1;
}

qint64 MoveFolderDialog::countTotalFiles(const QList<PathPair>& pairs)
{
    qint64 total = 0;
    for (const PathPair& pair : pairs)
        total += countTotalFiles(pair);
    return total;
}

void MoveFolderDialog::initUI()
{
    initFrame(m_copy ? tr("Copy files") : tr("Move files"));
}

QString MoveFolderDialog::statusFor(const QString& path) const
{
    const QString name = QFileInfo(path).fileName();
    return FileOperations::shortenStatus(m_copy ? tr("Copy \"%1\"").arg(name) : tr("Move \"%1\"").arg(name));
}

bool MoveFolderDialog::start(const QList<PathPair>& pairs, bool copy)
{
    reset();
    m_pairs = pairs;
    // Set before initUI(), which picks the window title from it.
    m_copy = copy;
    m_total = countTotalFiles(pairs);
    initUI();
    runModal([this] { return startListMoving(); });
    reportFailures(false);
    return m_result;
}

bool MoveFolderDialog::start(const PathPair& pair, bool copy)
{
    reset();
    if (!FileOperations::isRealFolder(pair.first))
        return true;
    m_pair = pair;
    m_copy = copy;
    m_total = countTotalFiles(pair);
    initUI();
    runModal([this] { return startMoving(); });
    // After a move the source folder must be gone; after a copy the copy
    // must have gone through entry by entry, which the result already says.
    if (!copy && FileOperations::entryExists(pair.first)) {
        Prompt::warning(this, tr("Move folder"), tr("Cannot move this folder"));
        // Forced to false so that the caller learns the source is still there, whatever the run
        // itself returned.
        m_result = false;
    } else if (copy && !m_result) {
        Prompt::warning(this, tr("Copy folder"), tr("Cannot copy this folder"));
    }
    reportFailures(false);
    return m_result;
}

bool MoveFolderDialog::startListMoving()
{
    bool result = true;
    for (const PathPair& pair : m_pairs) {
        // The call is made before its result is combined, so a failed pair does not keep later
        // pairs from running.
        const bool ok = FileOperations::isRealFolder(pair.first) ? moveFolder(pair) : moveFile(pair);
        result = result && ok;
    }
    return result;
}

bool MoveFolderDialog::startMoving()
{
    return moveFolder(m_pair);
}

bool MoveFolderDialog::moveFolder(const PathPair& pair)
{
    const QString& source = pair.first;
    const QString& target = pair.second;
    if (!FileOperations::isRealFolder(source)) {
        fail(source, Failure::Missing, true);
        return false;
    }
    // Refused before anything is created: with the target inside the source, a move could never
    // empty the source for the rmdir below.
    if (FileOperations::isInsideOrSame(source, target)) {
        fail(source, Failure::IntoItself, true);
        return false;
    }
    // Both listings are taken before the target is made.
    const FileOperations::FolderEntries entries = FileOperations::listFolder(source);
    // mkpath also succeeds for a folder that already exists, which is what lets two folders merge.
    QDir::root().mkpath(target);
    const QDir targetDir(target);
    bool allDone = true;
    // The recursive call stands to the left of &&, so it runs even after an earlier entry has
    // failed.
    for (const QString& sub : entries.folders)
        allDone = moveFolder({sub, targetDir.filePath(QFileInfo(sub).fileName())}) && allDone;
    for (const QString& file : entries.files)
        allDone = moveFile({file, targetDir.filePath(QFileInfo(file).fileName())}) && allDone;
    // These entries are neither moved nor copied; they are reported once, against the folder that
    // holds them.
    if (entries.specials > 0) {
        fail(source, Failure::Special, true);
        allDone = false;
    }
    status(statusFor(source));
    bool outcome = allDone;
    if (!m_copy) {
        // rmdir removes only an empty folder, so anything left behind keeps the source. For a move
        // this alone is the outcome: a file that vanished meanwhile is noted as Missing, yet the
        // call still returns true once the folder is gone. NotProcessed is added only if all
        // entries went through, since otherwise a failure has already been reported.
        outcome = QDir().rmdir(source);
        if (!outcome && allDone)
            fail(source, Failure::NotProcessed, true);
    }
    step();
    return outcome;
}

bool MoveFolderDialog::moveFile(const PathPair& pair)
{
    const QString& source = pair.first;
    status(statusFor(source));
    // lstat looks at the link itself, so a link whose destination is gone still counts as present.
    struct stat info;
    if (::lstat(QFile::encodeName(source).constData(), &info) != 0) {
        fail(source, Failure::Missing, false);
        return false;
    }
    bool done = false;
    if (m_copy && S_ISREG(info.st_mode)) {
        // The exclusive create tells a taken name; the next numbered one is tried.
        QString target = pair.second;
        for (int counter = 0;; ++counter) {
            const auto result = FileOperations::copyFile(source, target);
            if (result != FileOperations::CopyResult::TargetTaken) {
                // Any result but TargetTaken ends the loop, and only Copied counts as done.
                done = result == FileOperations::CopyResult::Copied;
                break;
            }
            target = FileOperations::nextCandidate(target, counter);
        }
    } else {
        // Moves and links pick a free name beforehand. QFile::rename does not overwrite, so a name
        // taken in the meantime makes the move fail. When copying, an entry that is neither a
        // regular file nor a link leaves done false and is reported below.
        const QString target = FileOperations::freeTarget(pair.second);
        if (S_ISLNK(info.st_mode))
            done = m_copy ? FileOperations::copySymLink(source, target) : FileOperations::moveSymLink(source, target);
        else if (!m_copy)
            done = FileOperations::withOwnerWriteRetry(source, [&] { return QFile::rename(source, target); });
    }
    if (!done)
        fail(source, Failure::NotProcessed, false);
    // Failed files advance the progress too.
    step();
    return done;
}

QString MoveFolderDialog::statusText() const
{
    return ui->statusLabel->text();
}

int MoveFolderDialog::progressValue() const
{
    return ui->progressBar->value();
}

int MoveFolderDialog::progressMaximum() const
{
    return ui->progressBar->maximum();
}
