#pragma once
// A class whose devices all push hostile pictures at once, shared by the
// pictures test and its bench: the devices are played by kiru-student-sim in
// a process of its own (so that only the teacher's memory is in this
// process), each pushing a decompression-bomb PNG as its head shot and a
// 32 MiB picture together; then every device pushes an ordinary picture.
// Memory is the resident size from /proc/self/status; under AddressSanitizer
// it is the heap's live bytes instead (memoryKiB()).

#include "ClassCmdServer.h"
#include "ClassCmdServerReports.h"
#include "KiruVisionClassDBManagerIntf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include <atomic>
#include <cstddef>
#include <functional>

namespace ClassPictureStorm {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocator interface (GCC ships no header that
// declares it).
extern "C" {
std::size_t __sanitizer_get_current_allocated_bytes();
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
}
#endif

// A field of /proc/self/status ("VmRSS", "VmHWM") in KiB, or -1.
inline qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
// The heap's live bytes since resetPeak(), counted by the allocator's hooks,
// and their highest value.
inline std::atomic<qint64> liveSinceReset {0};
inline std::atomic<qint64> peakSinceReset {0};
inline std::atomic<qint64> liveAtReset {0};

inline void countMalloc(const volatile void*, std::size_t size)
{
    const qint64 live = liveSinceReset.fetch_add(qint64(size), std::memory_order_relaxed) + qint64(size);
    qint64 peak = peakSinceReset.load(std::memory_order_relaxed);
    while (live > peak && !peakSinceReset.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

inline void countFree(const volatile void* pointer)
{
    if (pointer)
        liveSinceReset.fetch_sub(qint64(__sanitizer_get_allocated_size(pointer)), std::memory_order_relaxed);
}
#endif

// The memory the test means, in KiB: the resident size; under AddressSanitizer,
// whose resident size also holds the freed blocks it keeps in quarantine (256
// MB by default) and their shadow, the heap's live bytes.
inline qint64 memoryKiB()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    return statusKiB("VmRSS");
#endif
}

// The highest memoryKiB() since resetPeak().
inline qint64 peakKiB()
{
#if defined(__SANITIZE_ADDRESS__)
    return (liveAtReset.load() + peakSinceReset.load()) / 1024;
#else
    return statusKiB("VmHWM");
#endif
}

// Starts the peak again from the current memory.
inline bool resetPeak()
{
#if defined(__SANITIZE_ADDRESS__)
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(&countMalloc, &countFree) != 0;
    liveAtReset = qint64(__sanitizer_get_current_allocated_bytes());
    liveSinceReset = 0;
    peakSinceReset = 0;
    return hooked;
#else
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
#endif
}

// A PNG of width x height transparent pixels (8-bit RGBA), deflated as it is
// made: 8000 x 8000 is about 250 KB of file for 256 MB of pixels.
inline QByteArray bombPng(quint32 width, quint32 height)
{
    auto chunk = [](QByteArray& out, const char* type, const QByteArray& data) {
        char length[4];
        qToBigEndian(quint32(data.size()), length);
        out.append(length, 4);
        const QByteArray body = QByteArray(type, 4) + data;
        out.append(body);
        char crc[4];
        qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))), crc);
        out.append(crc, 4);
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // RGBA
    chunk(png, "IHDR", header);

    z_stream z{};
    deflateInit(&z, 9);
    const QByteArray row(int(width) * 4 + 1, '\0'); // filter 0, then the pixels
    QByteArray compressed;
    char out[65536];
    for (quint32 y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = sizeof out;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(out, int(sizeof out - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk(png, "IDAT", compressed);
    chunk(png, "IEND", QByteArray());
    return png;
}

// A real JPEG of width x height with some structure, padded with zeros to
// `size` bytes (decoders stop at the end marker).
inline QByteArray jpeg(int width, int height, qint64 size = 0, int seed = 1)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 47) % 360, 120, 230));
    QPainter painter(&image);
    for (int k = 0; k < 12; ++k)
        painter.drawEllipse(QPoint((k * 97 + seed * 31) % width, (k * 53) % height), 20 + k * 9, 15 + k * 7);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// Class "Crowd" with the active members c1 .. c<devices>.
