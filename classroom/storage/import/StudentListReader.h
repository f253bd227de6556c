#pragma once
// Reads a student list (CSV) as teachers' spreadsheets write them: UTF-8
// with or without a byte-order mark, UTF-16 with one, else (bytes that are
// not valid UTF-8) the code page that spreadsheets of the teacher's language
// write (see codePageFor); LF, CRLF or CR line ends; fields in double quotes
// may hold separators, quotes ("") and line breaks (RFC 4180). The first
// record is a header; the separator (comma, semicolon or tab) is the one it
// holds most often outside quotes, a comma when it holds none. Columns go by position, an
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
    NotText,        // NUL bytes without a UTF-16 byte-order mark (a spreadsheet's own format)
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
    // The code page the bytes were read in when they were not valid UTF-8
    // ("windows-1251", ...); empty for UTF-8 and UTF-16.
    QByteArray codePage;
    // The separator found in the header.
    QChar separator = u',';
};

// The code page a spreadsheet writes a CSV in for a language code such as
// "ru_RU" (the suite's language; empty: the system locale's): windows-1251
// for Russian, Shift_JIS for Japanese, Big5 for Traditional Chinese, else
// windows-1252. Names as the converter (ICU) knows them.
QByteArray codePageFor(const QString& language);

// `codePage` reads bytes that are not valid UTF-8; empty: codePageFor({}).
Result parse(const QByteArray& bytes, const QByteArray& codePage = {});
Result read(const QString& path, const QByteArray& codePage = {});

} // namespace StudentList
