/*
 * Tests the zip name check, archive scan, reader, entry copy and writer on real files in one
 * temporary directory. Hostile archives come from ZipFixture::write(), are opened with Reader and
 * then go to scanArchive() or copyCurrent(), whose verdict is compared with the row's expectation.
 * The writer is tested the other way round: its archive is checked by the unzip program first and
 * read back with Reader afterwards.
 */
#include "ZipFixture.h"
#include "ZipGuard.h"
#include "ZipReader.h"
#include "ZipWriter.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace KiruZip;

Q_DECLARE_METATYPE(KiruZip::Problem)

namespace {

// Limits small enough for tiny test archives to cross: four entries, 1 MiB per entry, 3 MiB in
// total and a ratio of 50. The rows in scan_data() are sized against these numbers, so changing
// one here can make a row fail for another reason than the one it names.
Limits testLimits()
{
    Limits limits;
    limits.maxEntries = 4;
    limits.maxEntrySize = 1 << 20;
    limits.maxTotalSize = 3 << 20;
    limits.maxRatio = 50;
    limits.ratioFrom = 64 * 1024;
    return limits;
}

// Returns standard output only. A program that cannot be started or takes longer than 30 seconds
// gives a one-line marker, which fails the caller's count of lines instead of hanging the test.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the ending.
// The archives share m_dir, so every test picks file names of its own.
class TestZip : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void scan_data();
    void scan();
    void unreadableArchives();
    void copyChecksWhatItReads_data();
    void copyChecksWhatItReads();
    void writtenArchivesReadElsewhere();

private:
    QTemporaryDir m_dir;
};

void TestZip::names_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain file") << QByteArray("a.jpg") << true;
    QTest::newRow("file in a folder") << QByteArray("photos/a.jpg") << true;
    QTest::newRow("folder entry") << QByteArray("photos/") << true;
    QTest::newRow("three dots are a name") << QByteArray("...") << true;
    // This row and the next pin the limit: 255 bytes still pass, 256 do not.
    QTest::newRow("255 bytes") << QByteArray(255, 'n') << true;
    QTest::newRow("256 bytes") << QByteArray(256, 'n') << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("absolute") << QByteArray("/etc/passwd") << false;
    QTest::newRow("backslash first") << QByteArray("\\evil") << false;
    QTest::newRow("backslash inside") << QByteArray("a\\..\\b") << false;
    QTest::newRow("parent first") << QByteArray("../x") << false;
    QTest::newRow("parent inside") << QByteArray("a/../b") << false;
    QTest::newRow("parent at the end") << QByteArray("a/..") << false;
    QTest::newRow("dot component") << QByteArray("./a") << false;
    QTest::newRow("empty component") << QByteArray("a//b") << false;
    // The literal is split because "\x01b" would be read as the single byte 0x1b.
    QTest::newRow("control byte") << QByteArray("a\x01" "b") << false;
    // The explicit length keeps the bytes after the NUL; without it the array would end at "a".
    QTest::newRow("NUL byte") << QByteArray("a\0b", 3) << false;
}

void TestZip::names()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeName(name), safe);
}

void TestZip::scan_data()
{
    using ZipFixture::Entry;
    using ZipFixture::file;
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<KiruZip::Problem>("problem");

    Entry link = file("photo.jpg", "/etc/passwd");
    link.unixMode = 0120777;
    Entry device = file("dev", "");
    device.unixMode = 0020644;
    Entry plainUnix = file("plain.txt", "text");
    plainUnix.unixMode = 0100644;
    Entry encrypted = file("secret.txt", "hidden");
    encrypted.encrypted = true;
    Entry bzip = file("b.bin", "data");
    // The fixture stores the data plainly and then writes 12 into both headers, so only the
    // declared method is unusual.
    bzip.method = 12;
    Entry huge = file("huge.bin", "small");
    // Declares 2 GiB, against the limit of 1 MiB, for five bytes of data.
    huge.claimedSize = qint64(2) << 30;
    // 900 KiB stays below the entry limit of 1 MiB, so the ratio is what this entry breaks: a run
    // of zeros deflates far beyond 50 to 1.
    Entry bomb = file("zeros.bin", QByteArray(900 * 1024, '\0'));

    QTest::newRow("plain archive") << QList<Entry>{file("a.txt", "a"), plainUnix, file("d/", "")}
                                   << Problem::None;
    QTest::newRow("more entries than allowed")
        << QList<Entry>{file("1", "1"), file("2", "2"), file("3", "3"), file("4", "4"), file("5", "5")}
        << Problem::TooManyEntries;
    QTest::newRow("parent component") << QList<Entry>{file("../../x", "x")} << Problem::UnsafeName;
    QTest::newRow("absolute name") << QList<Entry>{file("/tmp/x", "x")} << Problem::UnsafeName;
    QTest::newRow("same name twice") << QList<Entry>{file("a", "1"), file("a", "2")} << Problem::DuplicateName;
    // The names differ only in the trailing slash; as paths to extract they would collide.
    QTest::newRow("folder and file of one name") << QList<Entry>{file("a/", ""), file("a", "2")}
                                                 << Problem::DuplicateName;
    QTest::newRow("symbolic link") << QList<Entry>{link} << Problem::Link;
    QTest::newRow("device") << QList<Entry>{device} << Problem::Special;
    QTest::newRow("encrypted") << QList<Entry>{encrypted} << Problem::Encrypted;
    QTest::newRow("unknown method") << QList<Entry>{bzip} << Problem::UnsupportedMethod;
    QTest::newRow("entry declared too large") << QList<Entry>{huge} << Problem::EntryTooLarge;
    QTest::newRow("compressed beyond the ratio") << QList<Entry>{bomb} << Problem::RatioTooHigh;
    // Four entries are still allowed and each is below 1 MiB. The first three add up to 3072001
    // bytes, under the limit of 3145728; the fourth brings the sum to 3584001 and crosses it.
    QTest::newRow("too much in total")
        << QList<Entry>{file("1", QByteArray(1000 * 1024, 'x').append(QByteArray::number(1))),
                        file("2", QByteArray(1000 * 1024, 'y')), file("3", QByteArray(1000 * 1024, 'z')),
                        file("4", QByteArray(500 * 1024, 'w'))}
        << Problem::TotalTooLarge;
}

