/*
 * Reads a student list from a file with separated fields: bytes become text, text becomes records,
 * and records become rows with a student and class subjects. read() limits the size and passes the
 * bytes to parse(), which can also be used alone. A failure stops the whole read, whereas a bad
 * line is only noted by its number and skipped. Repeated IDs stay in the rows with a mark, so the
 * caller can still show them.
 */
#include "StudentListReader.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>

namespace StudentList {

namespace {

// UTF-16 and UTF-8 by their marks, then UTF-8 when valid, else `codePage`
// (whose name is kept in `used`). A code page the converter does not know,
// or bytes it cannot convert either, are read as windows-1252, which maps
// every byte the way Latin-1 and the spreadsheets of western locales do.
QString decode(QByteArray bytes, const QByteArray& codePage, QByteArray& used)
{
    // Stays empty when the text was read as Unicode, plain ASCII included, since that is also
    // valid UTF-8.
    used.clear();
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The decoder takes the byte order from the mark and drops it.
        QStringDecoder decoder(QStringDecoder::Utf16);
        return decoder.decode(bytes);
    }
    // Only the mark is removed here; if the remaining bytes are not valid UTF-8, they still go on
    // to the code pages.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    const QByteArray western("windows-1252");
    for (const QByteArray& name : {codePage, western}) {
        QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
        if (!decoder.isValid())
            continue;
        const QString decoded = decoder.decode(bytes);
        // An error in the requested code page moves on to windows-1252, whose result is accepted
        // even with errors. Latin-1 below is reached only when the converter knows neither name.
        if (!decoder.hasError() || name == western) {
            used = name;
            return decoded;
        }
    }
    used = "ISO-8859-1";
    return QString::fromLatin1(bytes);
}

// The separator the header (the text up to its first line end outside
// quotes) holds most often; a comma when none.
QChar findSeparator(const QString& text)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\r' || c == u'\n')
            break;
        else if (c == u',')
            ++commas;
        else if (c == u';')
            ++semicolons;
        else if (c == u'\t')
            ++tabs;
    }
    // On a tie the comma wins over both others, and the semicolon over the tab. A header such as
    // Name;Surname;"ID, number" counts two semicolons and no comma, because the quoted part is
    // passed over.
    if (semicolons > commas && semicolons >= tabs)
        return u';';
    if (tabs > commas && tabs > semicolons)
        return u'\t';
    return u',';
}

// One record of the table, which may span several lines of the file; `line` is where it begins,
// counted from 1. An overlong record keeps its line but loses its fields.
struct Record
{
    QStringList fields;
    int line = 0;
    bool tooLong = false;
};

// Splits the text into records of fields. False when a quoted field is not
// closed; `openLine` is where it opened.
bool split(const QString& text, QChar separator, QList<Record>& records, int& openLine)
{
    Record record;
    QString field;
    int line = 1;
    int chars = 0;
    bool quoted = false;
    bool started = false; // the record has at least one character
    record.line = 1;
    auto endField = [&] {
        record.fields.append(field);
        field.clear();
    };
    auto endRecord = [&] {
        endField();
        // The record is still appended so that its line can be reported. Separators, quote marks
        // and line ends do not count towards the limit, and characters past it are not stored,
        // which bounds the memory one record takes.
        if (chars > MaxRecordChars) {
            record.tooLong = true;
            record.fields.clear();
        }
        records.append(record);
        record = Record();
        chars = 0;
        started = false;
    };
    const int size = int(text.size());
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!started) {
            record.line = line;
            started = true;
        }
        if (quoted) {
            if (c == u'"') {
                // Two quotes inside a quoted field stand for one: "a""b" gives a"b. The index
                // skips the second, so it does not close the field.
                if (i + 1 < size && text.at(i + 1) == u'"') {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n' || (c == u'\r' && !(i + 1 < size && text.at(i + 1) == u'\n')))
                    ++line;
                if (++chars <= MaxRecordChars)
                    field += c;
            }
            continue;
        }
        // A quote opens a quoted field only when nothing but spaces precede it, and those are
        // dropped. Elsewhere it is an ordinary character, so 5"2 is kept as written.
        if (c == u'"' && field.trimmed().isEmpty()) {
            quoted = true;
            // Set at each opening quote, so the value has meaning for the caller only when the
            // function returns false.
            openLine = line;
            field.clear();
        } else if (c == separator) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            ++line;
            endRecord();
        } else if (++chars <= MaxRecordChars) {
            field += c;
        }
    }
    if (quoted)
        return false;
    // Text ending in a line break has no record open here, so no empty one is added; a last line
    // without a break is closed by this call.
    if (started)
        endRecord();
    return true;
}

