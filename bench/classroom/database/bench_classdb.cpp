// Seeds a class database of a large school (5,000 students, 200 classes,
// 10,000 memberships, 100,000 evaluations) in a scratch data folder and
// prints how long the service's listings and writes take, each beside the
// time the sqlite3 tool needs for the same SQL on the same file.
//
//   bench_classdb [all|listings|compare|creations] [number of creations]
//
// A part alone (and fewer creations) is for profiling one path.

#include "KiruVisionClassDBManagerIntf.h"
#include "VisionDatabaseManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// These sizes depend on each other: the big class takes the first BigClassMembers students, so
// that number may exceed neither Students nor Memberships, and seed() and main() also use the
// counts as the upper ends of the sid, cid and csid ranges.
constexpr int Students = 5000;
constexpr int Classes = 200;
constexpr int Memberships = 10000;
constexpr int BigClassMembers = 500;
constexpr int Evaluations = 100000;
// Not a constant like the others, because main() replaces it when a second argument is given.
int Creations = 5000;

// Shared by row() and main(). It is buffered, so text shows up only at a flush.
QTextStream out(stdout);

// Wall-clock and CPU milliseconds of one run. The machine may be shared and
// its disk slow to sync, so the CPU figures are the ones to compare.
struct Timing
{
    // Both fields are milliseconds. A value of -1 in both marks a run of the tool that did not
    // finish.
    double real = 0;
    double cpu = 0;
};

// The process clock counts user and system time of all threads of this program but not of child
// processes, so the sqlite3 runs do not leak into our own figures. A reading of 2 s and
// 500,000,000 ns gives 2000 + 500 = 2500 ms.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Timing timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    const double cpuStart = cpuMs();
    timer.start();
    work();
    // Values in braces are evaluated from left to right, so the wall clock is read before the
    // second CPU reading and does not include it.
    return {timer.nsecsElapsed() / 1e6, cpuMs() - cpuStart};
}

// The sqlite3 tool's own "Run Time: real ... user ... sys ..." for `sql` (a
// script), summed over its statements, in ms.
Timing sqlite3Ms(const QString& file, const QString& sql)
{
    // The tool is a separate process opening the database file itself, so it sees only what has
    // been committed there.
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {file});
    // .once diverts the output of just the next statement, which is enough for a single SELECT. A
    // script with several must switch the output off itself, as the creations part does. The timer
    // lines have to stay on standard output, since they are parsed below.
    process.write(QStringLiteral(".timer on\n.once /dev/null\n").toUtf8() + sql.toUtf8() + "\n");
    // End of input is what makes the tool exit. Without it the wait below would last its full ten
    // minutes.
    process.closeWriteChannel();
    if (!process.waitForFinished(600000))
        return {-1, -1};
    Timing total;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("Run Time: real ")))
            continue;
        // Splitting at single spaces, "Run Time: real 0.012 user 0.010 sys 0.002" has the real
        // time in field 3, user in 5 and sys in 7. The tool prints seconds, so this line adds 12
        // ms of real and 10 + 2 = 12 ms of CPU time.
        total.real += line.section(QLatin1Char(' '), 3, 3).toDouble() * 1000.0;
        total.cpu += (line.section(QLatin1Char(' '), 5, 5).toDouble() + line.section(QLatin1Char(' '), 7, 7).toDouble())
            * 1000.0;
    }
    return total;
}

constexpr int Rounds = 9;

// The best of `Rounds` runs of a read-only listing, for ours and the tool
// alike, taken in turns: a shared machine adds noise, never removes it, and
// a busy spell then weighs on both.
std::pair<Timing, Timing> bestOfBoth(const std::function<void()>& work, const QString& file, const QString& statement)
{
    // Starting values far above any real timing, so that the first round replaces them.
    Timing ours{1e300, 1e300};
    Timing tool{1e300, 1e300};
    for (int i = 0; i < Rounds; ++i) {
        const Timing a = timeMs(work);
        // Real and CPU minima are kept apart and may come from different rounds.
        ours.real = qMin(ours.real, a.real);
        ours.cpu = qMin(ours.cpu, a.cpu);
        const Timing b = sqlite3Ms(file, statement);
        tool.real = qMin(tool.real, b.real);
        tool.cpu = qMin(tool.cpu, b.cpu);
    }
    return {ours, tool};
}

