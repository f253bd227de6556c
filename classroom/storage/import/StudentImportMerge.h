#pragma once
// The merge behind the student import windows: which picked students are
// new, which are stored already unchanged, which collide with a stored
// student (active or not) and must be confirmed; and the writing of new
// students and confirmed replacements, with the class memberships a CSV
// row names. Every write goes through the class-database service.

#include "KiruVisionStudent.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class KiruVisionClassDBManagerIntf;

// For a CSV file: each row's student with the class subjects on its row.
using StudentClasses = QList<QPair<KiruVisionStudent, QList<QString>>>;

class StudentImportMerge
{
public:
    explicit StudentImportMerge(KiruVisionClassDBManagerIntf* db);

    struct Split
    {
        QList<KiruVisionStudent> fresh;
        QList<KiruVisionStudent> conflicts;
        QList<KiruVisionStudent> unchanged;
    };
    // A CSV student is compared only in what a CSV row carries (names and
    // gender); a package student in every compared field.
    Split split(const QList<KiruVisionStudent>& picked, bool fromCsv) const;

    struct Report
    {
        // Students that could not be written (their IDs).
        QStringList failed;
        // Subjects of CSV rows that name no active class.
        QStringList unmatchedSubjects;
        int written = 0;
    };
    // Writes the new students and the replacements. From a package both are
    // restored from the loaded package; from a CSV file new students are
    // created, replacements update only the names and gender of the stored
    // student, and each student written (or stored unchanged) then joins the
    // active classes its row names (subject matched trimmed, letter case
    // ignored).
    Report write(const QList<KiruVisionStudent>& fresh, const QList<KiruVisionStudent>& replacements,
                 const QList<KiruVisionStudent>& unchanged, bool fromCsv, const StudentClasses& studentClasses) const;

private:
    // Every stored student, active or not, by lower-case ID.
    QHash<QString, KiruVisionStudent> storedById() const;

    KiruVisionClassDBManagerIntf* m_db;
};