inline void seedCrowd(int devices)
{
    KiruVisionClassDBManagerIntf* db = acquireClassDBManager();
    KiruVisionClass crowd;
    crowd.subject = QStringLiteral("Crowd");
    db->createClass(crowd);
    for (int n = 1; n <= devices; ++n) {
        KiruVisionStudent s;
        s.studentId = QStringLiteral("c%1").arg(n);
        s.firstName = s.studentId;
        s.isActive = true;
        db->createStudent(s);
        db->joinClass(s, crowd);
    }
}

inline KiruVisionClass crowdClass()
{
    KiruVisionClass cls;
    cls.subject = QStringLiteral("Crowd");
    return cls;
}

// The centre's side: counts, the last picture's size per student, no image
// kept (the class view saves and drops it).
struct CountingReports : ClassCmdServerReports
{
    void fireStudentCheckedIn(QString id) override { online.insert(id); }
    void fireStudentCheckedOut(QString id) override { online.remove(id); }
    void fireStudentUnavailable(QString id) override
    {
        online.remove(id);
        ++lost;
    }
    void fireStudentPushImgReceived(QString id, QImage image) override
    {
        pictures[id] << QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
    }
    void fireStudentHeadImgReceived(QString id, QImage image, uint, uint, uint) override
    {
        headShots[id] << QStringLiteral("%1x%2").arg(image.width()).arg(image.height());
    }
    QSet<QString> online;
    int lost = 0;
    QHash<QString, QStringList> pictures;
    QHash<QString, QStringList> headShots;
};

// kiru-student-sim playing the class, its output lines counted by kind.
class Simulator
{
public:
    Simulator(const QString& program, quint16 port, int devices)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
        m_process.start(program, {QStringLiteral("--port"), QString::number(port), QStringLiteral("--devices"),
                                  QString::number(devices), QStringLiteral("--id-prefix"), QStringLiteral("c"),
                                  QStringLiteral("--ping-ms"), QStringLiteral("2000"), QStringLiteral("--paced")});
    }
    ~Simulator()
    {
        m_process.write("quit\n");
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool started() { return m_process.waitForStarted(10000); }
    void send(const QString& line) { m_process.write(line.toUtf8() + '\n'); }
    // Lines that begin with `prefix` ("IMAGE-REFUSED c3 -7"), counted.
    int count(const QString& prefix) const
    {
        int n = 0;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            n += it.key().startsWith(prefix) ? it.value() : 0;
        return n;
    }
    int exact(const QString& line) const { return m_counts.value(line); }

private:
    void readLines()
    {
        m_pending.append(m_process.readAllStandardOutput());
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            ++m_counts[QString::fromUtf8(m_pending.left(end))];
            m_pending.remove(0, end + 1);
        }
    }
    QProcess m_process;
    QByteArray m_pending;
    QHash<QString, int> m_counts;
};

// Runs the event loop until `done` or the deadline; false on the deadline.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct Figures
{
    // Memory (memoryKiB()) with the class checked in, before the pictures.
    qint64 baseKiB = 0;
    // The highest memory from then to the end of the honest round.
    qint64 peakKiB = 0;
    // After the pictures, once every share was given back.
    qint64 afterKiB = 0;
    qint64 boundKiB = 0;
    qint64 hostileMs = 0;
    qint64 honestMs = 0;
    // Devices whose 32 MiB picture was delivered, refused busy, whose bomb
    // was refused; devices whose ordinary picture came through.
    int hugeDelivered = 0;
    int hugeBusy = 0;
    int bombsRefused = 0;
    int honestDelivered = 0;
    int lost = 0;
    QString failure;
};

