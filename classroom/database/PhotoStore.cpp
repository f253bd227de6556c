/*
 * Copies photos into the class photo folder under time-stamped names, and deletes a file only
 * after checking that it really lies in that folder. One file-wide pointer names the active change
 * set. While it is set, each new copy is noted there and the removal of an older file is queued
 * instead of carried out. Ending the set clears the pointer first and then deletes the queued
 * files after a commit, or the noted copies without one.
 */
#include "PhotoStore.h"

#include "ModuleLogs.h"
#include "SuitePaths.h"
#include "VisionDatabaseManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr int MaxNameAttempts = 1000;
constexpr qint64 CopyChunk = 64 * 1024;

std::function<QDateTime()>& photoClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

QDateTime now()
{
    const auto& clock = photoClock();
    return clock ? clock() : QDateTime::currentDateTime();
}

// Letters and digits only: anything else could carry a path into the name.
QString safeSuffix(const QString& source)
{
    // suffix() is the part after the last dot, so "scan.tar.png" gives "png". One foreign
    // character drops the whole suffix: "jp_g" gives none.
    const QString suffix = QFileInfo(source).suffix();
    for (const QChar c : suffix) {
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return {};
    }
    return suffix;
}

bool copyInto(QFile& source, QFile& target)
{
    QByteArray chunk;
    while (!(chunk = source.read(CopyChunk)).isEmpty()) {
        if (target.write(chunk) != chunk.size())
            return false;
    }
    // read() answers an empty chunk both at the end and on an error; only error() tells a complete
    // copy from a broken one.
    return source.error() == QFileDevice::NoError;
}

QString copyPhoto(const QString& source, bool* writeFailed)
{
    const QFileInfo info(source);
    if (source.isEmpty() || !info.isFile() || !QImageReader(source).canRead())
        return {};
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    // From here on the photo is there: failing means the folder failed.
    *writeFailed = true;

    const QString folder = classPhotoFolder();
    SuitePaths::makePrivateFolder(folder);
    const QString suffix = safeSuffix(source);
    const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    QString stem = now().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // If all 1000 names are taken the copy is given up with writeFailed still true, so the caller
    // sees a folder problem and not a bad photo.
    for (int counter = 1; counter <= MaxNameAttempts; ++counter) {
        const QString target = folder + stem + extension;
        QFile output(target);
        // Created exclusively: an existing name is never overwritten.
        if (output.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (copyInto(input, output) && output.flush()) {
                output.close();
                *writeFailed = false;
                return target;
            }
            // A partial copy must not stay behind as a photo. It is closed first because some
            // platforms refuse to delete an open file.
            output.close();
            QFile::remove(target);
            return {};
        }
        if (!QFileInfo::exists(target))
            return {}; // not a name clash: the folder is not writable
        stem += QLatin1Char('-') + QString::number(counter);
    }
    return {};
}

} // namespace

namespace {
PhotoChangeSet* g_changeSet = nullptr;
}

QString classPhotoFolder()
{
    return VisionDatabaseManager::classManagementFolder() + QStringLiteral("photos/");
}

QString _copyPhotoToDatabase(const QString& source, const QRect& crop, bool* writeFailed)
{
    Q_UNUSED(crop);
    bool failed = false;
    const QString copy = copyPhoto(source, &failed);
    if (copy.isEmpty())
        _KCDBLog::log(2, "Copy photo failed");
    else if (g_changeSet)
        g_changeSet->m_copies.append(copy);
    if (writeFailed)
        *writeFailed = failed;
    return copy;
}

bool isDatabasePhoto(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(classPhotoFolder()).canonicalFilePath();
    // canonicalFilePath() has no trailing slash, so one is added; without it "photos2/a.jpg" would
    // pass as lying in "photos". It is empty for a path that does not exist, which is why both are
    // tested.
    return !file.isEmpty() && !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'))
        && QFileInfo(file).isFile();
}

bool removeDatabasePhoto(const QString& path)
{
    if (!isDatabasePhoto(path))
        return false;
    // Copies are recorded under the path copyPhoto built, which differs from the canonical one
    // when the folder is reached through a link, so both spellings are tried below.
    const QString file = QFileInfo(path).canonicalFilePath();
    if (g_changeSet) {
        // A copy made inside the same change set and dropped again has no
        // row to protect: it goes now.
        if (g_changeSet->m_copies.removeAll(file) > 0 || g_changeSet->m_copies.removeAll(path) > 0)
            return QFile::remove(file);
        g_changeSet->m_removals.append(file);
        return true;
    }
    return QFile::remove(file);
}

PhotoChangeSet::PhotoChangeSet()
{
    if (!g_changeSet) {
        g_changeSet = this;
        m_active = true;
    }
}

PhotoChangeSet::~PhotoChangeSet()
{
    if (!m_active)
        return;
    // Cleared before the loop: removeDatabasePhoto then deletes at once and does not alter
    // m_copies while it is being walked.
    g_changeSet = nullptr;
    if (m_committed)
        return;
    for (const QString& copy : std::as_const(m_copies))
        removeDatabasePhoto(copy);
}

void PhotoChangeSet::commit()
{
    if (!m_active || m_committed)
        return;
    m_committed = true;
    // With the pointer still set, the calls below would queue the files again instead of deleting
    // them.
    g_changeSet = nullptr;
    for (const QString& file : std::as_const(m_removals))
        removeDatabasePhoto(file);
}

void setPhotoClock(std::function<QDateTime()> clock)
{
    photoClock() = std::move(clock);
}