void TestZip::scan()
{
    QFETCH(QList<ZipFixture::Entry>, entries);
    QFETCH(KiruZip::Problem, problem);
    Limits limits = testLimits();
    // Runs of a single letter would otherwise exceed the ratio of 50 and could be reported before
    // the total is.
    if (problem == Problem::TotalTooLarge)
        limits.maxRatio = 100000; // the test data compresses well on purpose
    const QString path = m_dir.filePath(QStringLiteral("%1.zip").arg(QTest::currentDataTag()));
    QVERIFY(ZipFixture::write(path, entries));
    Reader reader;
    QCOMPARE(reader.open(path), 0);
    const Scan scan = scanArchive(reader, limits);
    // QVERIFY2 prints the problem found in words when the row fails.
    QVERIFY2(scan.problem == problem, describe(scan.problem));
    // A clean scan has to list every entry and leave the reader where a caller can start copying.
    if (problem == Problem::None) {
        QCOMPARE(scan.entries.size(), entries.size());
        // Left on the first entry.
        EntryInfo first;
        QCOMPARE(reader.currentInfo(first), 0);
        QCOMPARE(first.rawName, entries.first().name);
    }
}

void TestZip::unreadableArchives()
{
    const QString notZip = m_dir.filePath(QStringLiteral("text.zip"));
    QFile text(notZip);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("this is no archive");
    // Closing flushes the text to disk before the reader opens the file.
    text.close();
    Reader reader;
    QCOMPARE(reader.open(notZip), Reader::CannotOpen);

    const QString cut = m_dir.filePath(QStringLiteral("cut.zip"));
    QVERIFY(ZipFixture::write(cut, {ZipFixture::file("a.txt", QByteArray(5000, 'a'))}));
    // The end record of an archive without a comment takes 22 bytes, so cutting 30 removes all of
    // it and 8 bytes of the central directory too.
    QVERIFY(ZipFixture::truncate(cut, QFileInfo(cut).size() - 30));
    QCOMPARE(reader.open(cut), Reader::CannotOpen);
}

void TestZip::copyChecksWhatItReads_data()
{
    QTest::addColumn<ZipFixture::Entry>("entry");
    QTest::addColumn<quint64>("cap");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("code");

    ZipFixture::Entry good = ZipFixture::file("good", QByteArray(40000, 'g'));
    ZipFixture::Entry badCrc = ZipFixture::file("crc", QByteArray(40000, 'c'));
    badCrc.badCrc = true;
    ZipFixture::Entry understated = ZipFixture::file("short", QByteArray(40000, 's'));
    // The header declares 100 bytes but keeps the CRC of all 40000. A copy that believes the size
    // therefore fails the CRC check when the entry is closed.
    understated.claimedSize = 100;
    QTest::newRow("sound entry") << good << quint64(1 << 20) << int(CopyStage::Done) << 0;
    QTest::newRow("wrong CRC") << badCrc << quint64(1 << 20) << int(CopyStage::Close) << Reader::CrcError;
    // The same sound entry with a cap of 1000 for 40000 bytes: the copy has to stop by itself,
    // with no error code from the reader.
    QTest::newRow("more than the cap") << good << quint64(1000) << int(CopyStage::Limit) << -1;
    QTest::newRow("size understated") << understated << quint64(1 << 20) << int(CopyStage::Close)
                                      << Reader::CrcError;
}

