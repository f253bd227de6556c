#pragma once
// Small shared pieces of the class database worker: result codes, log lines,
// savepoints, row mapping and the fixed order clauses.

#include "KiruVisionClass.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "KiruVisionStudent.h"

#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

namespace ClassDB {

class StatementRows;

constexpr int Success = KiruVisionClassDBManagerIntf::Success;
constexpr int BadState = KiruVisionClassDBManagerIntf::BadState;
constexpr int NotFound = KiruVisionClassDBManagerIntf::NotFound;
constexpr int InvalidArgument = KiruVisionClassDBManagerIntf::InvalidArgument;
constexpr int QueryFailed = KiruVisionClassDBManagerIntf::QueryFailed;
constexpr int StudentExists = KiruVisionClassDBManagerIntf::StudentExists;
constexpr int ClassExists = KiruVisionClassDBManagerIntf::ClassExists;
constexpr int PackageMissing = KiruVisionClassDBManagerIntf::PackageMissing;
constexpr int PackageInvalid = KiruVisionClassDBManagerIntf::PackageInvalid;
constexpr int NoSpace = KiruVisionClassDBManagerIntf::NoSpace;

// Stored form of the date-time of notes and evaluations (local time). Every
// part has a fixed width, so the texts sort in time order.
inline constexpr const char* DateTimeFormat = "yyyy-MM-dd-hh-mm-ss-zzz";

// "<what>: <driver error>" at level 2, then the location line.
void logQueryFailure(const char* what, const QSqlQuery& query, const char* signature, int line);
void logQueryFailure(const char* what, const QString& error, const char* signature, int line);
// `text` at level 2, then the location line.
void logLocated(const char* text, const char* signature, int line);

// Order clauses from our own tables; an out-of-range value is logged and
// replaced by the listing's fallback ("cid DESC" / "firstName ASC").
QString classOrderClause(KiruVisionClass::ClassOrderType order);
// `qualifier` prefixes the columns ("Student." in joins).
QString studentOrderClause(KiruVisionStudent::StudentOrderType order, const QString& qualifier = QString());

// Selects the classes whose subject equals `subject` under SQLite's NOCASE
// collation (ASCII letters without case); false when the statement failed.
bool lookUpSubject(QSqlQuery& query, const QString& subject);
// Puts `query` on the stored class named `subject`: Success, or QueryFailed
// ("Query class exist failed") and NotFound, both logged under `signature`.
int findClass(QSqlQuery& query, const QString& subject, const char* signature);

// Row mapping by column position (the table's creation order); the
// student's columns may start at `first`.
KiruVisionClass classFromRow(const QSqlQuery& query);
KiruVisionStudent studentFromRow(const QSqlQuery& query, int first = 0);
KiruVisionStudent studentFromRow(const StatementRows& rows, int first = 0);

// One savepoint on a connection: rolled back by the destructor unless
// released. Savepoints nest, so an operation that calls another keeps one
// all-or-nothing unit. Queries that read inside the unit must be finished
// before release() or the destructor runs.
class Savepoint
{
public:
    explicit Savepoint(QSqlDatabase db);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    // Makes the unit's changes stand; false when that failed (the changes
    // are then rolled back).
    bool release();

private:
    QSqlDatabase m_db;
    QString m_name;
    bool m_open = false;
};

} // namespace ClassDB

// Logging helpers that add the source line; `kSignature` must be in scope.
#define KCDB_QUERY_FAILED(what, query) ClassDB::logQueryFailure(what, query, kSignature, __LINE__)
#define KCDB_ROWS_FAILED(what, rows) ClassDB::logQueryFailure(what, (rows).errorText(), kSignature, __LINE__)
#define KCDB_LOCATED(text) ClassDB::logLocated(text, kSignature, __LINE__)