// The whole storm on `server` (listening, its centre `reports`); `folder`
// takes the pictures' files.
inline Figures run(ClassCmdServer& server, CountingReports& reports, const QString& simulator, int devices,
                   const QString& folder)
{
    Figures f;
    const QString bombPath = folder + QStringLiteral("/bomb.png");
    const QString hugePath = folder + QStringLiteral("/huge.jpg");
    const QString honestPath = folder + QStringLiteral("/honest.jpg");
    {
        QFile bomb(bombPath), huge(hugePath), honest(honestPath);
        if (!bomb.open(QIODevice::WriteOnly) || bomb.write(bombPng(8000, 8000)) <= 0 || !huge.open(QIODevice::WriteOnly)
            || huge.write(jpeg(640, 480, server.config().maxStudentImageBytes)) <= 0
            || !honest.open(QIODevice::WriteOnly) || honest.write(jpeg(1600, 1200, 0, 3)) <= 0) {
            f.failure = QStringLiteral("cannot write the pictures");
            return f;
        }
    }
    Simulator sim(simulator, server.serverPort(), devices);
    if (!sim.started()) {
        f.failure = QStringLiteral("the simulator does not start");
        return f;
    }
    if (!waitUntil([&] { return reports.online.size() == devices; }, 30000)) {
        f.failure = QStringLiteral("%1 of %2 devices checked in").arg(reports.online.size()).arg(devices);
        return f;
    }
    f.boundKiB = server.config().pictureMemoryBound() / 1024;
    waitUntil([] { return false; }, 300);
    resetPeak();
    f.baseKiB = memoryKiB();

    // Every device: the bomb as its head shot and the 32 MiB picture, at once.
    QElapsedTimer clock;
    clock.start();
    for (int n = 1; n <= devices; ++n) {
        sim.send(QStringLiteral("headshot c%1 %2").arg(n).arg(bombPath));
        sim.send(QStringLiteral("push c%1 %2").arg(n).arg(hugePath));
    }
    // Settled: every device has sent both and heard about both (its bomb
    // refused, its picture delivered or refused busy), and every share is
    // back.
    const auto answered = [&] {
        for (int n = 1; n <= devices; ++n) {
            const QString id = QStringLiteral("c%1").arg(n);
            if (sim.exact(QStringLiteral("IMAGE-REFUSED %1 -5").arg(id)) == 0
                || (reports.pictures.value(id).isEmpty() && sim.exact(QStringLiteral("IMAGE-REFUSED %1 -7").arg(id)) == 0))
                return false;
        }
        return true;
    };
    const auto settled = [&] {
        return sim.count(QStringLiteral("PUSHED ")) >= 2 * devices && answered()
            && server.pictureBudget()->reservedBytes() == 0 && server.pictureBudget()->runningDecodes() == 0;
    };
    if (!waitUntil(settled, 600000)) {
        f.failure = QStringLiteral("the hostile round did not settle: %1 pushes sent, %2 bytes reserved")
                        .arg(sim.count(QStringLiteral("PUSHED ")))
                        .arg(server.pictureBudget()->reservedBytes());
        return f;
    }
    f.hostileMs = clock.elapsed();
    waitUntil([] { return false; }, 200);
    for (int n = 1; n <= devices; ++n) {
        const QString id = QStringLiteral("c%1").arg(n);
        f.hugeDelivered += reports.pictures.value(id).size();
        f.hugeBusy += sim.exact(QStringLiteral("IMAGE-REFUSED %1 -7").arg(id)) > 0;
        f.bombsRefused += sim.exact(QStringLiteral("IMAGE-REFUSED %1 -5").arg(id)) > 0;
    }
    f.afterKiB = memoryKiB();

    // Afterwards every device pushes an ordinary picture, all at once.
    clock.restart();
    for (int n = 1; n <= devices; ++n)
        sim.send(QStringLiteral("push c%1 %2").arg(n).arg(honestPath));
    const auto honestDone = [&] {
        int done = 0;
        for (int n = 1; n <= devices; ++n)
            done += reports.pictures.value(QStringLiteral("c%1").arg(n)).contains(QStringLiteral("1600x1200"));
        return done;
    };
    waitUntil([&] { return honestDone() == devices; }, 120000);
    f.honestMs = clock.elapsed();
    f.honestDelivered = honestDone();
    f.peakKiB = peakKiB();
    f.lost = reports.lost;
    return f;
}

} // namespace ClassPictureStorm