void TestZip::copyChecksWhatItReads()
{
    QFETCH(ZipFixture::Entry, entry);
    QFETCH(quint64, cap);
    QFETCH(int, stage);
    QFETCH(int, code);
    const QString path = m_dir.filePath(QStringLiteral("copy-%1.zip").arg(QTest::currentDataTag()));
    QVERIFY(ZipFixture::write(path, {entry}));
    Reader reader;
    QCOMPARE(reader.open(path), 0);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    // Smaller than the 40000 bytes of test data, so an entry cannot pass through the buffer in one
    // go.
    char buffer[4096];
    qint64 seen = 0;
    // The callback adds up the sizes it is given. The sum must equal copy.bytes in each outcome,
    // also when the copy stops early, and copy.bytes may not exceed the cap.
    const Copy copy = copyCurrent(reader, target, cap, buffer, sizeof buffer,
                                  [&seen](const char*, qint64 size) { seen += size; });
    QCOMPARE(int(copy.stage), stage);
    QCOMPARE(copy.code, code);
    QVERIFY(copy.bytes <= cap);
    QCOMPARE(quint64(seen), copy.bytes);
    // After a failure the target may hold part of the data, so the content is compared for
    // complete copies only.
    if (stage == int(CopyStage::Done))
        QCOMPARE(target.data(), entry.data);
}

void TestZip::writtenArchivesReadElsewhere()
{
    const QString path = m_dir.filePath(QStringLiteral("written.zip"));
    Writer writer;
    QCOMPARE(writer.open(path), 0);
    const QByteArray photo(70000, '\x7f');
    // Dates in two-second steps, local time; none given: the present; the
    // format starts in 1980.
    const QDateTime taken(QDate(2024, 3, 5), QTime(14, 30, 12));
    QCOMPARE(writer.openEntry(QStringLiteral("photos/caf\u00e9.jpg"), 5, taken), 0);
    QCOMPARE(writer.write(photo.constData(), unsigned(photo.size())), 0);
    QCOMPARE(writer.closeEntry(), 0);
    // Two seconds earlier, since storing the time in two-second steps can round it down below the
    // moment of the call.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    QCOMPARE(writer.openEntry(QStringLiteral("empty.db"), 5), 0);
    QCOMPARE(writer.closeEntry(), 0);
    QCOMPARE(writer.openEntry(QStringLiteral("old.txt"), 5, QDateTime(QDate(1970, 1, 1), QTime(0, 0))), 0);
    QCOMPARE(writer.closeEntry(), 0);
    QCOMPARE(writer.close(), 0);
    // The finished archive must be closed to group and others.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QVERIFY(!(QFile::permissions(path) & others));

    // unzip checks the CRCs and lists the names as written (Latin-1).
    QProcess test;
    // The -t option tests each entry and -q keeps it quiet; exit code 0 means no error was found.
    test.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), path});
    QVERIFY(test.waitForFinished(30000));
    QCOMPARE(test.exitCode(), 0);
    // The options print one name per line, so three lines stand for the three entries.
    const QString listing = runTool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    QCOMPARE(listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);

    Reader reader;
    QCOMPARE(reader.open(path), 0);
    EntryInfo info;
    QCOMPARE(reader.currentInfo(info), 0);
    QCOMPARE(info.name, QStringLiteral("photos/caf\u00e9.jpg"));
    // The raw name holds é as the single Latin-1 byte 0xe9, while name has it decoded.
    QCOMPARE(info.rawName, QByteArray("photos/caf\xe9.jpg"));
    QCOMPARE(info.method, 8u);
    QCOMPARE(info.uncompressedSize, quint64(photo.size()));
    // The 12 seconds are even, so the time comes back exactly.
    QCOMPARE(info.modified, taken);
    QCOMPARE(reader.goToNext(), 0);
    QCOMPARE(reader.currentInfo(info), 0);
    QVERIFY2(info.modified >= before && info.modified <= QDateTime::currentDateTime().addSecs(2),
             qPrintable(info.modified.toString(Qt::ISODate)));
    QCOMPARE(reader.goToNext(), 0);
    QCOMPARE(reader.currentInfo(info), 0);
    // The 1970 date given to old.txt is raised to the earliest one the format can hold.
    QCOMPARE(info.modified, QDateTime(QDate(1980, 1, 1), QTime(0, 0)));
    QCOMPARE(reader.goToNext(), Reader::EndOfList);
}

QTEST_GUILESS_MAIN(TestZip)
#include "tst_zip.moc"
