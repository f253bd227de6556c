/*
 * Checks reading and writing of the camera list kept in an INI file. The reading rows put raw text
 * on disk, hand the path to PadlensSettingFile and compare the addresses it returns. The recording
 * tests start with no file, let recordCamera build it, then look at the result through the class
 * and, in one test, through plain QSettings. Each case has its own temporary directory, so none
 * sees another's entries.
 */
#include "PadlensSettingFile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestPadlensSettingFile : public QObject
{
    Q_OBJECT

    QString write(const QTemporaryDir& dir, const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("PadlensSetting.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        // Leaving the function destroys file, which flushes and closes it, so the text is on disk
        // before the caller opens the path.
        return path;
    }

private slots:
    void addresses_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("three in file order")
            << QByteArray("[FavoritePadlens]\nTotal=3\n[Padlens_1]\nIP=10.0.0.3\n[Padlens_2]\nIP=10.0.0.1\n[Padlens_3]\nIP=10.0.0.2\n")
            << QStringList{QStringLiteral("10.0.0.3"), QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")};
        // Total claims two billion entries but two sections exist, so the result must follow the
        // sections found.
        QTest::newRow("huge total, two present")
            << QByteArray("[FavoritePadlens]\nTotal=2000000000\n[Padlens_1]\nIP=10.0.0.1\n[Padlens_2]\nIP=10.0.0.2\n")
            << QStringList{QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")};
        // The quotes keep the semicolon inside the value, since an unquoted one starts a comment
        // in INI text. Entry 3 must still be read after two rejected ones.
        QTest::newRow("not addresses are skipped")
            << QByteArray("[FavoritePadlens]\nTotal=3\n[Padlens_1]\nIP=camera.local\n[Padlens_2]\nIP=\"10.0.0.9;rm\"\n[Padlens_3]\nIP=10.0.0.4\n")
            << QStringList{QStringLiteral("10.0.0.4")};
        QTest::newRow("total zero") << QByteArray("[FavoritePadlens]\nTotal=0\n[Padlens_1]\nIP=10.0.0.1\n") << QStringList();
        QTest::newRow("total not a number") << QByteArray("[FavoritePadlens]\nTotal=abc\n[Padlens_1]\nIP=10.0.0.1\n") << QStringList();
        QTest::newRow("no file section") << QByteArray() << QStringList();
    }
    void addresses()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        PadlensSettingFile file(write(dir, ini));
        QCOMPARE(file.favouriteAddresses(), expected);
    }

    void recordingAppendsAndUpdates()
    {
        QTemporaryDir dir;
        PadlensSettingFile file(dir.filePath(QStringLiteral("PadlensSetting.ini")));
        file.recordCamera(QStringLiteral("Room 12"), QStringLiteral("192.168.1.20"), QStringLiteral("00:1A:2B:3C:4D:5E"));
        file.recordCamera(QStringLiteral("Lab"), QStringLiteral("192.168.1.21"), QStringLiteral("00:00:00:00:00:02"));
        file.recordCamera(QStringLiteral("Hall"), QStringLiteral("192.168.1.22"), QStringLiteral("00:00:00:00:00:03"));
        // The camera of entry 2 turns up at a new address: updated in place.
        file.recordCamera(QStringLiteral("Lab 2"), QStringLiteral("192.168.1.99"), QStringLiteral("00:00:00:00:00:02"));
        // Four calls leave three entries, because the last one shares its id with entry 2 and
        // changes that entry's name and address.
        const auto entries = file.entries();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(1).name, QStringLiteral("Lab 2"));
        QCOMPARE(entries.at(1).ip, QStringLiteral("192.168.1.99"));
        QCOMPARE(entries.at(1).mac, QStringLiteral("00:00:00:00:00:02"));
        QSettings raw(file.path(), QSettings::IniFormat);
        // The current camera is the one recorded last, even when that call updated an old entry.
        QCOMPARE(raw.value(QStringLiteral("Current_Padlens/IP")).toString(), QStringLiteral("192.168.1.99"));
        QCOMPARE(raw.value(QStringLiteral("FavoritePadlens/Total")).toInt(), 3);
        QVERIFY(file.containsAddress(QStringLiteral("192.168.1.20")));
        QVERIFY(!file.containsAddress(QStringLiteral("192.168.1.20 ")));
    }

    // An update needs a known id with a different address; an exact repeat adds a second entry.
    void sameAddressAndIdIsAppendedAgain()
    {
        QTemporaryDir dir;
        PadlensSettingFile file(dir.filePath(QStringLiteral("PadlensSetting.ini")));
        file.recordCamera(QStringLiteral("A"), QStringLiteral("10.0.0.1"), QStringLiteral("m"));
        file.recordCamera(QStringLiteral("A"), QStringLiteral("10.0.0.1"), QStringLiteral("m"));
        QCOMPARE(file.entries().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPadlensSettingFile)
#include "tst_padlenssettingfile.moc"
