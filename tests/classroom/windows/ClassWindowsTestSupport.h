#pragma once
// What the class window tests share: the real class database emptied between
// cases, fixture classes, students and photos, modal runs answered in place,
// and injected database failures (SQLite triggers, so the service reports a
// real failed statement).

#include "ClassPictures.h"
#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"

#include <QColor>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <functional>

namespace ClassWindowsTest {

inline KiruVisionClassDBManagerIntf* service()
{
    return acquireClassDBManager();
}

// Empties every table (the Profile row stays, reset to no teacher) and drops
// injected failures.
inline void emptyDatabase()
{
    service();
    QSqlQuery query(QSqlDatabase::database());
    query.exec(QStringLiteral("DROP TRIGGER IF EXISTS injected_failure"));
    for (const char* table : {"Class", "Student", "ClassStudent", "StudentNote", "StudentEvaluation"})
        query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
}

// Makes every `operation` ("INSERT", "UPDATE", "DELETE") on `table` fail.
inline bool injectFailure(const QString& operation, const QString& table)
{
    QSqlQuery query(QSqlDatabase::database());
    query.exec(QStringLiteral("DROP TRIGGER IF EXISTS injected_failure"));
    return query.exec(QStringLiteral("CREATE TRIGGER injected_failure BEFORE %1 ON %2 "
                                     "BEGIN SELECT RAISE(ABORT, 'injected failure'); END")
                          .arg(operation, table));
}

inline void dropFailure()
{
    QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("DROP TRIGGER IF EXISTS injected_failure"));
}

inline KiruVisionClass addClass(const QString& subject, bool active = true, int icon = 1, const QString& password = {})
{
    KiruVisionClass c;
    c.subject = subject;
    c.description = subject + QStringLiteral(" description");
    c.icon = icon;
    c.isActive = active;
    c.password = password;
    service()->createClass(c);
    return c;
}

// The stored student with that id (letter case ignored), or a default record.
inline KiruVisionStudent storedStudent(const QString& id)
{
    for (bool active : {true, false}) {
        QList<KiruVisionStudent> all;
        service()->queryStudents(all, active, KiruVisionStudent::StudentIdAscending);
        for (const KiruVisionStudent& s : all) {
            if (QString::compare(s.studentId, id, Qt::CaseInsensitive) == 0)
                return s;
        }
    }
    return KiruVisionStudent();
}

inline KiruVisionStudent addStudent(const QString& id, const QString& first, const QString& last, bool male = true,
                                    const QString& photo = {}, const QRect& crop = {})
{
    KiruVisionStudent s;
    s.studentId = id;
    s.firstName = first;
    s.lastName = last;
    s.gender = male;
    s.photoPath = photo;
    s.cropX = crop.x();
    s.cropY = crop.y();
    s.cropWidth = unsigned(crop.width());
    s.cropHeight = unsigned(crop.height());
    service()->createStudent(s);
    // The stored record, with its row id (which creation does not report).
    return storedStudent(id);
}

inline KiruVisionStudent join(KiruVisionStudent s, const KiruVisionClass& c)
{
    service()->joinClass(s, c);
    return s;
}

// The member ids of a class (letter case as stored), by student id.
inline QStringList memberIds(const KiruVisionClass& c)
{
    QList<KiruVisionStudent> members;
    service()->queryStudents(c, members, true, KiruVisionStudent::StudentIdAscending);
    QStringList ids;
    for (const KiruVisionStudent& s : members)
        ids << s.studentId;
    return ids;
}

// A photo-like picture: a coloured background with a face in the middle.
inline QString writePhoto(const QString& path, const QSize& size, const QColor& colour, const char* format = "JPG")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = size.width();
    const int h = size.height();
    painter.setBrush(QColor(246, 210, 176));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(w / 2.0, h * 0.42), w * 0.22, h * 0.26);
    painter.setBrush(colour.darker(200));
    painter.drawChord(QRectF(w * 0.2, h * 0.72, w * 0.6, h * 0.6), 0, 180 * 16);
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, format, 90);
    return path;
}

// Answers every modal run with `answer`, which may fill and press the dialog.
struct ModalAnswers
{
    explicit ModalAnswers(std::function<int(QDialog*)> answer)
    {
        ClassWindows::setModalRunner(std::move(answer));
    }
    ~ModalAnswers() { ClassWindows::setModalRunner(nullptr); }
};

} // namespace ClassWindowsTest
