#include "StatementCache.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <QThread>

namespace {

// The SQLite statement under `query`; Qt finalizes it when the connection
// closes, and a failed bind finalizes it too.
bool hasStatement(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    if (!result)
        return false;
    const QVariant handle = result->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0
        && *static_cast<void* const*>(handle.constData()) != nullptr;
}

} // namespace

StatementCache::Use::Use(StatementCache& cache, const QSqlDatabase& db, const char* sql)
    : m_cache(cache)
    , m_sql(sql)
{
    Entry* kept = cache.entry(db, sql);
    if (kept && !kept->busy) {
        m_query = &kept->query;
        m_busy = &kept->busy;
        *m_busy = true;
        m_prepared = true;
        return;
    }
    m_own.emplace(db);
    m_query = &*m_own;
    m_prepared = m_query->prepare(QLatin1String(sql));
}

StatementCache::Use::~Use()
{
    m_query->finish();
    if (!m_busy)
        return;
    *m_busy = false;
    // Qt may have finalized a statement that failed: it is prepared afresh
    // next time.
    if (m_query->lastError().isValid())
        m_cache.m_entries.erase(m_sql);
}

void StatementCache::clear()
{
    m_entries.clear();
}

StatementCache::Entry* StatementCache::entry(const QSqlDatabase& db, const char* sql)
{
    if (db.connectionName() != QLatin1String(QSqlDatabase::defaultConnection) || !db.isOpen()
        || db.driver()->thread() != QThread::currentThread())
        return nullptr;
    auto found = m_entries.find(sql);
    if (found != m_entries.end()) {
        if (found->second.busy || hasStatement(found->second.query))
            return &found->second;
        // The connection was closed (and opened again) since: prepared anew.
        m_entries.erase(found);
    }
    QSqlQuery query(db);
    if (!query.prepare(QLatin1String(sql)))
        return nullptr; // prepared per use, which reports the error
    return &m_entries.emplace(sql, Entry{std::move(query), false}).first->second;
}
