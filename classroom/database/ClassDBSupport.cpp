/*
 * Holds the shared steps of class-database operations: finding a class by subject, choosing a sort
 * order, turning result rows into records, logging failures and undoing half-done work. A lookup
 * runs in the caller's query and leaves it on the row found, ready for reading. The row readers go
 * by column position alone, so they depend on the column order of the SELECT behind them. A
 * savepoint put around several statements keeps their changes only if it is released; otherwise
 * its destructor takes them back.
 */
#include "ClassDBSupport.h"

#include "ModuleLogs.h"
#include "StatementRows.h"
#include "StoredText.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

namespace ClassDB {

namespace {
constexpr const char* SourceName = "classDBManager/databaseManager/VisionDatabaseManager";

// Zero is false and any other number true; NULL and text that is not a number convert to 0 and so
// read as false.
bool truthValue(const QVariant& value)
{
    return value.toLongLong() != 0;
}
}

// Takes the error text from the query itself, so it must be called before that query is prepared
// or run again.
void logQueryFailure(const char* what, const QSqlQuery& query, const char* signature, int line)
{
    _KCDBLog::log(2, "%s: %s", what, qUtf8Printable(query.lastError().text()));
    _KCDBLog::log(2, "At %s, %s, line %d", SourceName, signature, line);
}

// For an error text already at hand, where no query holds it.
void logQueryFailure(const char* what, const QString& error, const char* signature, int line)
{
    _KCDBLog::log(2, "%s: %s", what, qUtf8Printable(error));
    _KCDBLog::log(2, "At %s, %s, line %d", SourceName, signature, line);
}

void logLocated(const char* text, const char* signature, int line)
{
    _KCDBLog::log(2, "%s", text);
    _KCDBLog::log(2, "At %s, %s, line %d", SourceName, signature, line);
}

// True means only that the statement ran, not that a class was found; the caller still has to call
// next(). The subject is bound, so quotes in it stay plain text, and NOCASE lets "math" find
// "Math". After false the query holds the error.
bool lookUpSubject(QSqlQuery& query, const QString& subject)
{
    if (!query.prepare(QStringLiteral("SELECT * FROM Class WHERE subject = ? COLLATE NOCASE")))
        return false;
    query.addBindValue(lookupKey(subject));
    return query.exec();
}

// Tells a failed query from an absent class, so that callers need not take an error for a free
// subject. On Success the query stands on the first match and its columns can be read at once.
int findClass(QSqlQuery& query, const QString& subject, const char* signature)
{
    if (!lookUpSubject(query, subject)) {
        logQueryFailure("Query class exist failed", query, signature, __LINE__);
        return QueryFailed;
    }
    if (!query.next()) {
        _KCDBLog::log(3, "Class does not exist in db");
        return NotFound;
    }
    return Success;
}

// The result is SQL text, since a sort column cannot be bound as a parameter. It comes only from
// these literals, and an unknown order gives the highest cid first.
QString classOrderClause(KiruVisionClass::ClassOrderType order)
{
    switch (static_cast<unsigned int>(order)) {
    case KiruVisionClass::CidAscending:
        return QStringLiteral("cid ASC");
    case KiruVisionClass::CidDescending:
        return QStringLiteral("cid DESC");
    case KiruVisionClass::SubjectAscending:
        return QStringLiteral("subject ASC");
    case KiruVisionClass::SubjectDescending:
        return QStringLiteral("subject DESC");
    default:
        _KCDBLog::log(3, "VisionDatabaseManager::queryAvailableClasses - Invalid order type");
        return QStringLiteral("cid DESC");
    }
}

// The qualifier goes directly before the column name, so it must bring its own dot: "s." with
// LastNameAscending gives "s.lastName ASC", and an empty one leaves the bare column.
QString studentOrderClause(KiruVisionStudent::StudentOrderType order, const QString& qualifier)
{
    const char* clause = nullptr;
    switch (static_cast<unsigned int>(order)) {
    case KiruVisionStudent::FirstNameAscending: clause = "firstName ASC"; break;
    case KiruVisionStudent::FirstNameDescending: clause = "firstName DESC"; break;
    case KiruVisionStudent::LastNameAscending: clause = "lastName ASC"; break;
    case KiruVisionStudent::LastNameDescending: clause = "lastName DESC"; break;
    case KiruVisionStudent::StudentIdAscending: clause = "studentId ASC"; break;
    case KiruVisionStudent::StudentIdDescending: clause = "studentId DESC"; break;
    // Outside a class's member listing there is no single membership per
    // student: the membership orders fall back to the order of creation.
    case KiruVisionStudent::CsidAscending: clause = "sid ASC"; break;
    case KiruVisionStudent::CsidDescending: clause = "sid DESC"; break;
    case KiruVisionStudent::DeviceIdAscending: clause = "deviceId ASC"; break;
    case KiruVisionStudent::DeviceIdDescending: clause = "deviceId DESC"; break;
    default:
        _KCDBLog::log(3, "VisionDatabaseManager - Invalid student order type %u, using firstName ASC",
                      static_cast<unsigned int>(order));
        clause = "firstName ASC";
        break;
    }
    return qualifier + QLatin1String(clause);
}

// Expects the query on a valid row with the class columns first, in this order. A NULL becomes 0,
// false or an empty string.
KiruVisionClass classFromRow(const QSqlQuery& query)
{
    KiruVisionClass cls;
    cls.cid = query.value(0).toUInt();
    cls.subject = query.value(1).toString();
    cls.description = query.value(2).toString();
    cls.grade = query.value(3).toUInt();
    cls.icon = query.value(4).toInt();
    cls.isActive = truthValue(query.value(5));
    cls.password = query.value(6).toString();
    return cls;
}

// Reads 18 consecutive columns starting at first, so that a join can put others ahead of them:
// with first = 2, sid comes from column 2 and isActive from column 19.
KiruVisionStudent studentFromRow(const QSqlQuery& query, int first)
{
    KiruVisionStudent student;
    student.sid = query.value(first + 0).toUInt();
    student.firstName = query.value(first + 1).toString();
    student.lastName = query.value(first + 2).toString();
    student.gender = truthValue(query.value(first + 3));
    student.studentId = query.value(first + 4).toString();
    student.phone = query.value(first + 5).toString();
    student.email = query.value(first + 6).toString();
    student.address = query.value(first + 7).toString();
    student.parentName = query.value(first + 8).toString();
    student.parentPhone = query.value(first + 9).toString();
    student.parentEmail = query.value(first + 10).toString();
    student.photoPath = query.value(first + 11).toString();
    student.cropX = query.value(first + 12).toInt();
    student.cropY = query.value(first + 13).toInt();
    student.cropWidth = query.value(first + 14).toUInt();
    student.cropHeight = query.value(first + 15).toUInt();
    student.deviceId = query.value(first + 16).toUInt();
    student.isActive = truthValue(query.value(first + 17));
    return student;
}

// The same 18 columns in the same order as the QSqlQuery overload; a change to the student columns
// has to be made in both.
KiruVisionStudent studentFromRow(const StatementRows& rows, int first)
{
    KiruVisionStudent student;
    student.sid = rows.unsignedInteger(first + 0);
    student.firstName = rows.text(first + 1);
    student.lastName = rows.text(first + 2);
    student.gender = rows.truth(first + 3);
    student.studentId = rows.text(first + 4);
    student.phone = rows.text(first + 5);
    student.email = rows.text(first + 6);
    student.address = rows.text(first + 7);
    student.parentName = rows.text(first + 8);
    student.parentPhone = rows.text(first + 9);
    student.parentEmail = rows.text(first + 10);
    student.photoPath = rows.text(first + 11);
    student.cropX = rows.integer(first + 12);
    student.cropY = rows.integer(first + 13);
    student.cropWidth = rows.unsignedInteger(first + 14);
    student.cropHeight = rows.unsignedInteger(first + 15);
    student.deviceId = rows.unsignedInteger(first + 16);
    student.isActive = rows.truth(first + 17);
    return student;
}

// Savepoints can nest, also inside a transaction already begun, where a second BEGIN would fail.
Savepoint::Savepoint(QSqlDatabase db)
    : m_db(db)
{
    // One counter serves all threads and gives kcdb_0, kcdb_1 and so on, so a nested savepoint
    // never shares its outer one's name. Only uniqueness matters, hence the relaxed order.
    static QAtomicInteger<quint64> counter;
    m_name = QStringLiteral("kcdb_%1").arg(counter.fetchAndAddRelaxed(1));
    QSqlQuery query(m_db);
    // A closed connection opens no savepoint; the operation's own statements
    // then fail and report it.
    m_open = query.exec(QStringLiteral("SAVEPOINT %1").arg(m_name));
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    QSqlQuery query(m_db);
    // ROLLBACK TO undoes the changes but leaves the savepoint itself open; the RELEASE after it
    // removes it, and without that the transaction it started would stay open.
    query.exec(QStringLiteral("ROLLBACK TO %1").arg(m_name));
    query.exec(QStringLiteral("RELEASE %1").arg(m_name));
}

// Inside an outer transaction this only hands the changes on to it, and they can still be rolled
// back there; for an outermost savepoint RELEASE is the commit. True when none was opened.
bool Savepoint::release()
{
    if (!m_open)
        return true;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("RELEASE %1").arg(m_name))) {
        _KCDBLog::log(2, "Commit failed: %s", qUtf8Printable(query.lastError().text()));
        return false; // the destructor rolls back
    }
    m_open = false;
    return true;
}

} // namespace ClassDB
