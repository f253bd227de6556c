#pragma once
// What the classroom-network tests share: the class database seeded with two
// classes, a recording stand-in for the class centre's reports, a server on
// 127.0.0.1 with a hand-driven alive check, and pictures to push.

#include "ClassCmdServer.h"
#include "ClassCmdServerReports.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "StudentDevice.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTest>

namespace ClassNetTest {

// Math: open (no password); Art: password "tulip". Members of Math: s1..s6,
// "Émile" and the inactive s9; "outsider" belongs to no class. Push: p1..p24.
inline void seedDatabase()
{
    KiruVisionClassDBManagerIntf* db = acquireClassDBManager();
    auto makeClass = [&](const QString& subject, const QString& password) {
        KiruVisionClass cls;
        cls.subject = subject;
        cls.password = password;
        db->createClass(cls);
        return cls;
    };
    const KiruVisionClass math = makeClass(QStringLiteral("Math"), QString());
    const KiruVisionClass art = makeClass(QStringLiteral("Art"), QStringLiteral("tulip"));
    auto student = [&](const QString& id, bool active, const QList<KiruVisionClass>& classes) {
        KiruVisionStudent s;
        s.studentId = id;
        s.firstName = id;
        s.isActive = active;
        db->createStudent(s);
        for (const KiruVisionClass& cls : classes)
            db->joinClass(s, cls);
    };
    for (int n = 1; n <= 6; ++n)
        student(QStringLiteral("s%1").arg(n), true, {math, art});
    student(QStringLiteral("Émile"), true, {math});
    student(QStringLiteral("s9"), false, {math});
    student(QStringLiteral("outsider"), true, {});
    const KiruVisionClass push = makeClass(QStringLiteral("Push"), QString());
    for (int n = 1; n <= 24; ++n)
        student(QStringLiteral("p%1").arg(n), true, {push});
}

inline KiruVisionClass openClass(const QString& subject)
{
    KiruVisionClass cls;
    cls.subject = subject;
    cls.password = subject == QLatin1String("Art") ? QStringLiteral("tulip") : QString();
    return cls;
}

// The class centre's side: every report as one line, pictures kept.
class RecordingReports : public ClassCmdServerReports
{
public:
    void fireStudentCheckedIn(QString id) override { events << QStringLiteral("in:") + id; }
    void fireStudentCheckedOut(QString id) override { events << QStringLiteral("out:") + id; }
    void fireStudentUnavailable(QString id) override { events << QStringLiteral("lost:") + id; }
    void fireStudentPushImgReceived(QString id, QImage image) override
    {
        events << QStringLiteral("picture:%1:%2x%3").arg(id).arg(image.width()).arg(image.height());
        images << image;
    }
    void fireStudentHeadImgReceived(QString id, QImage image, uint scale, uint left, uint top) override
    {
        events << QStringLiteral("head:%1:%2x%3:%4:%5:%6").arg(id).arg(image.width()).arg(image.height())
                      .arg(scale).arg(left).arg(top);
        images << image;
    }
    QStringList events;
    QList<QImage> images;
};

inline ClassServerConfig testConfig()
{
    ClassServerConfig config;
    config.port = 0;
    config.listenAddresses = {QHostAddress(QHostAddress::LocalHost)};
    config.aliveIntervalMs = 0;
    return config;
}

inline QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A picture with some structure, so that encoders do real work.
inline QImage testPicture(int width, int height, int seed = 1)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 47) % 360, 120, 230));
    QPainter painter(&image);
    for (int k = 0; k < 12; ++k) {
        painter.setPen(QPen(QColor::fromHsv((seed * 13 + k * 29) % 360, 200, 120), 3 + k % 4));
        painter.drawEllipse(QPoint((k * 97 + seed * 31) % width, (k * 53 + seed * 17) % height), 20 + k * 9, 15 + k * 7);
    }
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, QStringLiteral("Kiru %1").arg(seed));
    return image;
}

// Noise compresses badly: a picture of many teacher chunks.
inline QImage noisePicture(int width, int height, quint32 seed = 7)
{
    QImage image = testPicture(width, height, int(seed));
    quint32 state = seed;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            line[x] = 0xFF000000u | (state >> 8);
        }
    }
    return image;
}

} // namespace ClassNetTest
