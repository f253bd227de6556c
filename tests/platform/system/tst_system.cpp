/*
 * Exercises the system layer against the real platform: locks between processes, program launches,
 * private folders, language files, loadable modules and free space. Much of it depends on
 * process-wide state, namely environment variables and lock files on disk, so tests that change a
 * variable put it back, and lock names differ from test to test. Failures are expected as return
 * values (a null handle, a negative number, an empty path or an error text), and the tests check
 * these as closely as the successes.
 */
#include "KiruInterProcessLock.h"
#include "KiruMacSystem.h"
#include "KiruSystem.h"
#include "SuiteModules.h"
#include "SuitePaths.h"

#include "RecordingLauncher.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

class TestSystem : public QObject
{
    Q_OBJECT

private slots:
    void lockIsExclusiveAndReleased()
    {
        OsalIpcHandle first = osalIpcLock(QStringLiteral("TestLock"));
        QVERIFY(first);
        // The lock also excludes a second taker within the same process, whichever of the two
        // interfaces it uses.
        QVERIFY(!osalIpcLock(QStringLiteral("TestLock")));
        KiruInterProcessLock other(QStringLiteral("TestLock"));
        QVERIFY(!other.lock());
        osalIpcUnlock(first);
        QVERIFY(other.lock());
        QVERIFY(other.lock()); // holding it already counts as held
        other.unlock();
        // Giving back a null handle is allowed, so callers need not check a failed lock first.
        osalIpcUnlock(nullptr);
    }

    void lockOfACrashedProcessIsTakenOver()
    {
        const pid_t child = ::fork();
        if (child == 0) {
            // Take the lock and die without giving it back.
            _exit(osalIpcLock(QStringLiteral("CrashLock")) ? 0 : 1);
        }
        // Waiting also removes the child from the process table; until then its process id would
        // still look alive and the lock held.
        int status = 0;
        ::waitpid(child, &status, 0);
        QCOMPARE(WEXITSTATUS(status), 0);
        // Makes sure that there really is a leftover file to take over.
        QVERIFY(QFileInfo::exists(SuitePaths::lockFilePath(QStringLiteral("CrashLock"))));
        OsalIpcHandle handle = osalIpcLock(QStringLiteral("CrashLock"));
        QVERIFY(handle);
        osalIpcUnlock(handle);
    }

