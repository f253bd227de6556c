/*
 * Runs one SQL statement directly on the sqlite3 handle that a Qt connection exposes. The
 * constructor prepares it, the bind calls fill its parameters, next() steps it, and the column
 * readers convert the current row. Errors are kept as a text, and a non-empty text is the failure
 * state: binding and stepping then do nothing, so a caller may bind and loop unchecked and ask
 * failed() once at the end. The column readers do not check it and need a next() that returned
 * true.
 */
#include "StatementRows.h"

#include "StoredText.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

namespace ClassDB {

namespace {

sqlite3* connectionOf(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    // The variant carries the driver's own pointer type. The name is compared before the cast, so
    // a driver other than SQLite yields null instead of a misread pointer.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// True when the `size` bytes hold ASCII only: such a text reads the same
// from UTF-8 as from SQLite's UTF-16 conversion.
bool isAscii(const unsigned char* bytes, int size)
{
    // The bits of all bytes are gathered and tested once: 0x41 | 0xC3 is 0xC3, not below 0x80, so
    // that text is not ASCII. No bytes at all count as ASCII.
    unsigned char any = 0;
    for (int i = 0; i < size; ++i)
        any |= bytes[i];
    return any < 0x80;
}

} // namespace

StatementRows::StatementRows(const QSqlDatabase& db, const QString& sql)
    : m_connection(connectionOf(db))
{
    if (!m_connection) {
        m_error = QStringLiteral("The database is not open");
        return;
    }
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_connection, utf8.constData(), int(utf8.size()), &m_statement, nullptr) != SQLITE_OK)
        fail("Unable to prepare the statement");
}

StatementRows::~StatementRows()
{
    // Finalizing a null statement does nothing, so this also holds after a failed prepare.
    sqlite3_finalize(m_statement);
}

void StatementRows::fail(const char* what)
{
    // The appended words keep the text non-empty whatever SQLite reports; failed() depends on
    // that.
    m_error = QString::fromUtf8(sqlite3_errmsg(m_connection)) + QLatin1Char(' ') + QLatin1String(what);
}

void StatementRows::bindText(int index, const QString& value)
{
    // The first error is kept: a later call would replace its message with a less useful one.
    if (failed())
        return;
    // As Qt binds a QString: a null one is NULL. A text that is not valid
    // UTF-16 is NULL as well: it cannot have been stored (StoredText.h),
    // and SQLite's conversion would merge a lone surrogate with the next
    // character, so that it might match another text.
    const int result = value.isNull() || !isStorableText(value)
        ? sqlite3_bind_null(m_statement, index)
        : sqlite3_bind_text16(m_statement, index, value.utf16(), int(value.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    if (result != SQLITE_OK)
        fail("Unable to bind parameters");
}

void StatementRows::bindInteger(int index, qint64 value)
{
    if (!failed() && sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK)
        fail("Unable to bind parameters");
}

bool StatementRows::next()
{
    if (failed())
        return false;
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        fail("Unable to fetch row");
        return false;
    }
}

QVariant StatementRows::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                                   sqlite3_column_bytes(m_statement, column)));
    case SQLITE_NULL:
        // A null variant that still has the string type, so toString() gives a null QString.
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant(text(column));
    }
}

QString StatementRows::text(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_TEXT: {
        // The text is fetched before its size, since the fetch may convert the value and the byte
        // count belongs to the converted form.
        const unsigned char* bytes = sqlite3_column_text(m_statement, column);
        const int size = sqlite3_column_bytes(m_statement, column);
        if (bytes && isAscii(bytes, size)) {
            // A stored empty text must come out empty but not null, because null stands for SQL
            // NULL.
            static const QChar empty;
            return size == 0 ? QString(&empty, 0) : QString::fromLatin1(reinterpret_cast<const char*>(bytes), size);
        }
        // Anything else through SQLite's own conversion, as Qt reads it.
        const void* utf16 = sqlite3_column_text16(m_statement, column);
        // The count is in bytes: 6 bytes make 3 UTF-16 units.
        return QString(static_cast<const QChar*>(utf16), sqlite3_column_bytes16(m_statement, column) / int(sizeof(QChar)));
    }
    case SQLITE_NULL:
        return QString();
    default:
        // value() calls back into text() for stored texts only, and those were handled above, so
        // the two do not recurse.
        return value(column).toString();
    }
}

int StatementRows::integer(int column) const
{
    // The detour over QVariant keeps its conversion for numbers outside the range of int.
    if (sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
        return QVariant(qint64(sqlite3_column_int64(m_statement, column))).toInt();
    return value(column).toInt();
}

unsigned int StatementRows::unsignedInteger(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
        return QVariant(qint64(sqlite3_column_int64(m_statement, column))).toUInt();
    return value(column).toUInt();
}

bool StatementRows::truth(int column) const
{
    // The full 64 bits are tested, so 4294967296 is true although its lower 32 bits are zero.
    if (sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
        return sqlite3_column_int64(m_statement, column) != 0;
    return value(column).toLongLong() != 0;
}

} // namespace ClassDB
