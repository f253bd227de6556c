// "PadlensSetting.ini" and the addresses it takes: canonical unicast IPv4
// only, reading bounded by the entries present, one entry per camera.
#include "PadlensAddress.h"
#include "PadlensSettingFile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks that typed addresses and ini texts come back from PadlensAddress and PadlensSettingFile
// as the expected addresses and entries. Each table test is a pair: the `_data` slot fills the
// rows, and Qt Test runs the slot of the same name once per row. The reading tests put a file on
// disk with write() first, while the recording tests start from a path with no file behind it.
// Each test or row that touches the disk makes its own temporary folder, so no entry carries over
// to the next.
class TestPadlensSettingFile : public QObject
{
    Q_OBJECT

    QString write(const QTemporaryDir& dir, const QByteArray& text)
    {
        // The caller has to keep dir alive while it uses the path, because QTemporaryDir deletes
        // its folder when it goes. The local QFile closes on return, so the text is on disk before
        // the path is opened for reading.
        const QString path = dir.filePath(QStringLiteral("PadlensSetting.ini"));
        QFile file(path);
        // Without the Text flag the bytes are written as given, so "\n" stays a single byte on
        // Windows too.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }

private slots:
    void canonicalAddress_data()
    {
        // The names and types of the columns must match the QFETCH lines of canonicalAddress(), or
        // the fetch fails at run time.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("canonical"); // empty: refused
        QTest::newRow("plain") << "192.168.1.20" << "192.168.1.20";
        QTest::newRow("blanks around") << "  10.0.0.7 " << "10.0.0.7";
        // Classic C parsers take a leading zero as octal and would turn "010" into 8. Here it has
        // to stay 10.
        QTest::newRow("leading zeros are decimal") << "010.001.000.009" << "10.1.0.9";
        QTest::newRow("loopback") << "127.0.0.1" << "127.0.0.1";
        QTest::newRow("letters") << "abc" << "";
        QTest::newRow("host name") << "camera.local" << "";
        // inet_aton would read this as 10.0.0.1. Four written parts are required instead.
        QTest::newRow("short form") << "10.1" << "";
        QTest::newRow("three parts") << "192.168.1" << "";
        QTest::newRow("octet above 255") << "192.168.1.256" << "";
        QTest::newRow("hex") << "0x0a.0.0.1" << "";
        QTest::newRow("blank inside") << "192.168. 1.20" << "";
        QTest::newRow("port") << "192.168.1.20:5150" << "";
        QTest::newRow("0.0.0.0") << "0.0.0.0" << "";
        // A first octet of 0 is enough for refusal, whatever follows it.
        QTest::newRow("this network") << "0.1.2.3" << "";
        QTest::newRow("broadcast") << "255.255.255.255" << "";
        // 224 to 239 in the first octet is multicast and 240 upwards is reserved, so this row and
        // the next cover both ranges.
        QTest::newRow("multicast") << "239.255.255.250" << "";
        QTest::newRow("reserved") << "240.0.0.1" << "";
        QTest::newRow("IPv6") << "::1" << "";
        QTest::newRow("IPv4-mapped IPv6") << "::ffff:10.0.0.1" << "";
        QTest::newRow("empty") << "" << "";
    }
    void canonicalAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, canonical);
        QCOMPARE(PadlensAddress::canonical(typed), canonical);
    }

    void addresses_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("expected");
        // The addresses are deliberately unsorted, 3, 1, 2, so a reader that sorted them would
        // fail.
        QTest::newRow("three in file order")
            << QByteArray("[FavoritePadlens]\nTotal=3\n[Padlens_1]\nIP=10.0.0.3\n[Padlens_2]\nIP=10.0.0.1\n[Padlens_3]\nIP=10.0.0.2\n")
            << QStringList{QStringLiteral("10.0.0.3"), QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")};
        // "Total" is an upper limit, not a promise: reading stops at the first absent section,
        // here the third, instead of looking up two billion.
        QTest::newRow("huge total, two present")
            << QByteArray("[FavoritePadlens]\nTotal=2000000000\n[Padlens_1]\nIP=10.0.0.1\n[Padlens_2]\nIP=10.0.0.2\n")
            << QStringList{QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")};
        // An unusable address is passed over without ending the list: entries 1, 2 and 4 drop out
        // and entry 3 is still reached. The quotes matter, since QSettings takes an unquoted
        // semicolon as the start of a comment and would leave a valid 10.0.0.9.
        QTest::newRow("not addresses are skipped")
            << QByteArray("[FavoritePadlens]\nTotal=4\n[Padlens_1]\nIP=camera.local\n[Padlens_2]\nIP=\"10.0.0.9;rm\"\n[Padlens_3]\nIP=10.0.0.4\n[Padlens_4]\nIP=224.0.0.1\n")
            << QStringList{QStringLiteral("10.0.0.4")};
        // The quotes keep the leading blank, which QSettings would otherwise trim before the
        // address is parsed.
        QTest::newRow("canonical form") << QByteArray("[FavoritePadlens]\nTotal=1\n[Padlens_1]\nIP=\" 010.0.0.5\"\n")
                                        << QStringList{QStringLiteral("10.0.0.5")};
        // A missing section differs from a bad address: entry 3 is within "Total" but stays unread
        // because entry 2 is absent.
        QTest::newRow("a gap ends the list") << QByteArray("[FavoritePadlens]\nTotal=3\n[Padlens_1]\nIP=10.0.0.1\n[Padlens_3]\nIP=10.0.0.3\n")
                                             << QStringList{QStringLiteral("10.0.0.1")};
        // The limit works downwards too: section 1 exists, yet a total of 0 hides it.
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
        // Entries are matched by their MAC: the fourth call shares the one ending in 02, so there
        // are still three entries, and index 1, which is section 2, takes both the new name and
        // the new address.
        const auto entries = file.entries();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(1).name, QStringLiteral("Lab 2"));
        QCOMPARE(entries.at(1).ip, QStringLiteral("192.168.1.99"));
        QCOMPARE(entries.at(1).mac, QStringLiteral("00:00:00:00:00:02"));
        // Reads the keys by name, past PadlensSettingFile, to pin the file's layout. The current
        // camera is the one recorded last, even when that was an update.
        QSettings raw(file.path(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Current_Padlens/IP")).toString(), QStringLiteral("192.168.1.99"));
        QCOMPARE(raw.value(QStringLiteral("FavoritePadlens/Total")).toInt(), 3);
        // Addresses compare in canonical form.
        QVERIFY(file.containsAddress(QStringLiteral("192.168.1.20")));
        QVERIFY(file.containsAddress(QStringLiteral("192.168.1.20 ")));
        QVERIFY(file.containsAddress(QStringLiteral("192.168.001.020")));
        // This is a leading part of all three stored addresses from .20 up, so a comparison by
        // prefix or substring would wrongly find it.
        QVERIFY(!file.containsAddress(QStringLiteral("192.168.1.2")));
        QVERIFY(!file.containsAddress(QString()));
    }

    void oneEntryPerCamera()
    {
        QTemporaryDir dir;
        PadlensSettingFile file(dir.filePath(QStringLiteral("PadlensSetting.ini")));
        QVERIFY(file.recordCamera(QStringLiteral("A"), QStringLiteral("10.0.0.1"), QStringLiteral("m")));
        // The result is true for an update as well as for an append. The name of the later call
        // wins.
        QVERIFY(file.recordCamera(QStringLiteral("A2"), QStringLiteral("10.0.0.1"), QStringLiteral("m")));
        QCOMPARE(file.entries().size(), 1);
        QCOMPARE(file.entries().first().name, QStringLiteral("A2"));
    }

    void handEditedFileIsReadAsFarAsItIsUsable()
    {
        QTemporaryDir dir;
        PadlensSettingFile file(write(dir, "[FavoritePadlens]\nTotal=99999999\n"
                                           "[Padlens_1]\nName=A\nIP=10.0.0.1\nPadlensMac=02:4B:00:00:00:01\n"
                                           "[Padlens_2]\nName=<b>B</b>\nIP=garbage\nPadlensMac=02:4B:00:00:00:02\n"
                                           "[Padlens_4]\nName=D\nIP=10.0.0.4\nPadlensMac=02:4B:00:00:00:04\n"));
        // Sections 1 and 2 count and the missing third ends the list. Entry 2 stays although its
        // IP is garbage: entries() keeps what favouriteAddresses() would skip.
        QCOMPARE(file.entries().size(), 2);
        // Recording appends right after what is readable and sets "Total" to
        // it, so the list stays without gaps.
        QVERIFY(file.recordCamera(QStringLiteral("C"), QStringLiteral("10.0.0.3"), QStringLiteral("02:4B:00:00:00:03")));
        const auto entries = file.entries();
        // The new camera fills number 3, which closes the gap before the old section 4. Had
        // "Total" stayed at 99999999, D would now be read as a fourth entry.
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(2).name, QStringLiteral("C"));
        // Markup in a name survives the rewrite unchanged, so code that shows names has to treat
        // them as plain text.
        QCOMPARE(entries.at(1).name, QStringLiteral("<b>B</b>"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPadlensSettingFile)
#include "tst_padlenssettingfile.moc"
