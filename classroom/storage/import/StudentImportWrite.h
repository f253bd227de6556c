#pragma once
// The last step of a student import, from either import window: writes the
// new students and the confirmed replacements with the progress dialog
// shown, then tells the teacher what did not go cleanly (nothing when all
// went well).

#include "ImportSummary.h"
#include "StudentImportMerge.h"

class KiruVisionClassDBManagerIntf;

struct StudentImportJob
{
    QList<KiruVisionStudent> fresh;
    QList<KiruVisionStudent> replacements;
    QList<KiruVisionStudent> unchanged;
    bool fromCsv = true;
    StudentClasses studentClasses;
    ImportNotes notes;
};

// Answers the summary shown (empty when none was).
QString writeStudentImport(KiruVisionClassDBManagerIntf* db, const StudentImportJob& job);
