/*
 * Runs BEGIN, COMMIT and ROLLBACK as plain statements on the worker's connection, with one flag
 * telling whether a transaction is still to be ended.
 */
#include "ClassDBBatch.h"

#include "KiruVisionClassDBManager.h"
#include "VisionDatabaseManager.h"

#include <QSqlQuery>

ClassDBBatch::ClassDBBatch()
{
    KiruVisionClassDBManager* service = KiruVisionClassDBManager::instClassDBManager;
    if (!service || !service->worker())
        return;
    m_db = service->worker()->connection();
    QSqlQuery query(m_db);
    m_open = query.exec(QStringLiteral("BEGIN"));
}

ClassDBBatch::~ClassDBBatch()
{
    if (!m_open)
        return;
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("ROLLBACK"));
    m_open = false;
}

bool ClassDBBatch::commit()
{
    // Also true when BEGIN failed: no transaction was opened here, so there is nothing to commit.
    if (!m_open)
        return true;
    QSqlQuery query(m_db);
    const bool committed = query.exec(QStringLiteral("COMMIT"));
    if (!committed)
        query.exec(QStringLiteral("ROLLBACK"));
    m_open = false;
    return committed;
}
