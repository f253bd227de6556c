#pragma once
// Prepared statements of the worker's default connection, kept for reuse.
// An import of a class list repeats the lookups and inserts of a creation
// thousands of times, and Qt parses a statement anew at every prepare.
// Statements on other connections (other threads', package copies) are
// prepared for each use, as before. The cache is cleared before the worker
// closes the connection; a statement that Qt finalized (the connection was
// closed and opened again, or a bind failed) is prepared afresh.

#include <QSqlQuery>

#include <optional>
#include <unordered_map>

class QSqlDatabase;

class StatementCache
{
public:
    // One use of the statement `sql` (a string constant: its address is the
    // key) on `db`. The query is finished when the use ends, so that no read
    // stays open into a commit. A statement already in use (an operation
    // calling another that runs it) is prepared afresh for the inner use.
    class Use
    {
    public:
        Use(StatementCache& cache, const QSqlDatabase& db, const char* sql);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        // False when the statement could not be prepared; query() then holds
        // the error.
        bool prepared() const { return m_prepared; }
        QSqlQuery& query() { return *m_query; }

    private:
        StatementCache& m_cache;
        const char* m_sql;
        std::optional<QSqlQuery> m_own;
        QSqlQuery* m_query = nullptr;
        bool* m_busy = nullptr;
        bool m_prepared = false;
    };

    // Drops every kept statement; before the connection closes.
    void clear();

private:
    struct Entry
    {
        QSqlQuery query;
        bool busy = false;
    };
    // The kept entry for `sql` on `db`, prepared; nullptr when `db` is not
    // one whose statements are kept.
    Entry* entry(const QSqlDatabase& db, const char* sql);

    std::unordered_map<const char*, Entry> m_entries;
};
