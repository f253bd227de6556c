#include "ImportSummary.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text, int n = -1)
{
    return QCoreApplication::translate("ImportStudentsProfile", text, nullptr, n);
}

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
        text += QLatin1Char(' ') + tr("and %n more", int(items.size() - Shown));
    return text;
}

QStringList skippedParts(const ImportNotes& notes)
{
    QStringList parts;
    if (!notes.withoutId.isEmpty())
        parts << tr("Lines without a student ID were skipped: %1.").arg(listed(notes.withoutId));
    if (!notes.idTooLong.isEmpty())
        parts << tr("Lines whose student ID is longer than 256 bytes were skipped: %1.").arg(listed(notes.idTooLong));
    if (!notes.tooLong.isEmpty())
        parts << tr("Lines that are too long were skipped: %1.").arg(listed(notes.tooLong));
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
        parts << tr("These student IDs appear more than once; only their first line was imported: %1.")
                     .arg(listed(notes.duplicateIds));
    if (!report.unmatchedSubjects.isEmpty())
        parts << tr("No class has these subjects, so nobody joined them: %1.").arg(listed(report.unmatchedSubjects));
    if (!report.failed.isEmpty())
        parts << tr("These students could not be written: %1.").arg(listed(report.failed));
    if (parts.isEmpty())
        return {};
    parts.prepend(tr("%n student(s) imported.", report.written));
    return parts.join(QStringLiteral("\n\n"));
}
