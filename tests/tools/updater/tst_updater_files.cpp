// The updater's files: description-file reading and the version rule, the
// signatures, the working folder and the once-a-day rule, language packs and
// the suite install (atomic switch, refusal of tampered archives, a failure
// at every step).
#include "DescriptionFile.h"
#include "LanguagePackInstall.h"
#include "SuiteInstall.h"
#include "UpdateTrust.h"
#include "UpdaterFixture.h"
#include "WorkFolder.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QTest>

#include <csignal>
#include <unistd.h>

using ZipEntries = QList<QPair<QString, QByteArray>>;

// Runs the updater's file classes against small files, archives and install trees that the tests
// build themselves. Data rows feed the plain rules (versions, description values, the daily
// check), while the install tests build a signed archive, install it and then look at what is on
// disk. Hostile or broken input has to come back as a refusal with the earlier state intact, so
// those tests check the result as well as what is left behind. The suite tests also use hooks that
// SuiteInstall calls at its steps and syncs, either to make one fail or to record their order. One
// test kills a helper process during installs and inspects the tree it leaves.
class TestUpdaterFiles : public QObject
{
    Q_OBJECT

private:
    static void write(const QString& path, const QByteArray& data)
    {
        // The parent folders are made first because QFile::open does not create them; callers can
        // pass a nested path such as "languages/de/old.qm" straight away.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }

private slots:
    // "older" is true when the built-in version is older than the remote one, that is, when an
    // update would be offered.
    void versionRule_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("older");
        // The built-in version is the suite's own, 2.5.2039.41.
        QTest::newRow("equal") << "2.5.2039.41" << false;
        QTest::newRow("next build") << "2.5.2039.42" << true;
        // The first differing field decides: 2040 is above 2039, so the absent fourth field does
        // not matter.
        QTest::newRow("three fields, newer") << "2.5.2040" << true;
        QTest::newRow("one field") << "3" << true;
        // The first three fields are equal here, so the absent fourth field must not count as more
        // than 41.
        QTest::newRow("three fields, older") << "2.5.2039" << false;
        // As text "10" sorts before "2"; compared as numbers 10 is above 2, so this is an update.
        QTest::newRow("numbers, not text") << "10.0.0.0" << true;
        QTest::newRow("fifth field ignored") << "2.5.2039.41.9" << false;
        QTest::newRow("no file") << "EOF" << false;
        // A field that cannot be read as a number means no update, even though 2040 further on is
        // larger than 2039.
        QTest::newRow("field not a number") << "2.x.2040.0" << false;
        // The major number settles it: 1 is below 2, however large the later fields are.
        QTest::newRow("older major") << "1.99.9999.99" << false;
    }
    void versionRule()
    {
        QFETCH(QString, remote);
        QFETCH(bool, older);
        QCOMPARE(DescriptionFile::isOlderVersion(QStringLiteral(SUITE_VERSION_STRING), remote), older);
    }

