// Comparing the loaded package with the class database.

#include "ClassPackageOperations.h"

#include "ClassDBSupport.h"
#include "KiruVisionTeacher.h"
#include "VisionDatabaseManager.h"

using namespace ClassDB;

namespace {

// Letter case does not count, so "Math" and "MATH" are the same text. A null and an empty string
// also compare equal, so a field that was left blank is not taken for a change.
bool sameText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Active members, then inactive ones, each by first name.
int allMembers(VisionDatabaseManager* worker, const KiruVisionClass& cls, QSqlDatabase db,
               QList<KiruVisionStudent>& members)
{
    // Both passes are handed the same list, so this relies on queryStudents appending to it. If it
    // cleared the list first, the active members would be lost.
    for (const bool active : {true, false}) {
        if (const int result = worker->queryStudents(cls, members, active, KiruVisionStudent::FirstNameAscending, db);
            result != Success)
            return result;
    }
    return Success;
}

// A package names a photo by its file name, the class database by its path
// in the photo folder: the file name is what both share.
QString photoName(const QString& path)
{
    // Without a slash lastIndexOf gives -1, and mid(0) returns the whole text: "photos/a.jpg" and
    // "a.jpg" both give "a.jpg".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// Returns -1 for different classes, 1 for the same class with changed details and 0 for equal
// ones. The subject decides identity; cid stays out of it because an exported class gets a new
// number in the package.
int ClassPackageOperations::compareClasses(const KiruVisionClass& first, const KiruVisionClass& second)
{
    if (!sameText(first.subject, second.subject))
        return -1;
    if (!sameText(first.description, second.description) || first.grade != second.grade || first.icon != second.icon
        || first.isActive != second.isActive || !sameText(first.password, second.password))
        return 1;
    return 0;
}

// Photos are compared by file name alone, so a new picture saved under the old name still counts
// as equal.
bool ClassPackageOperations::compareTeachers(const KiruVisionTeacher& first, const KiruVisionTeacher& second)
{
    return sameText(first.firstName, second.firstName) && sameText(first.lastName, second.lastName)
        && sameText(first.email, second.email) && photoName(first.photoPath) == photoName(second.photoPath)
        && first.cropX == second.cropX && first.cropY == second.cropY && first.cropWidth == second.cropWidth
        && first.cropHeight == second.cropHeight;
}

// A missing backup or a failed read also gives false, so false means "different or not known".
bool ClassPackageOperations::equalToBackupTeachers()
{
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    if (!backupExists())
        return false;
    KiruVisionTeacher current;
    KiruVisionTeacher package;
    if (m_worker->teacherInfo(current, m_worker->connection()) != Success
        || m_worker->teacherInfo(package, m_backup) != Success)
        return false;
    return compareTeachers(current, package);
}

// Crosses each current class off the package's list once its equal is found. A class with the same
// subject but other details ends the comparison at once.
bool ClassPackageOperations::equalToBackupClasses()
{
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    if (!backupExists())
        return false;
    QList<KiruVisionClass> current;
    QList<KiruVisionClass> package;
    if (m_worker->queryAvailableClasses(current, true, KiruVisionClass::CidDescending, m_worker->connection()) != Success
        || m_worker->queryAvailableClasses(package, true, KiruVisionClass::CidAscending, m_backup) != Success)
        return false;
    for (const KiruVisionClass& cls : std::as_const(current)) {
        for (int i = 0; i < package.size(); ++i) {
            const int compared = compareClasses(cls, package.at(i));
            if (compared == -1)
                continue;
            if (compared == 1)
                return false;
            package.removeAt(i);
            // Leaving the loop here matters: removeAt has shifted the indexes, and one current
            // class may cross off just one package class.
            break;
        }
    }
    // What is left exists in the package alone. Classes found only in the current database have
    // crossed nothing off and do not affect the result.
    return package.isEmpty();
}

bool ClassPackageOperations::equalToBackupStudents()
{
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    if (!backupExists())
        return false;
    QSqlDatabase main = m_worker->connection();
    QList<KiruVisionClass> current;
    QList<KiruVisionClass> package;
    if (m_worker->queryAvailableClasses(current, true, KiruVisionClass::CidDescending, main) != Success
        || m_worker->queryAvailableClasses(package, true, KiruVisionClass::CidAscending, m_backup) != Success)
        return false;
    for (const KiruVisionClass& cls : std::as_const(current)) {
        QList<KiruVisionStudent> currentMembers;
        QList<KiruVisionStudent> packageMembers;
        if (allMembers(m_worker, cls, main, currentMembers) != Success
            || allMembers(m_worker, cls, m_backup, packageMembers) != Success)
            return false;
        // The class is crossed off by subject alone; its other details are the concern of
        // equalToBackupClasses.
        for (int i = 0; i < package.size(); ++i) {
            if (sameText(package.at(i).subject, cls.subject)) {
                package.removeAt(i);
                break;
            }
        }
        // Members are crossed off the same way: -1 tries the next one, 1 is a changed student and
        // ends the comparison.
        for (const KiruVisionStudent& member : std::as_const(currentMembers)) {
            for (int i = 0; i < packageMembers.size(); ++i) {
                const int compared = VisionDatabaseManager::compareStudents(member, packageMembers.at(i));
                if (compared == -1)
                    continue;
                if (compared == 1)
                    return false;
                packageMembers.removeAt(i);
                break;
            }
        }
        if (!packageMembers.isEmpty())
            return false;
    }
    return package.isEmpty();
}