// Prints one line of the table whose header main() writes, so the field widths here and there must
// agree: 52 for the label, 10 for each figure. The width stays set on the stream until changed and
// is put back to 0 before the newline, which would otherwise be padded too.
void row(const QString& what, Timing ours, Timing tool, int rows)
{
    // A ratio above 1 means ours took longer: 3.0 ms against 2.0 ms prints 1.50. A zero or a -1
    // from the tool prints "-" instead of dividing.
    auto ratio = [](double a, double b) { return b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("-"); };
    out << qSetFieldWidth(52) << Qt::left << what << qSetFieldWidth(10) << Qt::right
        << QString::number(ours.real, 'f', 1) << QString::number(tool.real, 'f', 1) << ratio(ours.real, tool.real)
        << QString::number(ours.cpu, 'f', 1) << QString::number(tool.cpu, 'f', 1) << ratio(ours.cpu, tool.cpu)
        << QString::number(rows) << qSetFieldWidth(0) << "\n";
    // Lets each result appear as soon as it is measured, as a full run takes long.
    out.flush();
}

// Makes an SQL string literal for scripts sent to the tool, where no values can be bound. Inner
// quotes are doubled, so O'Neil becomes 'O''Neil'.
QString sqlText(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void seed()
{
    // This is Qt's default connection, which is not set up here, so the service must have been
    // acquired before seeding.
    QSqlDatabase db = QSqlDatabase::database();
    // The fixed seed makes each run draw the same names, memberships and offsets, which keeps runs
    // comparable.
    QRandomGenerator random(20261217);
    static const char* const names[] = {"Ada", "bo", "Cy", "dana", "Eli", "fay", "Gus", "hal", "Ivy", "jo"};
    // One transaction for all 115,200 rows. Without it each insert would commit, and sync, on its
    // own.
    db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO Class (subject, description, grade, icon, isActive, password) "
                                 "VALUES (?, 'Seeded', 1, 1, ?, 'pass')"));
    for (int c = 0; c < Classes; ++c) {
        query.addBindValue(QStringLiteral("Class %1").arg(c, 3, 10, QLatin1Char('0')));
        // Every tenth class is inactive (Class 009, Class 019 and so on), which leaves 180 active
        // ones for the listings to filter.
        query.addBindValue(c % 10 == 9 ? 0 : 1);
        query.exec();
    }
    query.prepare(QStringLiteral("INSERT INTO Student (firstName, lastName, gender, studentId, deviceId, isActive) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    for (int s = 0; s < Students; ++s) {
        // The names mix capital and small initials, so the order by name depends on how case is
        // compared. Only 10,000 different first names are possible, so ties occur as well.
        query.addBindValue(QString::fromLatin1(names[random.bounded(10)]) + QString::number(random.bounded(1000)));
        query.addBindValue(QString::fromLatin1(names[random.bounded(10)]) + QStringLiteral("son"));
        query.addBindValue(random.bounded(2));
        // IDs count from 0 but row ids from 1: S00000 is the student with sid 1, just as Class 000
        // has cid 1. The membership pairs below and the queries in main() rely on this, and so on
        // the tables being empty at the start.
        query.addBindValue(QStringLiteral("S%1").arg(s, 5, 10, QLatin1Char('0')));
        query.addBindValue(random.bounded(60));
        // One student in twenty is inactive, which leaves 4,750 active.
        query.addBindValue(s % 20 == 19 ? 0 : 1);
        query.exec();
    }
    // Class 1 (cid 1) has the 500 first students; the rest are spread.
    QSet<QPair<int, int>> pairs;
    for (int s = 1; s <= BigClassMembers; ++s)
        pairs.insert({1, s});
    // Class numbers run from 2 to 200, so class 1 keeps exactly its 500 members. The set swallows
    // repeated pairs, hence the loop runs on its size and not on a count of draws.
    while (pairs.size() < Memberships)
        pairs.insert({2 + random.bounded(Classes - 1), 1 + random.bounded(Students)});
    query.prepare(QStringLiteral("INSERT INTO ClassStudent (cid, sid) VALUES (?, ?)"));
    // A QSet has no fixed order, so the csid a pair gets can differ between runs, and the big
    // class's csids are not consecutive.
    for (const auto& pair : std::as_const(pairs)) {
        query.addBindValue(pair.first);
        query.addBindValue(pair.second);
        query.exec();
    }
    // Offsets stay below 365 days, so every evaluation lies between a year ago and now.
    const QDateTime start = QDateTime::currentDateTime().addDays(-365);
    query.prepare(QStringLiteral("INSERT INTO StudentEvaluation (csid, dateTime, note) VALUES (?, ?, 'good')"));
    for (int e = 0; e < Evaluations; ++e) {
        query.addBindValue(1 + random.bounded(Memberships));
        // Fields run from year down to millisecond with fixed widths, so sorting this text also
        // sorts by time. The tool's ORDER BY dateTime depends on that.
        query.addBindValue(start.addSecs(random.bounded(365 * 24 * 3600)).toString("yyyy-MM-dd-hh-mm-ss-zzz"));
        query.exec();
    }
    // The sqlite3 process can see the rows only after this commit.
    db.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    // Never the user's own class database.
    QTemporaryDir scratch;
    // Has to be set before the service is acquired, because the data folder is looked up from the
    // environment.
    qputenv("XDG_DATA_HOME", scratch.filePath("data").toUtf8());
    qputenv("TMPDIR", scratch.filePath("tmp").toUtf8());
    QCoreApplication app(argc, argv);
    const QString part = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all");
    if (argc > 2)
        Creations = qMax(1, QString::fromLocal8Bit(argv[2]).toInt());
    // An unknown part name matches nothing, so only the seeding line and the table header are
    // printed.
    auto runs = [&part](const char* name) { return part == QLatin1String("all") || part == QLatin1String(name); };

    // Comes before the seeding, which uses the default database connection.
    KiruVisionClassDBManagerIntf* service = acquireClassDBManager();
    const QString file = VisionDatabaseManager::databasePath();
    out << "Seeding " << Students << " students, " << Classes << " classes, " << Memberships << " memberships, "
        << Evaluations << " evaluations: " << QString::number(timeMs(seed).real, 'f', 0) << " ms\n";
    out << "real: wall clock; cpu: user + system time; ratio: ours / the sqlite3 tool\n\n";
    out << qSetFieldWidth(52) << Qt::left << "operation" << qSetFieldWidth(10) << Qt::right << "real ms" << "sqlite3"
        << "ratio" << "cpu ms" << "sqlite3" << "ratio" << "rows" << qSetFieldWidth(0) << "\n";

    // The position in this list is also the number cast to StudentOrderType below, so the entries
    // must keep the order of that enum.
    static const char* const orderNames[] = {"firstName ASC", "firstName DESC", "lastName ASC", "lastName DESC",
                                             "studentId ASC", "studentId DESC", "sid ASC", "sid DESC",
                                             "deviceId ASC", "deviceId DESC"};
    for (int order = 0; order <= 9 && runs("listings"); ++order) {
        QList<KiruVisionStudent> list;
        const auto [ours, tool] = bestOfBoth([&] {
            // The work runs once per round. Clearing first keeps the row count that of one listing
            // and not of nine.
            list.clear();
            service->queryStudents(list, true, KiruVisionStudent::StudentOrderType(order));
        },
            file, QStringLiteral("SELECT * FROM Student WHERE isActive = 1 ORDER BY %1;")
                                                .arg(QLatin1String(orderNames[order])));
        row(QStringLiteral("all students, order %1 (%2)").arg(order).arg(QLatin1String(orderNames[order])), ours,
            tool, list.size());
    }
    // Indexed by the ClassOrderType number, so the same rule of matching order holds here.
    static const char* const classOrders[] = {"cid ASC", "cid DESC", "subject ASC", "subject DESC"};
    for (int order = 0; order <= 3 && runs("listings"); ++order) {
        QList<KiruVisionClass> list;
        const auto [ours, tool] = bestOfBoth([&] {
            list.clear();
            service->queryAvailableClasses(list, true, KiruVisionClass::ClassOrderType(order));
        },
            file, QStringLiteral("SELECT * FROM Class WHERE isActive = 1 ORDER BY %1;")
                                                .arg(QLatin1String(classOrders[order])));
        row(QStringLiteral("classes, order %1 (%2)").arg(order).arg(QLatin1String(classOrders[order])), ours, tool,
            list.size());
    }

    KiruVisionClass big;
    // The first seeded class, the one with 500 members. Only the subject is set, and the tool's
    // statements look the class up by it too, ignoring case.
    big.subject = QStringLiteral("Class 000");
    const QString bigSubject = sqlText(big.subject);
    // 25 of the 500 members are inactive (every twentieth), so the statement yields 475 rows.
    if (runs("listings")) {
        QList<KiruVisionStudent> list;
        const auto [ours, tool] = bestOfBoth([&] {
            list.clear();
            service->queryStudents(big, list, true, KiruVisionStudent::FirstNameAscending);
        },
            file, QStringLiteral("SELECT * FROM Student WHERE sid IN (SELECT sid FROM ClassStudent WHERE cid IN "
                                 "(SELECT cid FROM Class WHERE subject = %1 COLLATE NOCASE) AND sid IS NOT NULL) AND "
                                 "isActive = 1 ORDER BY firstName ASC;").arg(bigSubject));
        row(QStringLiteral("500-member class, by first name"), ours, tool, list.size());
    }
    // The order column belongs to the membership and not to the student, so the tool's statement
    // needs a join here instead of the IN used above.
    if (runs("listings")) {
        QList<KiruVisionStudent> list;
        const auto [ours, tool] = bestOfBoth([&] {
            list.clear();
            service->queryStudents(big, list, true, KiruVisionStudent::CsidAscending);
        },
            file, QStringLiteral("SELECT Student.* FROM ClassStudent JOIN Student ON Student.sid = ClassStudent.sid "
                                 "WHERE ClassStudent.cid IN (SELECT cid FROM Class WHERE subject = %1 COLLATE NOCASE) "
                                 "AND Student.isActive = 1 ORDER BY ClassStudent.csid ASC;").arg(bigSubject));
        row(QStringLiteral("500-member class, by joining order"), ours, tool, list.size());
    }
    // In SQL, NOT IN is never true once the inner list holds a NULL, so without "sid IS NOT NULL"
    // one such membership could empty the result. 4,750 active students less 475 members leaves
    // 4,275 rows.
    if (runs("listings")) {
        QList<KiruVisionStudent> list;
        const auto [ours, tool] = bestOfBoth([&] {
            list.clear();
            service->queryStudentsNotInClass(big, list, true, KiruVisionStudent::FirstNameAscending);
        },
            file, QStringLiteral("SELECT * FROM Student WHERE sid NOT IN (SELECT sid FROM ClassStudent WHERE cid IN "
                                 "(SELECT cid FROM Class WHERE subject = %1 COLLATE NOCASE) AND sid IS NOT NULL) AND "
                                 "isActive = 1 ORDER BY firstName ASC;").arg(bigSubject));
        row(QStringLiteral("students outside the 500-member class"), ours, tool, list.size());
    }
    if (runs("listings")) {
        QList<KiruVisionStudent> list;
        const auto [ours, tool] = bestOfBoth([&] {
            list.clear();
            service->queryStudentsNotInAnyClass(list, true, KiruVisionStudent::FirstNameAscending);
        },
            file, QStringLiteral("SELECT * FROM Student WHERE sid NOT IN (SELECT sid FROM "
                                                           "ClassStudent WHERE sid IS NOT NULL) AND isActive = 1 "
                                                           "ORDER BY firstName ASC;"));
        row(QStringLiteral("students in no class"), ours, tool, list.size());
    }
    if (runs("listings")) {
        // Evaluations of one membership of the big class over a year.
        KiruVisionStudent student;
        // Student 1 in class 1 is the first pair seed() adds, so this membership exists. Both the
        // IDs and the row ids are filled in.
        student.studentId = QStringLiteral("S00000");
        student.sid = 1;
        KiruVisionClass cls = big;
        cls.cid = 1;
        QList<KiruVisionEvaluation> list;
        // Taken after the seeding, and the range reaches back 366 days against the 365 seeded. It
        // therefore covers every evaluation, and the tool's statement needs no date condition to
        // read the same rows.
        const QDateTime to = QDateTime::currentDateTime();
        const auto [ours, tool] = bestOfBoth([&] {
            list.clear();
            service->queryEvaluations(cls, student, to.addDays(-366), to, list);
        },
            file, QStringLiteral("SELECT * FROM StudentEvaluation WHERE csid = (SELECT csid "
                                                           "FROM ClassStudent WHERE cid = 1 AND sid = 1) ORDER BY "
                                                           "dateTime DESC;"));
        row(QStringLiteral("evaluations of one membership over a year"), ours, tool, list.size());
    }
    // DISTINCT is needed because a student may belong to several other classes and would otherwise
    // be listed once for each.
    if (runs("compare")) {
        QList<KiruVisionStudent> list;
        const auto [ours, tool] = bestOfBoth([&] {
            list.clear();
            service->compareAllClassStudents(big, list); },
            file, QStringLiteral("SELECT DISTINCT Student.* FROM Student JOIN ClassStudent ON ClassStudent.sid = "
                                 "Student.sid JOIN Class ON Class.cid = ClassStudent.cid WHERE Class.isActive = 1 AND "
                                 "Class.subject <> %1 COLLATE NOCASE AND Student.sid NOT IN (SELECT sid FROM "
                                 "ClassStudent WHERE cid = 1);").arg(bigSubject));
        row(QStringLiteral("compareAllClassStudents (sqlite3: one set query)"), ours, tool, list.size());
    }
    if (runs("creations")) {
        // Ours and the anchor take turns in chunks, so that a busy spell of
        // the shared machine (and of its disk) weighs on both.
        constexpr int Chunks = 10;
        // Seventeen columns, in the order of the literal values in the first INSERT below. A
        // change to one needs the same change to the other.
        const QString studentColumns = QStringLiteral(
            "firstName, lastName, gender, studentId, phone, email, address, parentName, parentPhone, parentEmail, "
            "photoPath, cropX, cropY, cropWidth, cropHeight, deviceId, isActive");
        int failures = 0;
        Timing ours;
        Timing tool;
        Timing floor;
        auto add = [](Timing& sum, Timing part) {
            sum.real += part.real;
            sum.cpu += part.cpu;
        };
        for (int chunk = 0; chunk < Chunks; ++chunk) {
            // Multiplying before dividing makes the chunks meet without gaps or overlaps for any
            // count: with 25 creations the first two are 0 to 1 and 2 to 4. With fewer than 10
            // some chunks are empty.
            const int first = chunk * Creations / Chunks;
            const int last = (chunk + 1) * Creations / Chunks;
            add(ours, timeMs([&] {
                for (int i = first; i < last; ++i) {
                    KiruVisionStudent student;
                    // The prefixes N, T and U, next to the seeded S, keep the students of the
                    // three measurements apart, as all of them go into the same file.
                    student.studentId = QStringLiteral("N%1").arg(i, 5, 10, QLatin1Char('0'));
                    student.firstName = QStringLiteral("New");
                    KiruVisionClass cls;
                    // Goes round Class 001 to Class 199 and leaves out the big class. For i = 199
                    // the remainder is 0, so it starts again at Class 001.
                    cls.subject = QStringLiteral("Class %1").arg(1 + i % (Classes - 1), 3, 10, QLatin1Char('0'));
                    // Zero means success. When the creation fails the join is not tried, so a
                    // student counts as one failure at most.
                    if (service->createStudent(student) != 0 || service->joinClass(student, cls) != 0)
                        ++failures;
                }
            }));
            // The anchor twice. First the statements the service runs, in
            // the same transactions (a savepoint each for the creation and
            // for the join, so two commits a creation) with the values
            // written in: the ID lookup, the insert of every column, the
            // student and class lookups, the membership check and its
            // insert. Then the two inserts alone (two commits as well), the
            // floor of the file's syncs.
            QString same;
            QString inserts;
            for (int i = first; i < last; ++i) {
                const QString id = QStringLiteral("'T%1'").arg(i, 5, 10, QLatin1Char('0'));
                const QString subject =
                    QStringLiteral("'Class %1'").arg(1 + i % (Classes - 1), 3, 10, QLatin1Char('0'));
                // The row id of the class named above: the name counts from 0 and cid from 1, so
                // Class 001 is cid 2.
                const int cid = 2 + i % (Classes - 1);
                // last_insert_rowid() still gives the new student's sid in the second savepoint,
                // because the SELECTs between do not change it. The three-argument arg() fills %1
                // to %3 in one pass, and the next one then fills %4.
                same += QStringLiteral("SAVEPOINT s;\nSELECT * FROM Student WHERE studentId = %1 COLLATE NOCASE;\n"
                                       "INSERT INTO Student (%2) VALUES ('New', '', 0, %1, '', '', '', '', '', '', "
                                       "'', 0, 0, 0, 0, 1, 1);\nRELEASE s;\n"
                                       "SAVEPOINT s;\nSELECT sid FROM Student WHERE studentId = %1 COLLATE NOCASE;\n"
                                       "SELECT cid FROM Class WHERE subject = %3 COLLATE NOCASE;\n"
                                       "SELECT * FROM ClassStudent WHERE cid=%4 AND sid=last_insert_rowid();\n"
                                       "INSERT INTO ClassStudent (cid, sid) VALUES (%4, last_insert_rowid());\n"
                                       "RELEASE s;\n")
                            .arg(id, studentColumns, subject)
                            .arg(cid);
                // With no savepoint around them, each of the two inserts commits by itself.
                inserts += QStringLiteral("INSERT INTO Student (firstName, studentId, deviceId) VALUES ('New', "
                                          "'U%1', 1);\nINSERT INTO ClassStudent (cid, sid) VALUES (%2, "
                                          "last_insert_rowid());\n")
                               .arg(i, 5, 10, QLatin1Char('0'))
                               .arg(cid);
            }
            // Each creation runs several SELECTs, more than the single statement .once covers, so
            // all output is switched off first. The inserts of the next script return no rows and
            // do not need it.
            add(tool, sqlite3Ms(file, QStringLiteral(".output /dev/null\n") + same));
            add(floor, sqlite3Ms(file, inserts));
        }
        row(QStringLiteral("%1 creations with joins (%2 failed)").arg(Creations).arg(failures), ours, tool, Creations);
        // Shows our same total again, this time against the bare inserts, so the two ratios can be
        // read side by side.
        row(QStringLiteral("  the same, sqlite3: the two inserts alone"), ours, floor, Creations);
    }
    // Failed creations do not change the exit code. They show only in the label of their row.
    return 0;
}