bool blank(const QStringList& fields)
{
    for (const QString& field : fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

QByteArray codePageFor(const QString& language)
{
    // The match is by prefix, so "ru" and "ru_RU" both give windows-1251. An empty language means
    // the one of the system.
    const QString code = language.isEmpty() ? QLocale::system().name() : language;
    if (code.startsWith(QLatin1String("ru")))
        return "windows-1251";
    if (code.startsWith(QLatin1String("ja")))
        return "Shift_JIS";
    if (code.startsWith(QLatin1String("zh_TW")) || code.startsWith(QLatin1String("zh_HK")))
        return "Big5";
    return "windows-1252";
}

Result parse(const QByteArray& bytes, const QByteArray& codePage)
{
    Result result;
    // NUL bytes outside UTF-16 are NUL characters in every code page read.
    const QString text = decode(bytes, codePage.isEmpty() ? codePageFor({}) : codePage, result.codePage);
    // This turns away binary files, and also UTF-16 text without a byte order mark, whose Latin
    // letters each carry a zero byte.
    if (text.contains(QChar(0))) {
        result.failure = Failure::NotText;
        return result;
    }
    result.separator = findSeparator(text);
    QList<Record> records;
    if (!split(text, result.separator, records, result.failureLine)) {
        result.failure = Failure::OpenQuote;
        return result;
    }
    QSet<QString> seen;
    QSet<QString> reported;
    // The first record is skipped whatever it holds, so a file without a header loses its first
    // student.
    for (int r = 1; r < records.size(); ++r) { // record 0 is the header
        const Record& record = records.at(r);
        if (record.tooLong) {
            result.tooLong.append(record.line);
            continue;
        }
        if (blank(record.fields))
            continue;
        // value() answers an empty string past the end, so rows with fewer columns need no check
        // of their own.
        auto field = [&record](int column) { return record.fields.value(column).trimmed(); };
        Row row;
        row.line = record.line;
        row.student.firstName = field(0);
        row.student.lastName = field(1);
        row.student.studentId = field(2);
        // Everything except "female", in any letter case, gives true, an empty cell included.
        row.student.gender = QString::compare(field(3), QLatin1String("female"), Qt::CaseInsensitive) != 0;
        row.student.isActive = true;
        for (int column = 4; column < record.fields.size(); ++column) {
            if (!field(column).isEmpty())
                row.subjects.append(field(column));
        }
        if (row.student.studentId.isEmpty()) {
            result.withoutId.append(record.line);
            continue;
        }
        // Measured in UTF-8 bytes and not characters: a Cyrillic letter counts as two.
        if (row.student.studentId.toUtf8().size() > MaxIdBytes) {
            result.idTooLong.append(record.line);
            continue;
        }
        const QString key = row.student.studentId.toLower();
        if (seen.contains(key)) {
            row.duplicate = true;
            // An ID found on three lines is listed once in duplicateIds, while its second and
            // third rows are both marked.
            if (!reported.contains(key)) {
                reported.insert(key);
                result.duplicateIds.append(row.student.studentId);
            }
        }
        seen.insert(key);
        result.rows.append(row);
    }
    return result;
}

Result read(const QString& path, const QByteArray& codePage)
{
    Result result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.failure = Failure::CannotOpen;
        return result;
    }
    if (file.size() > MaxFileBytes) {
        result.failure = Failure::TooLarge;
        return result;
    }
    // Asking for one byte more than allowed shows whether the file exceeds the limit even when
    // size() reported less, for instance because it grew after the check. A file of exactly
    // MaxFileBytes passes.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) {
        result.failure = Failure::TooLarge;
        return result;
    }
    return parse(bytes, codePage);
}

} // namespace StudentList
