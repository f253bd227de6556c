#pragma once
// Helpers shared by the class database tests: the sqlite3 tool on the real
// file, and emptying the tables between cases.

#include "VisionDatabaseManager.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace ClassDBTest {

// Runs one statement through the sqlite3 command-line tool on `file` and
// answers its output lines (values separated by "|").
inline QStringList sqlite3(const QString& file, const QString& sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {file, sql});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {QStringLiteral("sqlite3 failed: ") + QString::fromUtf8(process.readAllStandardError())};
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline int countRows(const QString& table)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Empties every table (the Profile row stays) on the default connection.
inline void emptyTables()
{
    QSqlQuery query(QSqlDatabase::database());
    query.exec(QStringLiteral("DROP TRIGGER IF EXISTS injected_failure"));
    for (const char* table : {"Class", "Student", "ClassStudent", "StudentNote", "StudentEvaluation"})
        query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
}

} // namespace ClassDBTest
