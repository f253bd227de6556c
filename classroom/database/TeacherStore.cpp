// The teacher profile: the single Profile row, addressed by version 101.

#include "VisionDatabaseManager.h"

#include "ClassDBSupport.h"
#include "StoredText.h"
#include "ModuleLogs.h"
#include "PhotoStore.h"

#include <QRect>
#include <QSqlQuery>
#include <QVariant>

using namespace ClassDB;

// Reads the profile and makes sure there is one. The number of rows decides: one gives Success,
// several give BadState, and none makes this read insert a row and return the default teacher.
// With several rows, `teacher` holds the values of the last one read when BadState is returned.
int VisionDatabaseManager::teacherInfo(KiruVisionTeacher& teacher, QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::teacherInfo(KiruVisionTeacher&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    if (!db.isOpen())
        db = connection();
    QSqlQuery query(db);
    // The rows are read once from front to back, so Qt need not keep earlier ones in memory.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM Profile"))) {
        KCDB_QUERY_FAILED("Query profile error", query);
        return QueryFailed;
    }
    int rows = 0;
    while (query.next()) {
        ++rows;
        // The positions follow the creation order of the Profile table: 0 is the version, 1 to 3
        // are the names and the email, 4 is the photo path and 5 to 8 are the crop.
        teacher.firstName = query.value(1).toString();
        teacher.lastName = query.value(2).toString();
        teacher.email = query.value(3).toString();
        teacher.photoPath = query.value(4).toString();
        teacher.cropX = query.value(5).toInt();
        teacher.cropY = query.value(6).toInt();
        teacher.cropWidth = query.value(7).toUInt();
        teacher.cropHeight = query.value(8).toUInt();
        // The replacement names go into the returned record only; the row keeps its empty value. A
        // NULL column reads as an empty string, so a row inserted with just a version comes back
        // as "Teacher" "Name".
        if (teacher.firstName.isEmpty())
            teacher.firstName = QStringLiteral("Teacher");
        if (teacher.lastName.isEmpty())
            teacher.lastName = QStringLiteral("Name");
    }
    // The query is used again for the INSERT below, so the SELECT is ended first.
    query.finish();
    if (rows == 1)
        return Success;
    if (rows > 1) {
        KCDB_LOCATED("There exist too many profile informations!");
        return BadState;
    }
    // Only the version is given. The text columns stay NULL and the crop columns take their
    // default of 0.
    if (!query.exec(QStringLiteral("INSERT INTO Profile (version) VALUES (%1)").arg(SchemaVersion))) {
        KCDB_LOCATED("Insert profile faild!");
        return QueryFailed;
    }
    // Clears whatever the caller had in the record, so this call returns the same names and crop
    // as the next read of the new row.
    teacher = KiruVisionTeacher();
    teacher.firstName = QStringLiteral("Teacher");
    teacher.lastName = QStringLiteral("Name");
    return Success;
}

