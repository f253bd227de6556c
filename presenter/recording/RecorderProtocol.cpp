/*
 * Encodes the values exchanged with the recorder program as QDataStream bytes and decodes them
 * again. An encoder and the decoder of the same name must agree on field order and width, so
 * changing one means changing the other. Decoders read into locals and touch the caller's
 * variables only once the stream reports Ok. The movie check at the end guards paths reported by a
 * peer.
 */
#include "RecorderProtocol.h"

#include <QDataStream>
#include <QFileInfo>
#include <QStringList>

namespace RecorderProtocol {

namespace {
template <typename Write>
QByteArray make(Write write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}
}

QByteArray encodeBool(bool value)
{
    return make([&](QDataStream& out) { out << value; });
}

QByteArray encodeInt(int value)
{
    // The cast fixes the width at four bytes whatever int is on this platform; decodeInt() reads
    // the same qint32.
    return make([&](QDataStream& out) { out << qint32(value); });
}

QByteArray encodeString(const QString& value)
{
    // "No path" goes as an empty string, never as a null one.
    return make([&](QDataStream& out) { out << (value.isNull() ? QStringLiteral("") : value); });
}

QByteArray encodeScreenArea(int x, int y, int width, int height)
{
    // A leading string goes before the four numbers. decodeScreenArea() has to read it to reach
    // them, but does not compare its text.
    return make([&](QDataStream& out) {
        out << QStringLiteral("test") << qint32(x) << qint32(y) << qint32(width) << qint32(height);
    });
}

QByteArray encodeStatus(const RecordStatus& s)
{
    return make([&](QDataStream& out) {
        out << s.busyOne << s.busyTwo << s.paused << s.fourth << qint32(s.hours) << qint32(s.minutes)
            << qint32(s.seconds) << s.visionRecording;
    });
}

bool decodeBool(const QByteArray& payload, bool* value)
{
    QDataStream in(payload);
    bool v = false;
    in >> v;
    // A payload that is too short sets ReadPastEnd here. Surplus bytes after the value are not
    // looked at.
    if (in.status() != QDataStream::Ok)
        return false;
    *value = v;
    return true;
}

bool decodeInt(const QByteArray& payload, int* value)
{
    QDataStream in(payload);
    qint32 v = 0;
    in >> v;
    if (in.status() != QDataStream::Ok)
        return false;
    *value = v;
    return true;
}

bool decodeString(const QByteArray& payload, QString* value)
{
    QDataStream in(payload);
    QString v;
    in >> v;
    if (in.status() != QDataStream::Ok)
        return false;
    *value = v;
    return true;
}

bool decodeScreenArea(const QByteArray& payload, int* x, int* y, int* width, int* height)
{
    QDataStream in(payload);
    QString tag;
    qint32 a = 0, b = 0, c = 0, d = 0;
    in >> tag >> a >> b >> c >> d;
    if (in.status() != QDataStream::Ok)
        return false;
    *x = a;
    *y = b;
    *width = c;
    *height = d;
    return true;
}

bool decodeStatus(const QByteArray& payload, RecordStatus* status)
{
    QDataStream in(payload);
    RecordStatus s;
    // RecordStatus holds plain ints, so the times pass through qint32 locals to match
    // encodeStatus().
    qint32 h = 0, m = 0, sec = 0;
    in >> s.busyOne >> s.busyTwo >> s.paused >> s.fourth >> h >> m >> sec >> s.visionRecording;
    if (in.status() != QDataStream::Ok)
        return false;
    s.hours = h;
    s.minutes = m;
    s.seconds = sec;
    *status = s;
    return true;
}

bool isPlayableMovieFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    static const QStringList movies = {QStringLiteral("mov"), QStringLiteral("mp4"), QStringLiteral("m4v"),
                                       QStringLiteral("avi"), QStringLiteral("mkv"), QStringLiteral("webm")};
    // exists() and isFile() follow links, hence the separate isSymLink() test. suffix() is the
    // part after the last dot, lowered here: "A.MOV" passes, "a.mov.sh" does not.
    return info.isAbsolute() && info.exists() && info.isFile() && !info.isSymLink()
           && movies.contains(info.suffix().toLower());
}

}
