/*
 * Exercises the desktop helpers by their visible effects: entries in the trash folder, PDF files
 * written through a printer, and flags set on a widget. A test with a _data partner runs once per
 * row and fetches that row's columns by name. The two trash tests share one trash folder below the
 * generic data location, so they rely on distinct file names, and one of them clears its entries
 * after each row. Nothing else is shared, since each test builds its own directory, printer or
 * widget.
 */
#include "PlatformUtils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestPlatformUtils : public QObject
{
    Q_OBJECT

private slots:
    void trashKeepsTheFileAndItsInfo()
    {
        // HOME and XDG_DATA_HOME point into the test's scratch folder.
        const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        // Under home, the file and the home trash normally share a filesystem. By the freedesktop
        // trash convention a file on another volume may go to that volume's own trash, where the
        // checks below would not find it.
        QTemporaryDir dir(QDir::homePath() + QStringLiteral("/work-XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("lesson one.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("picture");
        file.close();
        QVERIFY(moveFileToTrash(path));
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(home + QStringLiteral("/Trash/files/lesson one.jpg")));
        // The info file carries the trashed name as it is, space included, plus a suffix;
        // percent-encoding applies only to the Path line inside it.
        QVERIFY(QFile::exists(home + QStringLiteral("/Trash/info/lesson one.jpg.trashinfo")));
        // The file has already gone, so a second call must report failure rather than success, and
        // so must an empty path.
        QVERIFY(!moveFileToTrash(path));
        QVERIFY(!moveFileToTrash(QString()));
    }

    void trashInfoPathIsPercentEncoded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("spaces") << QStringLiteral("lesson two.jpg") << QStringLiteral("lesson%20two.jpg");
        QTest::newRow("percent") << QStringLiteral("100% done.jpg") << QStringLiteral("100%25%20done.jpg");
        // The percent sign is encoded too: a%20b becomes a%2520b, which decodes once to a%20b
        // again. Left alone, it would decode to "a b", a different file.
        QTest::newRow("looks encoded") << QStringLiteral("a%20b.jpg") << QStringLiteral("a%2520b.jpg");
        // Encoding works on UTF-8 bytes, not on characters: У is the bytes D0 A3, so these four
        // letters give eight escapes.
        QTest::newRow("Cyrillic") << QStringLiteral("Урок.jpg") << QStringLiteral("%D0%A3%D1%80%D0%BE%D0%BA.jpg");
        QTest::newRow("reserved characters") << QStringLiteral("#1 [a]&b=c?.jpg")
                                             << QStringLiteral("%231%20%5Ba%5D%26b%3Dc%3F.jpg");
        QTest::newRow("plain") << QStringLiteral("Capture_01-2.jpg") << QStringLiteral("Capture_01-2.jpg");
    }
    void trashInfoPathIsPercentEncoded()
    {
        QFETCH(QString, name);
        QFETCH(QString, encoded);
        const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QTemporaryDir dir(QDir::homePath() + QStringLiteral("/work-XXXXXX"));
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(moveFileToTrash(path));
        QFile info(home + QStringLiteral("/Trash/info/") + name + QStringLiteral(".trashinfo"));
        QVERIFY(info.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = info.readAll().split('\n');
        // value() yields an empty array for an absent line, so a truncated info file fails the
        // comparison instead of reading past the list.
        QCOMPARE(lines.value(0), QByteArray("[Trash Info]"));
        const QByteArray pathLine = lines.value(1);
        QVERIFY2(pathLine.startsWith("Path=/"), pathLine.constData());
        // Only the last segment is compared with the expected text, because the scratch
        // directory's name has a random part.
        QVERIFY2(pathLine.endsWith('/' + encoded.toUtf8()), pathLine.constData());
        // mid(5) drops "Path="; decoding the rest must restore the full absolute path, directories
        // included.
        QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(pathLine.mid(5))), QFileInfo(path).absoluteFilePath());
        QVERIFY(lines.value(2).startsWith("DeletionDate="));
        // Clearing both entries leaves the name free for a later run, and the first removal also
        // proves that the file itself reached the trash.
        QVERIFY(QFile::remove(home + QStringLiteral("/Trash/files/") + name));
        QVERIFY(info.remove());
    }

    void diskPresence_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("present");
        // Presence concerns the volume, not the file: neither of the first two files has to exist
        // for the answer to be true.
        QTest::newRow("relative") << QStringLiteral("Pictures/a.jpg") << true;
        QTest::newRow("system disk") << QStringLiteral("/home/teacher/a.jpg") << true;
        // Paths below the removable-media and mount folders are expected to be absent when their
        // volume folder is, here NO_SUCH_STICK.
        QTest::newRow("missing stick") << QStringLiteral("/media/teacher/NO_SUCH_STICK/a.jpg") << false;
        QTest::newRow("missing run media") << QStringLiteral("/run/media/teacher/NO_SUCH/a") << false;
        QTest::newRow("missing mnt") << QStringLiteral("/mnt/no-such-volume/a") << false;
    }
    void diskPresence()
    {
        QFETCH(QString, path);
        QFETCH(bool, present);
        QCOMPARE(isDiskExist(path), present);
    }

    void printTurning_data()
    {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<bool>("turned");
        // The image turns when its orientation differs from the paper's: 210x297 is upright and
        // 640x480 lies flat, so they differ. A square on either side has no orientation and never
        // causes a turn.
        QTest::newRow("landscape on portrait") << QSizeF(210, 297) << QSize(640, 480) << true;
        QTest::newRow("portrait on portrait") << QSizeF(210, 297) << QSize(480, 640) << false;
        QTest::newRow("portrait on landscape") << QSizeF(297, 210) << QSize(480, 640) << true;
        QTest::newRow("square image") << QSizeF(210, 297) << QSize(500, 500) << false;
        QTest::newRow("square paper") << QSizeF(200, 200) << QSize(640, 480) << false;
    }
    void printTurning()
    {
        QFETCH(QSizeF, paper);
        QFETCH(QSize, image);
        QFETCH(bool, turned);
        QCOMPARE(printTurnsImage(paper, image), turned);
    }

    void printsOnePdfPage()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        {
            // The inner block destroys the printer before the PDF is read, so the file is finished
            // and closed by then.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(Qt::red);
            printQImageTo(printer, image);
        }
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // The character after "/Page" matters: a PDF's page tree node is "/Type /Pages", which a
        // search without it would count as another page.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    }

    void emptyImagePrintsNothing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
        {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printQImageTo(printer, QImage());
            printQImage(QImage()); // no dialog either: would block the test
        }
        // No file and an empty file both count as nothing printed.
        QVERIFY(!QFile::exists(pdf) || QFileInfo(pdf).size() == 0);
    }

    void nonActivatingWindow()
    {
        QWidget widget;
        setWidgetNonActivating(&widget);
        // The widget is never shown, so the flags and the attribute are checked as set,
        // independent of any window manager.
        QVERIFY(widget.windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(widget.windowFlags() & Qt::FramelessWindowHint);
        // This attribute keeps show() from activating the window, while the focus flag above stops
        // it from taking focus later.
        QVERIFY(widget.testAttribute(Qt::WA_ShowWithoutActivating));
    }
};

QTEST_MAIN(TestPlatformUtils)
#include "tst_platformutils.moc"