    // Only a live holder means "another instance"; what a kill or a broken
    // folder leaves behind is taken over or reported as a failure.
    void lockCases_data()
    {
        QTest::addColumn<QByteArray>("content");   // of a lock file left behind; "-" none, "held" by us
        QTest::addColumn<bool>("old");              // left behind before the last second
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty file left by a kill") << QByteArray("") << true << "Empty" << int(OsalLockResult::Locked);
        QTest::newRow("garbled file") << QByteArray("\x01\x02 not a lock\n") << true << "Garbled"
                                      << int(OsalLockResult::Locked);
        // Another process may have created the file and not yet written its id into it, so a fresh
        // empty file counts as held, while the same file a minute old is taken over.
        QTest::newRow("empty file being written now") << QByteArray("") << false << "Fresh"
                                                      << int(OsalLockResult::HeldElsewhere);
        QTest::newRow("held by a live process") << QByteArray("held") << true << "Held"
                                                << int(OsalLockResult::HeldElsewhere);
        // The slashes put the lock file into folders that do not exist, so it cannot be created.
        // This must not be mistaken for another instance.
        QTest::newRow("folder that cannot exist") << QByteArray("-") << true << "no/such/folder"
                                                  << int(OsalLockResult::Failed);
    }
    void lockCases()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, old);
        QFETCH(QString, name);
        QFETCH(int, expected);
        const QString path = SuitePaths::lockFilePath(name);
        // Creating the object takes no lock; only the "held" row locks it, which makes this test
        // process the live holder.
        QLockFile holder(path);
        if (content == "held") {
            QVERIFY(holder.tryLock(0));
        } else if (content != "-") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            file.close();
            if (old) {
                // The file is opened a second time because setFileTime() needs an open file, and
                // the content must be written out before, or that write would set the time to now
                // again.
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
                file.close();
            }
        }
        // Starts as Locked so that the refused rows pass only if the call really writes its
        // result.
        OsalLockResult result = OsalLockResult::Locked;
        QString error;
        OsalIpcHandle handle = osalIpcLock(name, &result, &error);
        QCOMPARE(int(result), expected);
        QCOMPARE(handle != nullptr, expected == int(OsalLockResult::Locked));
        // An error text comes with Failed alone; a lock held elsewhere is a normal answer without
        // one.
        QCOMPARE(error.isEmpty(), expected != int(OsalLockResult::Failed));
        KiruInterProcessLock other(name);
        if (handle) {
            QVERIFY(!other.lock()); // and now it is really ours
            osalIpcUnlock(handle);
        }
        // The "Fresh" row's file has no owner that would remove it, so it is deleted here.
        QFile::remove(path);
    }

    void lockWithoutRuntimeFolderStaysPrivate()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const QString path = SuitePaths::lockFilePath(QStringLiteral("NoRuntime"));
        OsalIpcHandle handle = osalIpcLock(QStringLiteral("NoRuntime"));
        // Put back before the checks, because a failing check leaves the function at once.
        qputenv("XDG_RUNTIME_DIR", runtime);
        // Without a runtime folder the lock file goes into the user's private temporary folder,
        // not straight into the shared one.
        QCOMPARE(QFileInfo(path).absolutePath(), SuitePaths::privateTempFolder());
        QVERIFY(handle);
        osalIpcUnlock(handle);
    }

    void launchGoesThroughTheLauncherWithArguments()
    {
        // Nothing passes this object to osalLunchProgram(); it receives the calls for as long as
        // it exists.
        RecordingLauncher launcher;
        QCOMPARE(osalLunchProgram(QStringLiteral("/opt/x/freshet"), {QStringLiteral("KiruVision"), QStringLiteral("inStealth")}), 0);
        QCOMPARE(launcher.calls.size(), 1);
        QCOMPARE(launcher.calls.at(0).first, QStringLiteral("/opt/x/freshet"));
        QCOMPARE(launcher.calls.at(0).second, QStringList({QStringLiteral("KiruVision"), QStringLiteral("inStealth")}));
        // From here on the recorder reports failure, which has to come out as a negative number.
        launcher.succeed = false;
        QVERIFY(osalLunchProgram(QStringLiteral("freshet")) < 0);
    }

    void realLaunch()
    {
        QCOMPARE(osalLunchProgram(QStringLiteral("/bin/true")), 0);
        // A program that cannot be started must be noticed by the caller, not just by the launched
        // process.
        QVERIFY(osalLunchProgram(QStringLiteral("/nonexistent/program")) < 0);
    }

    void privateTempFolderIsPrivate()
    {
        const QString folder = SuitePaths::privateTempFolder();
        QVERIFY(!folder.isEmpty());
        // None of the three masked bits may be set: mode 0700 passes, while 0750 would leave
        // ReadGroup.
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    void plantedTempFolderIsRefused()
    {
        QTemporaryDir tmp;
        QTemporaryDir elsewhere;
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        // For user id 1000 the link is called kiru-1000. Its target is an ordinary folder of the
        // same user, so being a link is the reason for the refusal.
        QVERIFY(QFile::link(elsewhere.path(), tmp.path() + QStringLiteral("/kiru-%1").arg(::getuid())));
        QVERIFY(SuitePaths::privateTempFolder().isEmpty());
        qputenv("TMPDIR", oldTmp);
    }

    void languageCodesMustBePlain_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << QStringLiteral("en") << true;
        QTest::newRow("region") << QStringLiteral("zh_TW") << true;
        QTest::newRow("dash") << QStringLiteral("pt-BR") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("parent folder") << QStringLiteral("..") << false;
        // Used as a folder name, this code would lead out of the languages folder.
        QTest::newRow("slash") << QStringLiteral("en/../../etc") << false;
        QTest::newRow("blank") << QStringLiteral("e n") << false;
    }
    void languageCodesMustBePlain()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(SuitePaths::isValidLanguageCode(code), valid);
        // An invalid code gives no folder at all, so a caller that skips the validity check still
        // gets no path.
        QCOMPARE(SuitePaths::languageFolder(code).isEmpty(), !valid);
    }

    // A language pack installed for the user holds some programs' files; the
    // others still come from the installed translations.
    void languagePacksAreChosenFileByFile()
    {
        const QString pack = SuitePaths::userLanguagesFolder() + QStringLiteral("/ja_JP/");
        QVERIFY(QDir().mkpath(pack));
        QFile file(pack + QStringLiteral("VelorUpdater_ja_JP.qm"));
        // The file stays empty, as the choice depends on its presence and not on its content.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(SuitePaths::languageFile(QStringLiteral("ja_JP"), QStringLiteral("VelorUpdater_ja_JP.qm")),
                 file.fileName());
        // The pack folder exists but lacks this file, so the lookup falls back to the installed
        // folder for this one name.
        QCOMPARE(SuitePaths::languageFile(QStringLiteral("ja_JP"), QStringLiteral("Corvik2_ja_JP.qm")),
                 SuitePaths::languageFolder(QStringLiteral("ja_JP")) + QStringLiteral("Corvik2_ja_JP.qm"));
        QVERIFY(SuitePaths::languageFile(QStringLiteral(".."), QStringLiteral("x.qm")).isEmpty());
        // The file name is checked as well as the code, since either could climb out of the
        // folder.
        QVERIFY(SuitePaths::languageFile(QStringLiteral("ja_JP"), QStringLiteral("../x.qm")).isEmpty());
        QVERIFY(QDir(pack).removeRecursively());
    }

    // A module of the build is found by its path (this test has no run path
    // to the build's lib/kiru) and its entry resolved; a missing module or
    // entry answers what is missing.
    void modulesLoadOrSayWhatIsMissing_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QString>("error");
        QTest::newRow("present") << QByteArray("media") << QByteArray("kiru_media_operations") << QString();
        QTest::newRow("again, loaded once") << QByteArray("media") << QByteArray("kiru_media_operations") << QString();
        QTest::newRow("no such entry") << QByteArray("media") << QByteArray("kiru_media_nothing")
                                       << QStringLiteral("the module libkiru_media.so has no kiru_media_nothing");
        // The expected text stops before the list of folders, which differs between machines.
        QTest::newRow("no such module") << QByteArray("absent") << QByteArray("kiru_absent_operations")
                                        << QStringLiteral("the module libkiru_absent.so is missing (looked in ");
    }
    void modulesLoadOrSayWhatIsMissing()
    {
        QFETCH(QByteArray, module);
        QFETCH(QByteArray, symbol);
        QFETCH(QString, error);
        const SuiteModules::Entry entry = SuiteModules::resolve(module.constData(), symbol.constData());
        QCOMPARE(entry.function != nullptr, error.isEmpty());
        // An empty expected text matches any message, so in the successful rows the comparison of
        // the function above does the work.
        QVERIFY2(entry.error.startsWith(error), qPrintable(entry.error));
    }

    // SUITE_MODULE_DIR names a folder looked in first; a module there that
    // cannot be loaded says so with its path.
    void moduleFolderOfTheEnvironmentComesFirst()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const SuiteModules::Entry media = SuiteModules::resolve("media", "kiru_media_operations");
        QVERIFY2(media.function, qPrintable(media.error));
        Dl_info info {};
        // dladdr() finds the library file that a function was loaded from, which gives a working
        // module to copy without knowing the build folder.
        QVERIFY(::dladdr(media.function, &info) && info.dli_fname);
        QVERIFY2(QFileInfo(QFile::decodeName(info.dli_fname)).isAbsolute(), info.dli_fname);
        QVERIFY(QFile::copy(QFile::decodeName(info.dli_fname), folder.filePath(QStringLiteral("libkiru_probe.so"))));
        QFile broken(folder.filePath(QStringLiteral("libkiru_broken.so")));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a library") > 0);
        broken.close();

        qputenv("SUITE_MODULE_DIR", QFile::encodeName(folder.path()));
        // The copy has another module name but the same entry. Loaded from a different file, it
        // gets its own place in memory, so an address unlike media's proves that the folder's copy
        // was used.
        const SuiteModules::Entry probe = SuiteModules::resolve("probe", "kiru_media_operations");
        const SuiteModules::Entry bad = SuiteModules::resolve("broken", "kiru_broken_operations");
        qunsetenv("SUITE_MODULE_DIR");
        QVERIFY2(probe.function, qPrintable(probe.error));
        QVERIFY(probe.function != media.function);
        // The broken file holds plain text, which the loader rejects. The message must name the
        // full path, unlike the one for a module that was not found.
        QVERIFY2(bad.error.startsWith(QStringLiteral("the module %1 cannot be loaded: ")
                                          .arg(folder.filePath(QStringLiteral("libkiru_broken.so")))),
                 qPrintable(bad.error));
    }

    void freeSpaceOfAMissingFolderIsItsParents()
    {
        QTemporaryDir dir;
        const qint64 free = KiruSystem::freeSpace(dir.path());
        QVERIFY(free > 0);
        // None of these three levels exists, so the answer has to come from the nearest folder
        // above that does. It is not compared with the first value, as free space can change
        // between two calls.
        QVERIFY(KiruSystem::freeSpace(dir.path() + QStringLiteral("/not/yet/there")) > 0);
        // An empty path has no parent to ask, and -1 cannot be confused with a full disk.
        QCOMPARE(KiruSystem::freeSpace(QString()), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(TestSystem)
#include "tst_system.moc"
