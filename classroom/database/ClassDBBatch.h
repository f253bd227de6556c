#pragma once
// Groups the class-database writes that one thread makes while it lives
// into a single transaction of the database file: one commit instead of one
// per write (imports of many students), and all or nothing. It works on the
// calling thread's connection; writes of other threads wait for the commit
// (or fail busy after VisionDatabaseManager::BusyWaitMs). Does nothing when
// the class-database service has not been made (tests with a stand-in
// service).

#include <QSqlDatabase>

class ClassDBBatch
{
public:
    ClassDBBatch();
    // Rolls back unless committed.
    ~ClassDBBatch();
    ClassDBBatch(const ClassDBBatch&) = delete;
    ClassDBBatch& operator=(const ClassDBBatch&) = delete;

    // False when the commit failed (everything is then rolled back).
    bool commit();

private:
    QSqlDatabase m_db;
    bool m_open = false;
};