    // The value is the text between the quotes on the first line that matches the key. "EOF" is
    // the answer for a key that is not found, for a line without a closing quote and for a file
    // that is not there.
    void valueReader_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QByteArray langs = "AvailableLangs = \"de fr\"\r\nde = \"Deutsch\"\nde_FileSize = \"12 KB\"\n";
        QTest::newRow("first line with the key, CRLF") << langs << "AvailableLangs" << "de fr";
        // The first line also holds "de", but inside its quoted value, and that must not count as
        // a match. The "de" line comes before "de_FileSize", so the name is found first.
        QTest::newRow("code before its size") << langs << "de" << "Deutsch";
        QTest::newRow("size line") << langs << "de_FileSize" << "12 KB";
        // The key matches as the beginning of a longer one, so "de" stops at "de_FileSize" when
        // that line comes first. The order of lines in a description file therefore matters: a
        // language's name has to precede its size.
        QTest::newRow("size before the name wins")
            << QByteArray("de_FileSize = \"12 KB\"\nde = \"Deutsch\"\n") << "de" << "12 KB";
        QTest::newRow("case-sensitive") << langs << "availablelangs" << "EOF";
        // An empty pair of quotes is a found, empty value and differs from "EOF"; neither the
        // missing equals sign nor the text after the quotes changes that.
        QTest::newRow("empty value, text after") << QByteArray("ReleaseDate \"\" later\n") << "ReleaseDate" << "";
        QTest::newRow("one quote") << QByteArray("MacVersion = \"2.5\n") << "MacVersion" << "EOF";
        QTest::newRow("blanks kept") << QByteArray("MacFileSize=\" 12 MB \"\n") << "MacFileSize" << " 12 MB ";
    }
    void valueReader()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        write(dir.filePath("f"), text);
        QCOMPARE(DescriptionFile::value(dir.filePath("f"), key), value);
        QCOMPARE(DescriptionFile::value(dir.filePath("missing"), key), QStringLiteral("EOF"));
    }

    // Starts from one valid triple of key, message and signature and then spoils one part at a
    // time, so that each refusal can be put down to that part.
    void signatures()
    {
        const auto key = UpdateSigning::generateKey();
        const auto other = UpdateSigning::generateKey();
        const QByteArray message = "MacVersion = \"2.5.2039.42\"\n";
        const QByteArray signature = UpdateSigning::sign(key.privateKey, message);
        QVERIFY(UpdateTrust::verify(key.publicKey, message, signature));
        QVERIFY(!UpdateTrust::verify(key.publicKey, message + " ", signature));
        QVERIFY(!UpdateTrust::verify(other.publicKey, message, signature));
        QVERIFY(!UpdateTrust::verify(key.publicKey, message, "not base64 !!"));
        QVERIFY(!UpdateTrust::verify(key.publicKey, message, signature.left(40)));
        // An empty key has to be refused, because publicKeyFromText returns an empty array for
        // text it cannot use. A badly configured key then fails verification and does not switch
        // it off.
        QVERIFY(!UpdateTrust::verify(QByteArray(), message, signature));
        QCOMPARE(UpdateTrust::publicKeyFromText(key.publicText()), key.publicKey);
        QVERIFY(UpdateTrust::publicKeyFromText(QStringLiteral("AAAA")).isEmpty());
        // A missing ".sig" file is no signature.
        QTemporaryDir dir;
        write(dir.filePath("update.cfg"), message);
        QVERIFY(!UpdateTrust::verifyFile(key.publicKey, dir.filePath("update.cfg"), 1024));
        write(dir.filePath("update.cfg.sig"), signature);
        QVERIFY(UpdateTrust::verifyFile(key.publicKey, dir.filePath("update.cfg"), 1024));
        // The message is 27 bytes long, so it passes the limit of 1024 and fails the limit of 10
        // although its signature is still valid.
        QVERIFY(!UpdateTrust::verifyFile(key.publicKey, dir.filePath("update.cfg"), 10)); // larger than allowed
    }

    // The second argument of deleteDir decides about the top folder: 1 empties it and leaves it in
    // place, 0 removes it as well.
    void deleteDirNeverFollowsLinks()
    {
        QTemporaryDir dir;
        const QString work = dir.filePath("VelorUpdater");
        write(work + "/a/b/c.txt", "c");
        write(work + "/.hidden", "h");
        write(dir.filePath("outside/keep.txt"), "keep");
        // Both kinds of link are planted, to a folder and to a file. A recursive delete that took
        // the folder link for a real folder would go on into "outside" and erase keep.txt.
        QVERIFY(QFile::link(dir.filePath("outside"), work + "/a/link"));
        QVERIFY(QFile::link(dir.filePath("outside/keep.txt"), work + "/filelink"));
        QVERIFY(WorkFolder::deleteDir(work, 1));
        QVERIFY(QFileInfo(work).isDir());
        // Hidden and System are needed in the filter: without them a remaining ".hidden" or a
        // dangling link would not be listed and the folder would look empty.
        QVERIFY(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(QFile::exists(dir.filePath("outside/keep.txt")));
        // A link in place of the folder itself is removed, not followed.
        QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("planted")));
        QVERIFY(WorkFolder::deleteDir(dir.filePath("planted"), 0));
        QVERIFY(QFile::exists(dir.filePath("outside/keep.txt")));
        // A folder that does not exist counts as deleted, so callers need not check for it first.
        QVERIFY(WorkFolder::deleteDir(dir.filePath("never-there"), 0));
    }

    // The rule compares calendar dates, not elapsed hours. Two minutes across midnight make a
    // check due, while almost 24 hours within one day do not.
    void oncePerDay_data()
    {
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("due");
        const QDate today(2026, 12, 18);
        QTest::newRow("23:59 yesterday to 00:01") << QDateTime(today.addDays(-1), QTime(23, 59)) << QDateTime(today, QTime(0, 1)) << true;
        QTest::newRow("earlier today") << QDateTime(today, QTime(0, 1)) << QDateTime(today, QTime(23, 59)) << false;
        // A marker dated two days ahead, as after a clock change, does not make the check due.
        QTest::newRow("marker in the future") << QDateTime(today.addDays(2), QTime(8, 0)) << QDateTime(today, QTime(9, 0)) << false;
    }
    void oncePerDay()
    {
        QFETCH(QDateTime, last);
        QFETCH(QDateTime, now);
        QFETCH(bool, due);
        QCOMPARE(WorkFolder::stealthDue(last, now), due);
    }

    void markerTime()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath("velorupdaterlastrun.txt");
        const QDateTime now = QDateTime::currentDateTime();
        // No marker: the last run counts as a day ago, so the check is due.
        QVERIFY(WorkFolder::stealthDue(WorkFolder::lastRun(marker, now), now));
        WorkFolder::touchMarker(marker);
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("a"));
        // The time is read again here because the marker was written after "now" was taken.
        QVERIFY(!WorkFolder::stealthDue(WorkFolder::lastRun(marker, QDateTime::currentDateTime()),
                                        QDateTime::currentDateTime()));
    }

    // Installs two packs in one call. The names given to writeLanguagePack are relative to the
    // language's folder, so "sub/more.qm" of "fr" ends up as languages/fr/sub/more.qm.
    void languagePacks()
    {
        QTemporaryDir dir;
        const QString langs = dir.filePath("languages");
        write(langs + "/de/old.qm", "old");
        const QString de = dir.filePath("de.kilang");
        const QString fr = dir.filePath("fr.kilang");
        QVERIFY(UpdateSigning::writeLanguagePack(de, "de", {{"VelorUpdater_de.qm", "neu"}}));
        QVERIFY(UpdateSigning::writeLanguagePack(fr, "fr", {{"VelorUpdater_fr.qm", "fr"}, {"sub/more.qm", "m"}}));
        const QStringList installed = LanguagePackInstall::install({{"de", de}, {"fr", fr}}, langs);
        QCOMPARE(installed, QStringList({"de", "fr"}));
        QVERIFY(QFile::exists(langs + "/de/VelorUpdater_de.qm"));
        QVERIFY(!QFile::exists(langs + "/de/old.qm")); // the pack replaces the earlier folder
        QVERIFY(QFile::exists(langs + "/fr/sub/more.qm"));
        // The listing includes hidden entries, so a temporary folder left beside the two languages
        // would fail the comparison.
        QCOMPARE(QDir(langs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"de", "fr"}));
    }

    // Rows of raw zip entries for a pack that is offered as "de". What is acceptable has to lie
    // below "de/", and one bad entry refuses the whole pack.
    void hostilePacks_data()
    {
        QTest::addColumn<ZipEntries>("entries");
        using E = ZipEntries;
        // The first entry is fine by itself; the second would let a German pack overwrite French
        // files.
        QTest::newRow("entry outside the code") << E{{"de/a.qm", "a"}, {"fr/b.qm", "b"}};
        // Unpacked below languages/, this name would resolve to escape.qm in the folder above,
        // which is where the test looks for it afterwards.
        QTest::newRow("parent component") << E{{"de/../../escape.qm", "x"}};
        QTest::newRow("absolute name") << E{{"/tmp/escape.qm", "x"}};
        QTest::newRow("backslash") << E{{"de\\..\\escape.qm", "x"}};
        // Comparing just the first two letters would accept this name; the slash after the code
        // has to be part of the check.
        QTest::newRow("code prefix only") << E{{"deX/a.qm", "x"}};
        QTest::newRow("no folder of the code") << E{};
        // One entry that unpacks to 8 << 20 = 8388608 zero bytes.
        QTest::newRow("zip bomb") << E{{"de/bomb.qm", QByteArray(8 << 20, '\0')}};
    }
    void hostilePacks()
    {
        QFETCH(ZipEntries, entries);
        QTemporaryDir dir;
        const QString langs = dir.filePath("languages");
        write(langs + "/de/old.qm", "old");
        const QString pack = dir.filePath("de.kilang");
        // writeZip stores the names as given, which writeLanguagePack cannot be used for, since it
        // is handed a language code and names inside that folder.
        QVERIFY(UpdateSigning::writeZip(pack, entries));
        QString problem;
        QVERIFY(LanguagePackInstall::install({{"de", pack}}, langs, &problem).isEmpty());
        QVERIFY(!problem.isEmpty());
        // The earlier pack must survive, so a pack has to be checked before the old folder is
        // touched.
        QVERIFY(QFile::exists(langs + "/de/old.qm"));
        QCOMPARE(QDir(langs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"de"}));
        QVERIFY(!QFile::exists(dir.filePath("escape.qm")));
    }

    // Versions live side by side in versions/ and "current" leads to the live one. An install adds
    // a folder, moves "current" and keeps the version it replaced.
    void suiteInstallSwitchesAndKeepsThePrevious()
    {
        UpdaterFixture f;
        QVERIFY(f.makeTree());
        SuiteInstall install(f.root());
        QString problem;
        QVERIFY2(install.install(f.archive("a.zip"), f.newer, f.installed, f.key.publicKey, &problem),
                 qPrintable(problem));
        QCOMPARE(install.currentVersion(), f.newer);
        QCOMPARE(f.currentFile("VERSION"), f.newer);
        // The program has to remain executable after its trip through the zip archive, otherwise
        // the new suite could not be started.
        QVERIFY(QFileInfo(f.root() + "/current/bin/freshet").isExecutable());
        QVERIFY(QFileInfo(f.root() + "/versions/" + f.installed + "/VERSION").isFile());
        QVERIFY(f.leftovers().isEmpty());
        // The next install keeps only the one before it.
        const QString third = QStringLiteral("2.5.2039.43");
        QVERIFY(install.install(f.archive("b.zip", third), third, f.newer, f.key.publicKey, &problem));
        // The second install keeps the version it replaced and the new one; f.installed, which the
        // first install had kept, is gone. entryList sorts by name, which gives the order compared
        // here.
        QCOMPARE(QDir(f.root() + "/versions").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({f.newer, third}));
    }

    // Each kind damages one aspect of an otherwise good install, so the checks of SuiteInstall are
    // tried one by one.
    void refusedArchives_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("unlisted file") << "unlisted";
        QTest::newRow("file changed after signing") << "changed";
        QTest::newRow("manifest signed by another key") << "otherKey";
        QTest::newRow("older version") << "older";
        QTest::newRow("not the offered version") << "notOffered";
        QTest::newRow("not a zip archive") << "garbage";
        QTest::newRow("entry outside the tree") << "traversal";
    }
    void refusedArchives()
    {
        QFETCH(QString, kind);
        UpdaterFixture f;
        QVERIFY(f.makeTree());
        QString archive;
        QString offered = f.newer;
        QByteArray key = f.key.publicKey;
        if (kind == "unlisted") {
            archive = f.archive("x.zip", {}, {{"bin/extra", "run me"}});
        } else if (kind == "changed") {
            // The manifest lists the real tree; the archive carries another file content.
            UpdateSigning::Tree tree = UpdaterFixture::tree(f.newer);
            // The manifest is made before the file is altered and is signed with the right key
            // below. Its signature is therefore valid, and the refusal has to come from comparing
            // the file with its manifest entry.
            const QByteArray manifest = UpdateSigning::manifestOf(f.newer, tree);
            tree[QStringLiteral("bin/freshet")].data = "#!evil\n";
            QList<QPair<QString, QByteArray>> entries{{"kiru-manifest.txt", manifest},
                                                      {"kiru-manifest.txt.sig", UpdateSigning::sign(f.key.privateKey, manifest)}};
            for (auto it = tree.constBegin(); it != tree.constEnd(); ++it)
                entries.append({it.key(), it->data});
            archive = f.path("x.zip");
            QVERIFY(UpdateSigning::writeZip(archive, entries));
        } else if (kind == "otherKey") {
            archive = f.archive("x.zip");
            // The archive stays intact; install is given a public key that does not belong to its
            // signature.
            key = UpdateSigning::generateKey().publicKey;
        } else if (kind == "older") {
            // Offer and archive agree on 2.5.2039.40, so the refusal has to come from comparing it
            // with the installed version.
            offered = QStringLiteral("2.5.2039.40");
            archive = f.archive("x.zip", offered);
        } else if (kind == "notOffered") {
            // The archive is properly signed but holds another version than the one offered.
            // Without this check a genuine archive could be served in place of a different one.
            archive = f.archive("x.zip", QStringLiteral("2.5.2039.50"));
        } else if (kind == "garbage") {
            archive = f.path("x.zip");
            write(archive, "PK not really");
        } else if (kind == "traversal") {
            archive = f.archive("x.zip", {}, {{"../outside.txt", "x"}});
        }
        SuiteInstall install(f.root());
        QString problem;
        QVERIFY(!install.install(archive, offered, f.installed, key, &problem));
        QVERIFY(!problem.isEmpty());
        // currentVersion and the VERSION file read through "current" are both checked, so the link
        // and the tree it leads to have to agree.
        QCOMPARE(install.currentVersion(), f.installed);
        QCOMPARE(f.currentFile("VERSION"), f.installed);
        QVERIFY(f.leftovers().isEmpty());
        QCOMPARE(QDir(f.root() + "/versions").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({f.installed}));
        QVERIFY(!QFile::exists(f.path("outside.txt")));
    }

    // A path the sync hook saw, relative to the install tree, with the
    // staging folder's random name as "new".
    static QString syncedName(const UpdaterFixture& f, const QString& path)
    {
        // For the install root itself the relative path is ".", which is the name the rows and the
        // order test use for the link's folder.
        const QString name = QDir(f.root()).relativeFilePath(path);
        if (!name.startsWith(QStringLiteral(".staging-")))
            return name;
        // ".staging-ab12/bin/freshet" becomes "new/bin/freshet"; the staging folder itself has no
        // slash and becomes plain "new".
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        return QStringLiteral("new") + (slash < 0 ? QString() : name.mid(slash));
    }

    // A row makes either a step or a sync fail. Step -1 equals no step, and an empty failedSync
    // equals no synced name, so the other hook stays inactive.
    void failureAtEachStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("failedSync");
        QTest::newRow("unpack") << int(SuiteInstall::Step::Unpack) << QString();
        QTest::newRow("manifest") << int(SuiteInstall::Step::Manifest) << QString();
        QTest::newRow("place") << int(SuiteInstall::Step::Place) << QString();
        QTest::newRow("switch") << int(SuiteInstall::Step::Switch) << QString();
        // This step and the sync of "." come after the switch, so "current" already leads to the
        // new tree and has to be turned back.
        QTest::newRow("check of the live tree") << int(SuiteInstall::Step::Verify) << QString();
        QTest::newRow("sync of a new file") << -1 << "new/bin/freshet";
        QTest::newRow("sync of a new folder") << -1 << "new/share/kiru";
        QTest::newRow("sync of versions/ after placing") << -1 << "versions";
        QTest::newRow("sync of the link's folder") << -1 << ".";
    }
    void failureAtEachStep()
    {
        QFETCH(int, step);
        QFETCH(QString, failedSync);
        UpdaterFixture f;
        QVERIFY(f.makeTree());
        SuiteInstall install(f.root());
        // A hook that returns true makes install treat that step, or that sync, as failed.
        install.setFailureHook([step](SuiteInstall::Step at) { return int(at) == step; });
        install.setSyncHook([&](const QString& path) { return syncedName(f, path) == failedSync; });
        QVERIFY(!install.install(f.archive("a.zip"), f.newer, f.installed, f.key.publicKey));
        QCOMPARE(install.currentVersion(), f.installed);
        QCOMPARE(f.currentFile("VERSION"), f.installed);
        QVERIFY(f.leftovers().isEmpty());
        // The new version's folder has to go too, even when the fault came after it was placed;
        // otherwise a half-finished install would remain beside the good one.
        QVERIFY(!QFileInfo::exists(f.root() + "/versions/" + f.newer));
        // The same archive installs once the fault is gone.
        install.setFailureHook({});
        install.setSyncHook({});
        QVERIFY(install.install(f.archive("a.zip"), f.newer, f.installed, f.key.publicKey));
        QCOMPARE(f.currentFile("VERSION"), f.newer);
    }

    // Against a power cut: the whole new tree is on disk before it is placed,
    // versions/ before the switch, and the link's folder after it.
    void installSyncsTheTreeBeforeTheSwitchAndTheLinkAfter()
    {
        UpdaterFixture f;
        QVERIFY(f.makeTree());
        SuiteInstall install(f.root());
        QStringList events;
        // Both hooks write into one list and return false, so they watch the install without
        // disturbing it. The list then shows how steps and syncs interleave.
        install.setFailureHook([&](SuiteInstall::Step at) {
            if (at == SuiteInstall::Step::Place || at == SuiteInstall::Step::Switch)
                events << (at == SuiteInstall::Step::Place ? QStringLiteral("<place>") : QStringLiteral("<switch>"));
            return false;
        });
        install.setSyncHook([&](const QString& path) {
            events << syncedName(f, path);
            return false;
        });
        QVERIFY(install.install(f.archive("a.zip"), f.newer, f.installed, f.key.publicKey));

        // The expected syncs: the manifest, its signature, the folders of the tree and, added
        // below, its files.
        QStringList newTree{"new/kiru-manifest.txt", "new/kiru-manifest.txt.sig", "new", "new/bin", "new/share",
                            "new/share/kiru"};
        for (const QString& file : UpdaterFixture::tree(f.newer).keys())
            newTree << QStringLiteral("new/") + file;
        const qsizetype place = events.indexOf(QStringLiteral("<place>"));
        const qsizetype switched = events.indexOf(QStringLiteral("<switch>"));
        // Takes what lies between "<place>" and "versions". With these at positions 0 and 9 that
        // is mid(1, 8), the eight events between them.
        QStringList beforePlacing = events.mid(place + 1, events.indexOf(QStringLiteral("versions")) - place - 1);
        QVERIFY2(beforePlacing.size() == newTree.size(), qPrintable(events.join(", ")));
        // The order among the files is left open, so sorted lists are compared. "events" itself
        // stays unsorted for the order checks that follow.
        std::sort(beforePlacing.begin(), beforePlacing.end());
        std::sort(newTree.begin(), newTree.end());
        QCOMPARE(beforePlacing, newTree);
        // Folders after what they hold.
        QVERIFY(events.indexOf("new/share/kiru") > events.indexOf("new/share/kiru/data-0.txt"));
        QVERIFY(events.indexOf("new") > events.indexOf("new/share"));
        // The list has to end with exactly these three, so a further sync after the link's folder
        // would fail too.
        QCOMPARE(events.mid(switched - 1), (QStringList{"versions", "<switch>", "."}));
    }

    // SIGKILL at random points of 20 installs: "current" names the old or the
    // new tree, and that tree is complete.
    void killedInstallsLeaveACompleteTree()
    {
        UpdaterFixture f;
        UpdateSigning::Tree big = UpdaterFixture::tree(f.newer, 300);
        // Larger files make the install last longer and give the kill more points to land on.
        for (auto it = big.begin(); it != big.end(); ++it)
            it->data = it->data.repeated(20);
        const QString archive = f.path("big.zip");
        QVERIFY(UpdateSigning::writeSuiteArchive(archive, f.newer, big, f.key.privateKey));
        SuiteInstall::Manifest oldManifest;
        SuiteInstall::Manifest newManifest;
        // Both manifests are computed from the trees in memory, so the later comparison does not
        // depend on what the killed install wrote.
        QVERIFY(SuiteInstall::parseManifest(UpdateSigning::manifestOf(f.installed, UpdaterFixture::tree(f.installed)), oldManifest));
        QVERIFY(SuiteInstall::parseManifest(UpdateSigning::manifestOf(f.newer, big), newManifest));
        const QStringList arguments{f.root(), archive, f.newer, f.installed, f.key.publicText()};

        // Each run needs the old version as its starting point, whatever the run before left in
        // the root.
        auto reset = [&] {
            WorkFolder::deleteDir(f.root(), 0);
            return f.makeTree();
        };
        // One whole run tells how long an install takes.
        auto startInstall = [&](QProcess& helper) {
            helper.start(QStringLiteral(INSTALL_HELPER), arguments);
            // Waits for the helper's first output, so its start-up time counts neither in the
            // measured run nor in the delay before the kill.
            return helper.waitForStarted() && helper.waitForReadyRead(10000);
        };
        QVERIFY(reset());
        QElapsedTimer clock;
        {
            QProcess helper;
            QVERIFY(startInstall(helper));
            clock.start();
            QVERIFY(helper.waitForFinished());
            QCOMPARE(helper.exitCode(), 0);
        }
        // At least 5 ms, so that a very quick install still leaves a range to choose from. With 40
        // ms measured, the kill comes after 0 to 41 ms, which can also be after the end.
        const qint64 whole = std::max<qint64>(clock.elapsed(), 5);

        int oldSeen = 0;
        int newSeen = 0;
        for (int run = 0; run < 20; ++run) {
            QVERIFY(reset());
            QProcess helper;
            QVERIFY(startInstall(helper));
            QThread::msleep(ulong(QRandomGenerator::global()->bounded(whole + 2)));
            ::kill(pid_t(helper.processId()), SIGKILL);
            // The process has to be gone before the tree is read, or it could still be changing
            // it.
            QVERIFY(helper.waitForFinished());
            const QString version = SuiteInstall(f.root()).currentVersion();
            QVERIFY2(version == f.installed || version == f.newer, qPrintable(version));
            const bool isNew = version == f.newer;
            (isNew ? newSeen : oldSeen)++;
            // The tree is checked before removeLeftovers runs, so it has to be complete as the
            // kill left it, without any repair.
            QVERIFY(SuiteInstall::treeMatches(f.root() + "/current", isNew ? newManifest : oldManifest, true));
            SuiteInstall(f.root()).removeLeftovers();
            QVERIFY(f.leftovers().isEmpty());
        }
        // The split is reported and not checked, because it depends on timing; a run that sees
        // just one of the two trees is valid.
        qInfo("killed installs: %d left the old tree, %d the new one", oldSeen, newSeen);
    }

    void leftoversOfAKilledRunAreRemoved()
    {
        UpdaterFixture f;
        QVERIFY(f.makeTree());
        write(f.root() + "/.staging-abc123/bin/half", "half");
        // The link's target does not exist, so a cleanup that asks whether the target exists would
        // overlook it; the link itself has to be found and removed.
        QVERIFY(QFile::link("versions/none", f.root() + "/.current-new"));
        SuiteInstall(f.root()).removeLeftovers();
        QVERIFY(f.leftovers().isEmpty());
        QCOMPARE(SuiteInstall(f.root()).currentVersion(), f.installed);
    }
};

QTEST_GUILESS_MAIN(TestUpdaterFiles)
#include "tst_updater_files.moc"
