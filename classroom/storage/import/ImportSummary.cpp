/*
 * Turns the notes from reading and the report from writing into the text shown after an import.
 * Each kind of problem becomes one paragraph with a shortened list of lines, IDs or subjects, and
 * a blank line separates the paragraphs. The number of imported students is added only when at
 * least one problem exists, so an empty string means a clean import.
 */
#include "ImportSummary.h"

#include <QCoreApplication>

namespace {

// The summary's texts, in the context "ImportStudentsProfile": each marked
// with its context (lupdate reads no free tr()), looked up by translated().
QString translated(const char* text, int n = -1)
{
    return QCoreApplication::translate("ImportStudentsProfile", text, nullptr, n);
}

const char* const AndMore = QT_TRANSLATE_N_NOOP("ImportStudentsProfile", "and %n more");
const char* const Imported = QT_TRANSLATE_N_NOOP("ImportStudentsProfile", "%n student(s) imported.");
const char* const WithoutId
    = QT_TRANSLATE_NOOP("ImportStudentsProfile", "Lines without a student ID were skipped: %1.");
const char* const IdTooLong
    = QT_TRANSLATE_NOOP("ImportStudentsProfile", "Lines whose student ID is longer than 256 bytes were skipped: %1.");
const char* const LineTooLong = QT_TRANSLATE_NOOP("ImportStudentsProfile", "Lines that are too long were skipped: %1.");
const char* const DuplicateIds = QT_TRANSLATE_NOOP(
    "ImportStudentsProfile", "These student IDs appear more than once; only their first line was imported: %1.");
const char* const UnmatchedSubjects
    = QT_TRANSLATE_NOOP("ImportStudentsProfile", "No class has these subjects, so nobody joined them: %1.");
const char* const NotWritten = QT_TRANSLATE_NOOP("ImportStudentsProfile", "These students could not be written: %1.");

// At most ten items, then "and N more".
template <typename T>
QString listed(const QList<T>& items)
{
    constexpr int Shown = 10;
    QStringList texts;
    for (int i = 0; i < items.size() && i < Shown; ++i) {
        if constexpr (std::is_same_v<T, int>)
            texts << QString::number(items.at(i));
        else
            texts << items.at(i);
    }
    QString text = texts.join(QStringLiteral(", "));
    if (items.size() > Shown)
        text += QLatin1Char(' ') + translated(AndMore, int(items.size() - Shown));
    return text;
}

QStringList skippedParts(const ImportNotes& notes)
{
    QStringList parts;
    // Each text has one placeholder filled by one arg() call, so a percent sign inside a listed
    // item is not taken for another placeholder.
    if (!notes.withoutId.isEmpty())
        parts << translated(WithoutId).arg(listed(notes.withoutId));
    if (!notes.idTooLong.isEmpty())
        parts << translated(IdTooLong).arg(listed(notes.idTooLong));
    if (!notes.tooLong.isEmpty())
        parts << translated(LineTooLong).arg(listed(notes.tooLong));
    return parts;
}

} // namespace

QString skippedLines(const ImportNotes& notes)
{
    return skippedParts(notes).join(QStringLiteral("\n\n"));
}

QString importSummary(const ImportNotes& notes, const StudentImportMerge::Report& report)
{
    QStringList parts = skippedParts(notes);
    if (!notes.duplicateIds.isEmpty())
        parts << translated(DuplicateIds).arg(listed(notes.duplicateIds));
    if (!report.unmatchedSubjects.isEmpty())
        parts << translated(UnmatchedSubjects).arg(listed(report.unmatchedSubjects));
    if (!report.failed.isEmpty())
        parts << translated(NotWritten).arg(listed(report.failed));
    if (parts.isEmpty())
        return {};
    // Unchanged students are not part of report.written: three new students and one unknown
    // subject give a count of 3 followed by the subject's paragraph.
    parts.prepend(translated(Imported, report.written));
    return parts.join(QStringLiteral("\n\n"));
}