// Shared by both writeTeacherInfo variants. It takes no lock itself, since both callers hold the
// mutex, and it logs under the signature they pass. The photo path is stored as given; copying the
// file is the caller's business.
int VisionDatabaseManager::writeTeacherRow(const KiruVisionTeacher& given, QSqlDatabase db, const char* kSignature)
{
    if (const int texts = checkStoredTexts(given, kSignature); texts != Success)
        return texts;
    // A working copy, because the crop may have to be cleared and `given` is const.
    KiruVisionTeacher teacher = given;
    if (teacher.photoPath.isEmpty()) {
        teacher.cropX = 0;
        teacher.cropY = 0;
        teacher.cropWidth = 0;
        teacher.cropHeight = 0;
    }
    // The UPDATE and the INSERT that may follow it form one unit.
    Savepoint savepoint(db);
    QSqlQuery query(db);
    // The blank before WHERE matters: without it Qt's SQLite driver reads
    // "?WHERE" as one named placeholder.
    if (!query.prepare(QStringLiteral("UPDATE Profile SET teacherFirstName = ?, teacherLastName = ?, teacherEmail = ?,"
                                      "teacherPhotoPath = ?, cropX = ?, cropY = ?, cropWidth = ?, cropHeight = ? "
                                      "WHERE version = ?"))) {
        KCDB_QUERY_FAILED("Prepare update failed", query);
        return QueryFailed;
    }
    // Both statements list the same nine values with the version last, once as the WHERE condition
    // and once as a column. Keep that order in both when a column is added.
    auto bindProfile = [&query, &teacher] {
        query.addBindValue(teacher.firstName);
        query.addBindValue(teacher.lastName);
        query.addBindValue(teacher.email);
        query.addBindValue(teacher.photoPath);
        query.addBindValue(teacher.cropX);
        query.addBindValue(teacher.cropY);
        query.addBindValue(teacher.cropWidth);
        query.addBindValue(teacher.cropHeight);
        query.addBindValue(SchemaVersion);
    };
    bindProfile();
    if (!query.exec()) {
        KCDB_QUERY_FAILED("Update teacher info", query);
        return QueryFailed;
    }
    // SQLite counts matched rows even if no value changes, so zero means that no row has this
    // version, not that the profile was already up to date.
    if (query.numRowsAffected() < 1) {
        // No profile row yet: the profile is written all the same.
        if (!query.prepare(QStringLiteral("INSERT INTO Profile (teacherFirstName, teacherLastName, teacherEmail, "
                                          "teacherPhotoPath, cropX, cropY, cropWidth, cropHeight, version) "
                                          "VALUES (?,?,?,?,?,?,?,?,?)"))) {
            KCDB_QUERY_FAILED("Prepare update failed", query);
            return QueryFailed;
        }
        // The values are bound again because preparing the INSERT discarded those bound for the
        // UPDATE.
        bindProfile();
        if (!query.exec()) {
            KCDB_QUERY_FAILED("Update teacher info", query);
            return QueryFailed;
        }
        if (query.numRowsAffected() < 1)
            return NotFound;
    }
    query.finish();
    return savepoint.release() ? Success : QueryFailed;
}

// Writes to the database it is given and stores the photo path unchanged, without copying or
// removing a file. `db` is used as it is, with no fallback to the class database.
int VisionDatabaseManager::writeTeacherInfo(KiruVisionTeacher teacher, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::writeTeacherInfo(KiruVisionTeacher, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    return writeTeacherRow(teacher, db, kSignature);
}

// The variant for the class database: it notes the old photo path, copies the new photo, writes
// the row and then removes the photo that was replaced. The file work surrounds the row write so
// that the row does not name a photo before it has been copied.
int VisionDatabaseManager::writeTeacherInfo(KiruVisionTeacher teacher)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::writeTeacherInfo(KiruVisionTeacher)";
    QMutexLocker locker(&mutex);
    QSqlDatabase db = connection();

    // Read before the row is overwritten, as the old path is not available afterwards. If the
    // query fails or finds no row, the path stays empty and the profile is still written.
    QString previousPhoto;
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT teacherPhotoPath FROM Profile WHERE version = %1").arg(SchemaVersion))
            && query.next())
            previousPhoto = query.value(0).toString();
    }
    bool copyFailed = false;
    // `teacher` is passed by value, so the caller's record keeps the original path; the stored one
    // is obtained with teacherInfo.
    teacher.photoPath =
        _copyPhotoToDatabase(teacher.photoPath,
                             QRect(teacher.cropX, teacher.cropY, int(teacher.cropWidth), int(teacher.cropHeight)),
                             &copyFailed);
    if (copyFailed) {
        // The profile and its photo stay as they were.
        KCDB_LOCATED("The teacher photo could not be copied; the profile is unchanged");
        return QueryFailed;
    }
    const int result = writeTeacherRow(teacher, db, kSignature);
    if (result != Success) {
        removeDatabasePhoto(teacher.photoPath);
        return result;
    }
    // The profile names the new copy now; the one it replaced goes.
    if (previousPhoto != teacher.photoPath)
        removeDatabasePhoto(previousPhoto);
    return Success;
}
