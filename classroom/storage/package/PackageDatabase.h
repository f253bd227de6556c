#pragma once
// Opens the database of an unpacked package for reading, after it has shown
// that it is what a package holds: an SQLite file that passes quick_check,
// with the class-database tables and their columns exactly, nothing that
// runs code when read (no trigger, no view, no index of its own) and no
// field beyond ClassPackages::MaxFieldBytes.

#include "PackagePaths.h"

#include <QSqlDatabase>
#include <QString>

namespace ClassPackages {

enum class DatabaseCheck {
    Ok,
    NotSqlite,
    CannotOpen,
    Damaged,
    ForeignObject,
    WrongTables,
    OversizedField,
};

// English text for logs.
const char* describe(DatabaseCheck check);

// Opens `file` read-only with trusted_schema off on a new connection named
// `connectionName` (replacing one of that name) and checks it for `kind`.
// On Ok `database` is open; otherwise the connection is closed and removed.
// `checked`: the file passed the checks before (it was only moved since),
// so it is opened without running them again.
DatabaseCheck openPackageDatabase(const QString& file, const QString& connectionName, Kind kind,
                                  QSqlDatabase& database, bool checked = false);

// Closes and unregisters the connection.
void dropConnection(QSqlDatabase& database);

} // namespace ClassPackages
