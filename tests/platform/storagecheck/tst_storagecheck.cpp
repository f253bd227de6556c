/*
 * Checks folder access and free space against real temporary folders, where 0 means usable and 1
 * refused. Tests acquire a checker, ask it, compare the return value and in places the result
 * written through the pointer, then release it. The last test swaps in its own checker and takes
 * it out again.
 */
#include "VelorCheck4ProjectIntf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestStorageCheck : public QObject
{
    Q_OBJECT

private slots:
    void folderAccess_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("expected");
        QTest::newRow("existing folder") << QStringLiteral("") << 0;
        QTest::newRow("missing folder is made") << QStringLiteral("new/deeper") << 0;
        QTest::newRow("folder with a dot") << QStringLiteral("my.pictures") << 0;
        QTest::newRow("a file is not a folder") << QStringLiteral("plain.txt") << 1;
        QTest::newRow("below a file") << QStringLiteral("plain.txt/sub") << 1;
    }
    void folderAccess()
    {
        QFETCH(QString, relative);
        QFETCH(int, expected);
        QTemporaryDir dir;
        // This file exists in all rows, so two of them can aim at it or at a path below it.
        QFile plain(dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        VelorCheck4ProjectIntf* checker = acquireVelorCheck4ProjectImpl();
        // A value that is no valid answer, so the comparison below fails if the checker leaves the
        // result unwritten.
        int result = -5;
        const QString folder = relative.isEmpty() ? dir.path() : dir.filePath(relative);
        QCOMPARE(checker->checkFolderAccess(folder, true, &result), expected);
        QCOMPARE(result, expected);
        if (expected == 0)
            QVERIFY(QDir(folder).exists());
        // The probe leaves nothing behind.
        QCOMPARE(QDir(dir.path()).entryList(QStringList{QStringLiteral(".kiru-write-probe*")}, QDir::Files | QDir::Hidden).size(), 0);
        checker->release();
    }

    void emptyFolderIsRefused()
    {
        VelorCheck4ProjectIntf* checker = acquireVelorCheck4ProjectImpl();
        // The result pointer may be null; the answer then comes from the return value alone.
        QCOMPARE(checker->checkFolderAccess(QString(), true, nullptr), 1);
        checker->release();
    }

    void freeSpace()
    {
        QTemporaryDir dir;
        VelorCheck4ProjectIntf* checker = acquireVelorCheck4ProjectImpl();
        int result = 0;
        QCOMPARE(checker->checkFreeSpace(dir.path(), 2048000, &result, true), 0);
        // No volume has this much room, so the refusal does not depend on the machine.
        QCOMPARE(checker->checkFreeSpace(dir.path(), std::numeric_limits<qint64>::max(), &result, false), 1);
        QCOMPARE(result, 1);
        checker->release();
    }

    void overrideAnswersForTests()
    {
        struct Refuser : VelorCheck4ProjectIntf {
            // The object lives on the stack, so release() has nothing to free.
            void release() override {}
            int checkFolderAccess(const QString&, bool, int*) override { return 1; }
            int checkFreeSpace(const QString&, qint64, int*, bool) override { return 1; }
        } refuser;
        setVelorCheck4ProjectOverride(&refuser);
        QCOMPARE(acquireVelorCheck4ProjectImpl(), static_cast<VelorCheck4ProjectIntf*>(&refuser));
        // Cleared before the local object goes out of scope, as later callers would otherwise be
        // handed a pointer to it.
        setVelorCheck4ProjectOverride(nullptr);
        QVERIFY(acquireVelorCheck4ProjectImpl() != static_cast<VelorCheck4ProjectIntf*>(&refuser));
    }
};

QTEST_GUILESS_MAIN(TestStorageCheck)
#include "tst_storagecheck.moc"
