// One download against the local update site: the file is used only when
// size and SHA-256 match; stalls, caps, endless bodies, 404s and redirects
// to a weaker scheme fail and leave no file behind.
#include "FileDownload.h"
#include "UpdateSiteStandIn.h"
#include "UpdateSigning.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Result = FileDownload::Result;
// Lets the result travel as a column of the fetch() table, whose values are stored by meta type.
Q_DECLARE_METATYPE(FileDownload::Result)

class TestUpdaterDownload : public QObject
{
    Q_OBJECT

    UpdateSiteStandIn site;
    // 300 * 1024 + 3 gives 307,203 bytes. The different ending makes a body that was cut short
    // differ in content as well as in length.
    QByteArray payload = QByteArray(300 * 1024, 'p') + "end";

private slots:
    // One site serves the whole class, and its addresses are set up once before the first test.
    // The stalling address sends 1000 bytes of the payload and then falls silent. The base address
    // ends in a slash, so file names are appended without one.
    void initTestCase()
    {
        QVERIFY(site.listen());
        site.addFile("/file.zip", payload);
        site.addFile("/stall.zip", payload);
        site.stallAfter("/stall.zip", 1000);
        site.endless("/endless.zip");
        site.redirect("/weaker.zip", "http://192.0.2.1/file.zip");
        site.redirect("/moved.zip", site.baseUrl().toUtf8() + "file.zip");
    }

    void fetch_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("sha256");
        QTest::addColumn<FileDownload::Result>("result");
        const qint64 n = payload.size();
        const QByteArray good = UpdateSigning::sha256Hex(payload);
        const QByteArray bad = UpdateSigning::sha256Hex("other");
        QTest::newRow("size and hash match") << "/file.zip" << n << n << good << Result::Ok;
        QTest::newRow("loopback redirect followed") << "/moved.zip" << n << n << good << Result::Ok;
        QTest::newRow("hash differs") << "/file.zip" << n << n << bad << Result::Mismatch;
        // The cap is raised along with the size. The whole body therefore arrives and is refused
        // for being ten bytes short, not for being too large.
        QTest::newRow("shorter than signed") << "/file.zip" << n + 10 << n + 10 << good << Result::Mismatch;
        // The cap is 307,202 bytes and the body has 307,203, so a single byte too many is enough
        // to fail.
        QTest::newRow("larger than the cap") << "/file.zip" << n - 1 << n - 1 << good << Result::TooLarge;
        // This body never ends by itself, so only the cap of 4,194,304 bytes can stop it; the
        // stall limit does not help while data keeps coming.
        QTest::newRow("endless body") << "/endless.zip" << qint64(4 << 20) << qint64(4 << 20) << good << Result::TooLarge;
        QTest::newRow("stall after some data") << "/stall.zip" << n << n << good << Result::Stalled;
        QTest::newRow("not found") << "/missing.zip" << n << n << good << Result::Failed;
        QTest::newRow("redirect to another host over HTTP") << "/weaker.zip" << n << n << good << Result::AddressRefused;
    }
    void fetch()
    {
        QFETCH(QString, path);
        QFETCH(qint64, maxBytes);
        QFETCH(qint64, size);
        QFETCH(QByteArray, sha256);
        QFETCH(FileDownload::Result, result);
        QTemporaryDir dir;
        QNetworkAccessManager network;
        FileDownload download(network);
        download.setStallTimeout(500);
        qint64 lastTotal = 0;
        // Only the last reported total is kept. After a success it must equal the payload's size.
        connect(&download, &FileDownload::progress, this, [&](qint64, qint64 total) { lastTotal = total; });
        const QString file = dir.filePath("out.zip");
        // The paths in the table start with a slash and the base address ends in one, so the first
        // character is dropped.
        QCOMPARE(download.fetch(QUrl(site.baseUrl() + path.mid(1)), file, {maxBytes, size, sha256}), result);
        // The file exists exactly when the result is Ok; every other result must leave the target
        // path empty.
        QCOMPARE(QFile::exists(file), result == Result::Ok);
        if (result == Result::Ok) {
            QFile in(file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QCOMPARE(in.readAll(), payload);
            QCOMPARE(lastTotal, payload.size());
            // The finished file must not be readable by the group, nor readable or writable by
            // others.
            QCOMPARE(int(in.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup)), 0);
        }
    }

    // HTTPS may go to another host, while plain HTTP is accepted for the loopback address alone,
    // in both its IPv4 and IPv6 forms. Being local is not enough in itself: ftp to loopback and
    // file addresses are refused, and so is text without a scheme.
    void addressRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://updates.example.org/x.zip" << true;
        QTest::newRow("http to another host") << "http://updates.example.org/x.zip" << false;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/x.zip" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:8080/x.zip" << true;
        QTest::newRow("ftp") << "ftp://127.0.0.1/x.zip" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("the reader's EOF") << "EOF" << false;
    }
    void addressRule()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(FileDownload::isAllowedAddress(QUrl(url)), allowed);
    }

    // A termination signal quits the application inside the transfer's wait:
    // the half-arrived file is no success and is not kept.
    void quitDuringATransferIsNoSuccess()
    {
        QTemporaryDir dir;
        QNetworkAccessManager network;
        FileDownload download(network);
        const qint64 n = payload.size();
        // As in the program: the transfer runs inside the application's loop.
        Result result = Result::Ok;
        // The outer timer starts the transfer from within exec(), and the inner one is set just
        // before fetch() begins to wait, so the quit arrives 200 ms into that wait. The address
        // used sends 1000 bytes and stops, so the transfer cannot finish first.
        QTimer::singleShot(0, this, [&] {
            QTimer::singleShot(200, QCoreApplication::instance(), &QCoreApplication::quit);
            result = download.fetch(QUrl(site.baseUrl() + "stall.zip"), dir.filePath("out.zip"),
                                    {n, n, UpdateSigning::sha256Hex(payload)});
        });
        QCoreApplication::exec();
        // The result was preset to Ok, so this also fails if fetch() never ran or did not report
        // the interruption.
        QCOMPARE(result, Result::Aborted);
        QVERIFY(!QFile::exists(dir.filePath("out.zip")));
    }

    void aPlantedLinkIsReplacedNotFollowed()
    {
        QTemporaryDir dir;
        QFile victim(dir.filePath("victim"));
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("keep");
        victim.close();
        // The first argument is the existing file and the second the new link, so out.zip leads to
        // victim before the download starts.
        QVERIFY(QFile::link(dir.filePath("victim"), dir.filePath("out.zip")));
        QNetworkAccessManager network;
        FileDownload download(network);
        const qint64 n = payload.size();
        QCOMPARE(download.fetch(QUrl(site.baseUrl() + "file.zip"), dir.filePath("out.zip"),
                                {n, n, UpdateSigning::sha256Hex(payload)}),
                 Result::Ok);
        // The target must now be a file of its own. Writing through the link would have left it a
        // link and put the payload into victim, which is read back below.
        QVERIFY(!QFileInfo(dir.filePath("out.zip")).isSymLink());
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("keep"));
    }
};

// The tests need an event loop for the network but no windows, so this main creates a
// QCoreApplication and runs without a display.
QTEST_GUILESS_MAIN(TestUpdaterDownload)
#include "tst_updater_download.moc"
