/*
 * Decides whether a file may be used as a package database and keeps its connection in order.
 * openPackageDatabase clears old connections, tests the file header, opens the file read-only and
 * runs check, which goes from the integrity of the file to its schema and then to the size of its
 * fields. The first test that fails decides the result. Unless that is Ok, the connection is
 * dropped again, so a caller holds an open database only after Ok.
 */
#include "PackageDatabase.h"

#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace ClassPackages {

namespace {

struct TableColumns
{
    const char* table;
    QStringList columns;
    // Single-class packages carry no note and evaluation tables.
    bool inSingleClass;
};

// Column order is part of the rule, since check compares names position by position. A column
// added to the class database has to be added here at the same place, or packages holding it are
// refused as WrongTables.
const QList<TableColumns>& expectedTables()
{
    static const QList<TableColumns> tables = {
        {"Profile",
         {"version", "teacherFirstName", "teacherLastName", "teacherEmail", "teacherPhotoPath", "cropX", "cropY",
          "cropWidth", "cropHeight"},
         true},
        {"Class", {"cid", "subject", "description", "grade", "icon", "isActive", "password"}, true},
        {"Student",
         {"sid", "firstName", "lastName", "gender", "studentId", "phone", "email", "address", "parentName",
          "parentPhone", "parentEmail", "photoPath", "cropX", "cropY", "cropWidth", "cropHeight", "deviceId",
          "isActive"},
         true},
        {"StudentMoveRecord", {"csid", "originCsid"}, true},
        {"ClassStudent", {"csid", "cid", "sid"}, true},
        {"StudentNote", {"snid", "csid", "dateTime", "note"}, false},
        {"StudentEvaluation", {"seid", "csid", "dateTime", "note"}, false},
    };
    return tables;
}

bool looksLikeSqlite(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    // The header is 16 bytes including its closing zero, hence the explicit length. A shorter file
    // yields fewer bytes and compares unequal; an empty one, which SQLite would open as a new
    // database, is refused here too.
    return input.read(16) == QByteArray("SQLite format 3\0", 16);
}

DatabaseCheck check(QSqlDatabase& db, Kind kind)
{
    QSqlQuery query(db);
    // Functions that a schema names run only when they are harmless.
    if (!query.exec(QStringLiteral("PRAGMA trusted_schema = OFF")))
        return DatabaseCheck::CannotOpen;
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()
        || query.value(0).toString() != QLatin1String("ok"))
        return DatabaseCheck::Damaged;
    query.finish();

    // Lower-case keys, because SQLite does not tell table names apart by case.
    QHash<QString, QString> present; // lower-case name -> name as stored
    if (!query.exec(QStringLiteral("SELECT type, name FROM sqlite_master")))
        return DatabaseCheck::Damaged;
    while (query.next()) {
        const QString type = query.value(0).toString();
        const QString name = query.value(1).toString();
        if (type == QLatin1String("table")) {
            // SQLite itself creates sqlite_autoindex_ entries for UNIQUE and PRIMARY KEY
            // constraints, so these pass while other indexes do not.
            present.insert(name.toLower(), name);
        } else if (!(type == QLatin1String("index") && name.startsWith(QLatin1String("sqlite_autoindex_")))) {
            return DatabaseCheck::ForeignObject;
        }
    }
    query.finish();

    // SQLite adds sqlite_sequence once a table uses AUTOINCREMENT; it may be present but is not
    // required.
    QStringList known = {QStringLiteral("sqlite_sequence")};
    for (const TableColumns& table : expectedTables()) {
        const QString name = QString::fromLatin1(table.table);
        known.append(name.toLower());
        if (!present.contains(name.toLower())) {
            // The table may be missing from a single-class package. If it is there, it goes
            // through the same checks as the others.
            if (kind == Kind::SingleClass && !table.inSingleClass)
                continue;
            return DatabaseCheck::WrongTables;
        }
        QStringList columns;
        if (!query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(present.value(name.toLower()))))
            return DatabaseCheck::Damaged;
        while (query.next())
            columns.append(query.value(1).toString());
        query.finish();
        if (columns.size() != table.columns.size())
            return DatabaseCheck::WrongTables;
        for (int i = 0; i < columns.size(); ++i) {
            if (QString::compare(columns.at(i), table.columns.at(i), Qt::CaseInsensitive) != 0)
                return DatabaseCheck::WrongTables;
        }
        // One query finds the longest value of every column, such as SELECT
        // max(length("csid")),max(length("originCsid")) FROM "StudentMoveRecord". An empty table
        // gives NULL, which reads as 0 and passes.
        QStringList lengths;
        for (const QString& column : table.columns)
            lengths.append(QStringLiteral("max(length(\"%1\"))").arg(column));
        if (!query.exec(QStringLiteral("SELECT %1 FROM \"%2\"").arg(lengths.join(QLatin1Char(',')), name))
            || !query.next())
            return DatabaseCheck::Damaged;
        for (int i = 0; i < table.columns.size(); ++i) {
            if (query.value(i).toLongLong() > MaxFieldBytes)
                return DatabaseCheck::OversizedField;
        }
        query.finish();
    }
    // The loop above found what is missing; this one finds tables that are there but not expected.
    for (const QString& name : present.keys()) {
        if (!known.contains(name))
            return DatabaseCheck::WrongTables;
    }
    return DatabaseCheck::Ok;
}

} // namespace

const char* describe(DatabaseCheck check)
{
    switch (check) {
    case DatabaseCheck::Ok: return "ok";
    case DatabaseCheck::NotSqlite: return "not an SQLite database";
    case DatabaseCheck::CannotOpen: return "cannot be opened";
    case DatabaseCheck::Damaged: return "damaged";
    case DatabaseCheck::ForeignObject: return "holds a trigger, view or index";
    case DatabaseCheck::WrongTables: return "holds other tables or columns than a package";
    case DatabaseCheck::OversizedField: return "holds a field beyond the size allowed";
    }
    return "unknown";
}

DatabaseCheck openPackageDatabase(const QString& file, const QString& connectionName, Kind kind,
                                  QSqlDatabase& database, bool checked)
{
    dropConnection(database);
    // Another handle may have left a connection under this name, which addDatabase would otherwise
    // replace with a warning.
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    if (!looksLikeSqlite(file))
        return DatabaseCheck::NotSqlite;
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(file);
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    DatabaseCheck result = DatabaseCheck::CannotOpen;
    if (database.open()) {
        if (checked) {
            // trusted_schema belongs to the connection and is not stored in the file, so it is set
            // again even for a file checked before.
            QSqlQuery query(database);
            result = query.exec(QStringLiteral("PRAGMA trusted_schema = OFF")) ? DatabaseCheck::Ok
                                                                               : DatabaseCheck::CannotOpen;
        } else {
            result = check(database, kind);
        }
    }
    if (result != DatabaseCheck::Ok)
        dropConnection(database);
    return result;
}

void dropConnection(QSqlDatabase& database)
{
    // The name is taken first because resetting the handle loses it. The handle has to let go
    // before removeDatabase, or Qt warns that the connection is still in use. An empty name means
    // there is no connection, so a second call does nothing.
    const QString name = database.connectionName();
    if (name.isEmpty())
        return;
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

} // namespace ClassPackages
