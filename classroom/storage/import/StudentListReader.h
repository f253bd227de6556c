#pragma once
// Reads a student list (CSV) as teachers' spreadsheets write them: UTF-8
// with or without a byte-order mark, else Latin-1; LF, CRLF or CR line ends;
// fields in double quotes may hold commas, quotes ("") and line breaks
// (RFC 4180). The first record is a header. Columns go by position, an
// empty field keeping its column: first name, last name, student ID,
// gender ("female" in any letter case, spaces around ignored, is female;
// anything else male), then the subjects of the classes to join. Fields are
// trimmed. Blank records are skipped; a record without an ID, or with an ID
// longer than MaxIdBytes, is skipped and reported; a second record with an
// ID already seen (letter case ignored) is reported as a duplicate.

#include "KiruVisionStudent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace StudentList {

inline constexpr int MaxIdBytes = 256;
// Larger files are refused: a school's list is far smaller.
inline constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
// A longer record is skipped and reported.
inline constexpr int MaxRecordChars = 64 * 1024;

struct Row
{
    KiruVisionStudent student;
    QStringList subjects;
    // Line of the file where the record starts (1 is the header's).
    int line = 0;
    // An earlier row has the same ID; only the first is imported.
    bool duplicate = false;
};

enum class Failure {
    None,
    CannotOpen,
    TooLarge,
    NotText,        // NUL bytes: not a text file (UTF-16, a spreadsheet's own format)
    OpenQuote,      // a quoted field is never closed
};

struct Result
{
    Failure failure = Failure::None;
    // Line of the opening quote for OpenQuote.
    int failureLine = 0;
    QList<Row> rows;
    // Lines of records skipped: no ID, ID too long, record too long.
    QList<int> withoutId;
    QList<int> idTooLong;
    QList<int> tooLong;
    // The IDs that appear more than once, as first written.
    QStringList duplicateIds;
    // True when the bytes were not valid UTF-8 and were read as Latin-1.
    bool latin1 = false;
};

Result parse(const QByteArray& bytes);
Result read(const QString& path);

} // namespace StudentList
