/*
 * Carries out an import job from start to end: it writes the students, closes the progress dialog
 * and only then shows the summary, so the two do not overlap.
 */
#include "StudentImportWrite.h"

#include "PackageProgressView.h"
#include "Prompt.h"

#include <QCoreApplication>

QString writeStudentImport(KiruVisionClassDBManagerIntf* db, const StudentImportJob& job)
{
    PackageProgressView progress;
    const int count = int(job.fresh.size() + job.replacements.size());
    // A handful of students is written before a dialog could be seen.
    constexpr int ShowFrom = 200;
    // Unchanged students are left out of the count: 199 new students and 50 unchanged ones show no
    // dialog, 200 new ones do.
    if (count >= ShowFrom)
        progress.start(QCoreApplication::translate("ImportStudentsProfile", "Importing students..."));
    const StudentImportMerge::Report report =
        StudentImportMerge(db).write(job.fresh, job.replacements, job.unchanged, job.fromCsv, job.studentClasses);
    progress.stop();
    const QString summary = importSummary(job.notes, report);
    if (!summary.isEmpty())
        Prompt::information(nullptr, QCoreApplication::applicationName(), summary);
    return summary;
}
