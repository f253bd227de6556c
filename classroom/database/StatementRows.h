#pragma once
// Reads the rows of one statement straight from the SQLite connection under
// a Qt connection. Qt turns every value of every row into a QVariant (and
// every text twice into UTF-16); the student listings read thousands of rows
// of eighteen values, so they read here instead. The values come out as
// QSqlQuery::value() followed by the same toString()/toInt()/toUInt() would
// give them, whatever the stored type.
//
// Statements are finalized by the destructor; an instance lives within one
// operation on the connection's own thread (a Qt connection closes only
// when no statement of ours is left).

#include <QString>
#include <QVariant>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace ClassDB {

class StatementRows
{
public:
    // Prepares `sql`; failed() tells when that did not work.
    StatementRows(const QSqlDatabase& db, const QString& sql);
    ~StatementRows();
    StatementRows(const StatementRows&) = delete;
    StatementRows& operator=(const StatementRows&) = delete;

    // Binds parameter `index` (from 1) as text before the first next().
    void bindText(int index, const QString& value);
    // Binds an integer parameter.
    void bindInteger(int index, qint64 value);
    // Steps to the next row: false at the end, or on an error (failed()).
    bool next();

    bool failed() const { return !m_error.isEmpty(); }
    // The connection's message for the failure.
    QString errorText() const { return m_error; }

    // The value of `column` of the current row, as QSqlQuery::value().
    QVariant value(int column) const;
    // value(column).toString(), without the variant for stored texts.
    QString text(int column) const;
    // value(column).toInt() and toUInt(), without it for stored integers.
    int integer(int column) const;
    unsigned int unsignedInteger(int column) const;
    // value(column).toLongLong() != 0.
    bool truth(int column) const;

private:
    void fail(const char* what);

    sqlite3* m_connection = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_error;
};

} // namespace ClassDB
