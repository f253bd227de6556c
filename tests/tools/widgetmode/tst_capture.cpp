// Desktop captures on disk: the format follows the extension (checked by the
// file's first bytes), an existing file is never replaced, and settings that
// would write elsewhere or cannot be written are refused with nothing written.
#include "DesktopCapture.h"
#include "VelorCheck4ProjectIntf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class RefusingChecker : public VelorCheck4ProjectIntf
{
public:
    // Both refusals are off at first, so a test that sets neither gets a checker that agrees to
    // everything.
    bool refuseAccess = false;
    bool refuseSpace = false;
    void release() override {}
    int checkFolderAccess(const QString&, bool, int*) override { return refuseAccess ? Refused : Ok; }
    int checkFreeSpace(const QString&, qint64, int*, bool) override { return refuseSpace ? Refused : Ok; }
};

QImage picture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    return image;
}

// Gives up to four bytes, or an empty array if the file cannot be opened; an empty array does not
// start with a signature, so a missing file fails the check.
QByteArray head(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
}

}

class TestCapture : public QObject
{
    Q_OBJECT

private slots:
    void formatFollowsExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("png") << "Capture_1.png" << QByteArray("\x89PNG", 4);
        QTest::newRow("jpeg") << "Capture_2.jpeg" << QByteArray("\xFF\xD8\xFF", 3);
        QTest::newRow("JPG upper case") << "Capture_3.JPG" << QByteArray("\xFF\xD8\xFF", 3);
        // The length is given because the signature ends in a zero byte, at which a plain C string
        // would stop after three.
        QTest::newRow("tif") << "Capture_4.tif" << QByteArray("II*\0", 4);
        QTest::newRow("bmp") << "Capture_5.bmp" << QByteArray("BM");
        // The name contains "JPG" as well; the part after the last dot has to decide, not a search
        // through the whole name.
        QTest::newRow("png and jpg in the name") << "PNG_JPG.png" << QByteArray("\x89PNG", 4);
    }
    void formatFollowsExtension()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        // Neither "new" nor "captures" exists yet, so save has to create both levels.
        const QString folder = dir.filePath(QStringLiteral("new/captures"));
        RefusingChecker checker;
        const DesktopCapture::Outcome outcome =
            DesktopCapture::save(picture(), {folder, true, true, name}, &checker, dir.path());
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.path, QDir(folder).filePath(name));
        // The third setting asks for the capture to be opened, and the outcome passes that on to
        // the caller.
        QVERIFY(outcome.open);
        QVERIFY(head(outcome.path).startsWith(magic));
    }

    // A taken name gets a number before its extension: Capture.png exists, so the first save gives
    // Capture_1.png and the second, finding that too, Capture_2.png.
    void existingFileIsKept()
    {
        QTemporaryDir dir;
        QFile old(dir.filePath(QStringLiteral("Capture.png")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("teacher's file");
        old.close();
        // No checker and no temporary folder are given here; a kept capture has to manage without
        // either.
        const DesktopCapture::Outcome first =
            DesktopCapture::save(picture(), {dir.path(), true, false, QStringLiteral("Capture.png")}, nullptr, {});
        const DesktopCapture::Outcome second =
            DesktopCapture::save(picture(), {dir.path(), true, false, QStringLiteral("Capture.png")}, nullptr, {});
        QCOMPARE(first.path, dir.filePath(QStringLiteral("Capture_1.png")));
        QCOMPARE(second.path, dir.filePath(QStringLiteral("Capture_2.png")));
        QVERIFY(!first.open);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old content is read back, because the new names alone would not show that the file
        // was left untouched.
        QCOMPARE(old.readAll(), QByteArray("teacher's file"));
    }

    // The first five rows have unusable settings and a checker that agrees. The last two have good
    // settings and a checker that refuses, so the message shows which side said no.
    void refusedSettingsWriteNothing_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refuseAccess");
        QTest::addColumn<bool>("refuseSpace");
        QTest::addColumn<QString>("message");
        const QString access = QStringLiteral("destination directory cannot be accessed");
        // The path is absolute once it is joined to the test folder, but its two ".." steps climb
        // out of it again; being absolute is not enough.
        QTest::newRow("dot-dot in the folder") << "sub/../../elsewhere" << "a.png" << false << false << access;
        QTest::newRow("relative folder") << "" << "a.png" << false << false << access;
        // The folder is fine here, but a name with a separator would place the file one level
        // above it.
        QTest::newRow("separator in the name") << "sub" << "../a.png" << false << false << "is not the name";
        QTest::newRow("unknown format") << "sub" << "a.gif" << false << false << "is not the name";
        QTest::newRow("no name") << "sub" << "" << false << false << "is not the name";
        QTest::newRow("folder not writable") << "sub" << "a.png" << true << false << access;
        QTest::newRow("disk full") << "sub" << "a.png" << false << true << "disk is full";
    }
    void refusedSettingsWriteNothing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, refuseAccess);
        QFETCH(bool, refuseSpace);
        QFETCH(QString, message);
        QTemporaryDir dir;
        RefusingChecker checker;
        checker.refuseAccess = refuseAccess;
        checker.refuseSpace = refuseSpace;
        // An empty folder stands for a relative one.
        const QString target = folder.isEmpty() ? QStringLiteral("captures") : dir.filePath(folder);
        const DesktopCapture::Outcome outcome =
            DesktopCapture::save(picture(), {target, true, true, name}, &checker, dir.path());
        // A part of the message is compared, enough to tell the three reasons apart while the rest
        // of the wording may change.
        QVERIFY2(outcome.error.contains(message), qPrintable(outcome.error));
        QVERIFY(outcome.path.isEmpty());
        // The settings ask for opening, but without a saved file there is nothing to open.
        QVERIFY(!outcome.open);
        QDir all(dir.path());
        QStringList files;
        for (const QFileInfo& info : QDir(dir.path()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            files << info.fileName();
        QVERIFY2(files.isEmpty(), qPrintable(files.join(',')));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere"))));
    }

    // A capture that is not kept goes to capture.jpg in the temporary folder, whatever name and
    // format the settings hold. It is opened although the settings say false, since showing it is
    // its one use.
    void notKeptGoesToTheTemporaryFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("captures"));
        // The second round finds capture.jpg already there and has to get the same path; the
        // numbering of kept captures does not apply.
        for (int round = 0; round < 2; ++round) {
            const DesktopCapture::Outcome outcome =
                DesktopCapture::save(picture(), {folder, false, false, QStringLiteral("x.png")}, nullptr, dir.path());
            QCOMPARE(outcome.path, dir.filePath(QStringLiteral("capture.jpg")));
            QVERIFY(outcome.open);
            QVERIFY(head(outcome.path).startsWith("\xFF\xD8\xFF"));
        }
        // The configured folder must not even be created when the capture is not kept.
        QVERIFY(!QFileInfo::exists(folder));
    }
};

QTEST_MAIN(TestCapture)
#include "tst_capture.moc"
