#pragma once
// What the teacher is told after a student import that did not go cleanly:
// rows refused or skipped while reading, IDs that appear twice, subjects
// that name no class, students that could not be written. A clean import
// says nothing.

#include "StudentImportMerge.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ImportNotes
{
    QList<int> withoutId;
    QList<int> idTooLong;
    QList<int> tooLong;
    QStringList duplicateIds;
};

// Empty when there is nothing to report.
QString importSummary(const ImportNotes& notes, const StudentImportMerge::Report& report);

// The lines skipped while reading, one paragraph per reason; empty when none.
QString skippedLines(const ImportNotes& notes);
