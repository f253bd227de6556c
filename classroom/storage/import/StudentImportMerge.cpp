/*
 * Sorts picked students by comparing them with the stored ones, then writes the outcome. Both
 * steps find students by lower-case ID, active and inactive alike. A package goes to the service
 * as one restore call, while CSV students are written one at a time inside a batch and joined to
 * classes as they go. In the CSV path a refused student is noted and the loop goes on, but a
 * failed commit turns the whole list into failures.
 */
#include "StudentImportMerge.h"

#include "ClassDBBatch.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "PackageProgress.h"

#include <QHash>
#include <QSet>

namespace {

bool sameText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// 0 equal, 1 differing, -1 another student, in the fields a CSV row holds.
int compareCsv(const KiruVisionStudent& picked, const KiruVisionStudent& stored)
{
    if (!sameText(picked.studentId, stored.studentId))
        return -1;
    // Names that differ only in letter case count as equal, so picking "anna" for a stored "Anna"
    // leaves the stored spelling as it is.
    return sameText(picked.firstName, stored.firstName) && sameText(picked.lastName, stored.lastName)
            && picked.gender == stored.gender
        ? 0
        : 1;
}

QStringList subjectsOf(const KiruVisionStudent& student, const StudentClasses& studentClasses)
{
    // The first row with this ID decides. When an ID occurs on several rows, the subjects of the
    // later rows are not used, in line with importing only the first student.
    for (const auto& pair : studentClasses) {
        if (sameText(pair.first.studentId, student.studentId))
            return pair.second;
    }
    return {};
}

} // namespace

StudentImportMerge::StudentImportMerge(KiruVisionClassDBManagerIntf* db)
    : m_db(db)
{
}

QHash<QString, KiruVisionStudent> StudentImportMerge::storedById() const
{
    QList<KiruVisionStudent> stored;
    QList<KiruVisionStudent> inactive;
    m_db->queryStudents(stored, true, KiruVisionStudent::FirstNameAscending);
    m_db->queryStudents(inactive, false, KiruVisionStudent::FirstNameAscending);
    // Inactive students come last, and insert() replaces an existing key, so the inactive record
    // would win if both lists held the same ID.
    stored += inactive;
    QHash<QString, KiruVisionStudent> byId;
    for (const KiruVisionStudent& student : std::as_const(stored))
        byId.insert(student.studentId.toLower(), student);
    return byId;
}

StudentImportMerge::Split StudentImportMerge::split(const QList<KiruVisionStudent>& picked, bool fromCsv) const
{
    const QHash<QString, KiruVisionStudent> stored = storedById();
    Split split;
    for (const KiruVisionStudent& student : picked) {
        const auto found = stored.constFind(student.studentId.toLower());
        if (found == stored.constEnd()) {
            split.fresh.append(student);
            continue;
        }
        const KiruVisionStudent& existing = *found;
        // Any result other than 0 is a conflict that the teacher must confirm. For example, a CSV
        // row "s1" with the stored names and gender of "S1" is unchanged, while another last name
        // makes it a conflict.
        const int compared =
            fromCsv ? compareCsv(student, existing) : m_db->compareStudents(student, existing);
        if (compared == 0)
            split.unchanged.append(student);
        else
            split.conflicts.append(student);
    }
    return split;
}

StudentImportMerge::Report StudentImportMerge::write(const QList<KiruVisionStudent>& fresh,
                                                     const QList<KiruVisionStudent>& replacements,
                                                     const QList<KiruVisionStudent>& unchanged, bool fromCsv,
                                                     const StudentClasses& studentClasses) const
{
    Report report;
    // The package path uses neither the unchanged students nor studentClasses, and it returns
    // before the batch and the progress count below begin.
    if (!fromCsv) {
        const QList<KiruVisionStudent> all = fresh + replacements;
        if (all.isEmpty())
            return report;
        // The service answers 0 when every student was created or replaced.
        if (m_db->restoreStudentsFromBackup(all) == KiruVisionClassDBManagerIntf::Success) {
            report.written = int(all.size());
        } else {
            // Which ones did not arrive: look them up.
            const QHash<QString, KiruVisionStudent> stored = storedById();
            for (const KiruVisionStudent& student : all) {
                if (stored.contains(student.studentId.toLower()))
                    ++report.written;
                else
                    report.failed.append(student.studentId);
            }
        }
        return report;
    }

    // One transaction for the whole list: one commit, all or nothing.
    ClassDBBatch batch;
    PackageProgress* progress = PackageProgress::instance();
    progress->begin(replacements.size() + fresh.size() + unchanged.size());
    QList<KiruVisionClass> classes;
    // Read once, since joining students does not add classes. The order matters: when two classes
    // have the same subject, join() stops at the first in this list.
    m_db->queryAvailableClasses(classes, true, KiruVisionClass::CidDescending);
    QSet<QString> unmatched;
    auto join = [&](const KiruVisionStudent& student) {
        for (const QString& subject : subjectsOf(student, studentClasses)) {
            const QString wanted = subject.trimmed();
            bool joined = false;
            for (const KiruVisionClass& cls : std::as_const(classes)) {
                if (sameText(cls.subject.trimmed(), wanted)) {
                    m_db->joinClass(student, cls);
                    joined = true;
                    break;
                }
            }
            // A subject without a class is reported once, in the spelling met first: "Maths" on
            // one row and "maths " on another give the single entry "Maths". It does not make the
            // student a failure.
            if (!joined && !unmatched.contains(wanted.toLower())) {
                unmatched.insert(wanted.toLower());
                report.unmatchedSubjects.append(wanted);
            }
        }
    };

    // The stored records are needed only as the base for replacements, so an import without any
    // saves both student queries.
    const QHash<QString, KiruVisionStudent> storedStudents = replacements.isEmpty() ? QHash<QString, KiruVisionStudent>()
                                                                                   : storedById();
    for (const KiruVisionStudent& picked : replacements) {
        // Only what the CSV row carries changes; contact, parent, photo and
        // the rest of the stored record stay.
        const auto found = storedStudents.constFind(picked.studentId.toLower());
        if (found == storedStudents.constEnd()) {
            report.failed.append(picked.studentId);
            continue;
        }
        progress->step();
        // Starting from the stored record also keeps its active state: an inactive student stays
        // inactive after being replaced.
        KiruVisionStudent stored = *found;
        stored.firstName = picked.firstName;
        stored.lastName = picked.lastName;
        stored.gender = picked.gender;
        if (m_db->writeStudent(stored) != KiruVisionClassDBManagerIntf::Success) {
            report.failed.append(picked.studentId);
            continue;
        }
        ++report.written;
        join(stored);
    }
    for (const KiruVisionStudent& picked : fresh) {
        progress->step();
        KiruVisionStudent student = picked;
        // A student joins classes only once it is stored.
        if (m_db->createStudent(student) != KiruVisionClassDBManagerIntf::Success) {
            report.failed.append(picked.studentId);
            continue;
        }
        ++report.written;
        join(picked);
    }
    // These students are neither rewritten nor counted as written, yet their rows may name classes
    // they have not joined.
    for (const KiruVisionStudent& student : unchanged) {
        progress->step();
        join(student);
    }
    // The list is cleared first because students refused earlier would otherwise appear twice.
    // Subjects without a class stay in the report, as they do not depend on the commit.
    if (!batch.commit()) {
        report.failed.clear();
        for (const KiruVisionStudent& student : replacements + fresh)
            report.failed.append(student.studentId);
        report.written = 0;
    }
    progress->finish();
    return report;
}
