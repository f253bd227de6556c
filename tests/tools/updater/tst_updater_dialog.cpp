// Freshet's window against a signed site on the local stand-in: the list for
// a newer suite, language packs when the suite is current, nothing new, and
// the error page (or, in a quiet run, a close that never shows the window)
// for every kind of bad site or transfer.
#include "RecordingPrompt.h"
#include "SuiteInstall.h"
#include "UpdateDialog.h"
#include "UpdateSiteStandIn.h"
#include "UpdaterFixture.h"
#include "VelorDataManager.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Each test builds its own World, adjusts it, creates an UpdateDialog on its settings and then
// waits for a page or the closing signal. The dialog is driven through its widgets, found by
// object name, and judged by its page, its files on disk and the requests the site saw.
class TestUpdaterDialog : public QObject
{
    Q_OBJECT

    // The version of the packs World offers: newer than the suite's own.
    static inline const QString NewerPacks = QStringLiteral("2.5.2040.1");

    // One update site with the settings that point a dialog at it. The order matters: change offer
    // before publish(), because publish() writes and signs what offer holds; change published
    // files after it, to make them disagree with their signatures; change settings before the
    // dialog is built. The fixture is declared first and so destroyed last, which keeps the folder
    // in place while the site still exists.
    struct World
    {
        UpdaterFixture f;
        UpdateSiteStandIn site;
        UpdateSigning::Site offer;
        UpdaterSettings settings;

        // A site offering `version` and the packs `codes`; nothing is served yet.
        explicit World(const QString& version, const QStringList& codes = {})
        {
            // Listening comes first, because the addresses below are built from baseUrl().
            site.listen();
            offer.version = version;
            const QString archive = f.archive(QStringLiteral("suite.zip"), version);
            offer.installerUrl = site.baseUrl() + QStringLiteral("VelorZadoz/suite/suite.zip");
            offer.installerFile = archive;
            for (const QString& code : codes) {
                const QString pack = f.path(code + QStringLiteral(".kilang"));
                // The pack's single .qm file holds just the language code as text. The tests look
                // for the file by name and need no real translation in it.
                UpdateSigning::writeLanguagePack(pack, code, {{QStringLiteral("VelorUpdater_") + code + QStringLiteral(".qm"), code.toUtf8()}});
                offer.packs.append({code, QStringLiteral("Language ") + code});
                offer.packFiles.insert(code, pack);
                offer.packVersions.insert(code, NewerPacks);
            }
            settings.downloadBase = QUrl(site.baseUrl());
            settings.trustedKey = f.key.publicKey;
            settings.languagesFolder = f.path(QStringLiteral("languages"));
            settings.suiteRoot = f.root();
            settings.workFolder = f.path(QStringLiteral("work"));
            settings.installedVersion = f.installed;
            // Half a second without data ends a transfer, well inside the five seconds that the
            // QTRY macros wait by default.
            settings.stallTimeoutMs = 500;
            QDir().mkpath(settings.workFolder);
            QDir().mkpath(settings.languagesFolder);
            f.makeTree();
        }
        bool publish()
        {
            site.setFolder(f.path(QStringLiteral("site")));
            return UpdateSigning::writeSite(f.path(QStringLiteral("site")), offer, f.key.privateKey);
        }
        // Path of a published file on disk, for tests that alter or remove it after signing.
        QString siteFile(const QString& path) const { return f.path(QStringLiteral("site/") + path); }
    };

    // The start is queued, so nothing happens until the test's next wait runs the event loop. The
    // dialog is the timer's context: if it is destroyed first, the call is dropped.
    static void run(UpdateDialog& dialog) { QTimer::singleShot(0, &dialog, &UpdateDialog::entryPoint); }
    // A failed QVERIFY here returns from this helper only; the test is marked as failed but its
    // next lines still run.
    static void writeFile(const QString& path, const QByteArray& data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    // The lookup goes by object name, so renaming a widget in the dialog makes this return null.
    static QPushButton* button(UpdateDialog& d, const char* name) { return d.findChild<QPushButton*>(name); }
    static QTableWidget* table(UpdateDialog& d) { return d.findChild<QTableWidget*>("tableWidget"); }

private slots:
    void newerSuiteIsOfferedDownloadedAndInstalled()
    {
        World w(QStringLiteral("2.5.2039.42"), {QStringLiteral("de_DE")});
        QVERIFY(w.publish());
        UpdateDialog dialog(nullptr, QStringLiteral("KiruVision"), false, w.settings);
        QVERIFY(dialog.isVisible());
        run(dialog);
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::UpdateListPage));
        // Only the suite row, ticked: the pack is of a language the suite has not.
        QCOMPARE(table(dialog)->rowCount(), 1);
        QCOMPARE(table(dialog)->item(0, 0)->checkState(), Qt::Checked);
        QCOMPARE(table(dialog)->item(0, 1)->text(), QStringLiteral("Velor Zadoz 2.5.2039.42"));
        QCOMPARE(dialog.height(), 255);
        button(dialog, "btnDownload")->click();
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::SucceedPage));
        // The start-up option has a box on several pages. Ticking the one on this page must tick
        // the one on another page too.
        dialog.findChild<QCheckBox*>("chkBoxRunAtStartup_2")->setChecked(true);
        QVERIFY(dialog.findChild<QCheckBox*>("chkBoxRunAtStartup")->isChecked());
        button(dialog, "btnOkay_2")->click();
        QVERIFY(dialog.updateOrNot());
        QVERIFY(!dialog.isVisible());
        // The option is read back through a separate broker object, which shows that OK stored it
        // outside the dialog.
        VelorDataManager broker;
        QTRY_VERIFY(broker.isReady());
        QVERIFY(broker.getIsOpenCheck4UpdateWhenOpenAP());
        // What the program does after the window: the verified archive installs.
        SuiteInstall install(w.f.root());
        QVERIFY(install.install(QDir(w.settings.workFolder).filePath(dialog.installerFileName), dialog.offeredVersion(),
                                w.f.installed, w.f.key.publicKey));
        // The version is read below current/, so this passes only if the new version has become
        // the current one.
        QCOMPARE(w.f.currentFile("VERSION"), QStringLiteral("2.5.2039.42"));
    }

    void closingTheSuccessPageInstallsNothing()
    {
        World w(QStringLiteral("2.5.2039.42"));
        QVERIFY(w.publish());
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(dialog);
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::UpdateListPage));
        button(dialog, "btnDownload")->click();
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::SucceedPage));
        dialog.close();
        // The archive has been downloaded and accepted by now, but without a click on OK the
        // answer stays no.
        QVERIFY(!dialog.updateOrNot());
    }

    // Packs of the suite's languages newer than the translations in use are
    // offered; a pack of another language, or one no newer, is not. Installed
    // packs note their version, so the next run offers nothing.
    void languagePacksWhenTheSuiteIsCurrent()
    {
        World w(QStringLiteral(SUITE_VERSION_STRING), {"en_US", "de_DE", "ja_JP", "ru_RU", "zh_TW"});
        // This overwrites the NewerPacks entry set by World, so of the five packs this one is no
        // newer than the suite.
        w.offer.packVersions.insert(QStringLiteral("ru_RU"), QStringLiteral(SUITE_VERSION_STRING)); // the same as the suite's
        QVERIFY(w.publish());
        QDir().mkpath(w.settings.languagesFolder + "/zh_TW"); // a pack as new, installed earlier
        // The note holds the same version as the offered pack, so there is nothing newer to fetch
        // for this language.
        writeFile(w.settings.languagesFolder + "/zh_TW/VERSION", NewerPacks.toLatin1() + "\n");
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(dialog);
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::UpdateListPage));
        // Five packs come down to two: de_DE is not a language of the suite, ru_RU has the suite's
        // own version and zh_TW is already installed at the offered version. That leaves en_US and
        // ja_JP, in the order of the list.
        QCOMPARE(table(dialog)->rowCount(), 2);
        QCOMPARE(table(dialog)->item(0, 1)->text(), QStringLiteral("Language en_US"));
        QCOMPARE(table(dialog)->item(1, 1)->text(), QStringLiteral("Language ja_JP"));
        QCOMPARE(table(dialog)->item(0, 2)->text(), QStringLiteral("2026/12/02"));
        // Nothing ticked: Start does nothing.
        button(dialog, "btnDownload")->click();
        // Compared at once, without waiting: the click itself must leave the page as it is.
        QCOMPARE(dialog.currentPage(), int(UpdateDialog::UpdateListPage));
        table(dialog)->item(0, 0)->setCheckState(Qt::Checked);
        table(dialog)->item(1, 0)->setCheckState(Qt::Checked);
        // The site has already served the description and the lists. Remembering the count lets
        // the check below see the downloads alone.
        const qsizetype before = w.site.requests().size();
        button(dialog, "btnDownload")->click();
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::SucceedPage));
        // Fetched from the last ticked to the first.
        QCOMPARE(w.site.requests().mid(before),
                 QStringList({"/VelorZadoz/langs/ja_JP.kilang", "/VelorZadoz/langs/en_US.kilang"}));
        // Each installed pack has its own folder with the translation and a VERSION note. The note
        // must carry the pack's version, not the suite's, or the next run would offer the same
        // pack again.
        for (const char* code : {"en_US", "ja_JP"}) {
            QVERIFY(QFile::exists(w.settings.languagesFolder + QStringLiteral("/%1/VelorUpdater_%1.qm").arg(code)));
            QFile mark(w.settings.languagesFolder + QStringLiteral("/%1/VERSION").arg(code));
            QVERIFY(mark.open(QIODevice::ReadOnly));
            QCOMPARE(mark.readAll().trimmed(), NewerPacks.toLatin1());
        }
        QVERIFY(!QFileInfo::exists(w.settings.languagesFolder + "/de_DE"));
        QVERIFY(!dialog.updateOrNot());

        // A second dialog on the same settings finds the notes just written, so both packs now
        // count as current and it goes to the page for nothing new.
        UpdateDialog again(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(again);
        QTRY_COMPARE(again.currentPage(), int(UpdateDialog::ConfirmPage));
    }

    // A pending suite update does not hide the packs: both can be chosen in
    // one run; the packs are in place when the suite's OK comes.
    void languagePacksBesideASuiteUpdate()
    {
        World w(QStringLiteral("2.5.2039.42"), {"ja_JP"});
        QVERIFY(w.publish());
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(dialog);
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::UpdateListPage));
        QCOMPARE(table(dialog)->rowCount(), 2);
        // The suite row comes first and starts ticked, while the pack below it has to be chosen by
        // the user.
        QCOMPARE(table(dialog)->item(0, 0)->checkState(), Qt::Checked);
        QCOMPARE(table(dialog)->item(1, 1)->text(), QStringLiteral("Language ja_JP"));
        QCOMPARE(table(dialog)->item(1, 0)->checkState(), Qt::Unchecked);
        table(dialog)->item(1, 0)->setCheckState(Qt::Checked);
        button(dialog, "btnDownload")->click();
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::SucceedPage));
        QVERIFY(QFile::exists(w.settings.languagesFolder + "/ja_JP/VelorUpdater_ja_JP.qm"));
        // The suite archive stays in the work folder, since it is installed only after the window
        // has closed, whereas the pack is unpacked during the run.
        QVERIFY(QFile::exists(w.settings.workFolder + "/suite.zip"));
        button(dialog, "btnOkay_2")->click();
        QVERIFY(dialog.updateOrNot());
    }

    void languageListEdgeCases()
    {
        World w(QStringLiteral(SUITE_VERSION_STRING), {"ja_JP"});
        QVERIFY(w.publish());
        // Doubled, leading and trailing blanks, codes that are no plain
        // names, one that differs from a suite language only in case, one
        // without a version and one whose version is no newer.
        const QByteArray list = "AvailableLangs = \" ja_JP  ../evil _x fr/x JA_jp ru_RU zh_TW ja_JP \"\n"
                                "ja_JP = \"Japanese\"\nja_JP_Version = \"9.0\"\nJA_jp_Version = \"9.0\"\n"
                                "ru_RU = \"Russian\"\nzh_TW = \"Chinese\"\nzh_TW_Version = \"2.5.2039\"\n";
        const QString path = w.siteFile("VelorZadoz/langs/KILangs.lst");
        // The published list is replaced and signed again with the right key, so it passes
        // verification and the test reaches the handling of the codes themselves.
        writeFile(path, list);
        writeFile(path + ".sig", UpdateSigning::sign(w.f.key.privateKey, list));
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(dialog);
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::UpdateListPage));
        // Eight codes leave one row. The second ja_JP is a repeat, three codes are no plain names,
        // JA_jp is not taken as ja_JP despite its version 9.0, ru_RU has no version and zh_TW is
        // no newer.
        QCOMPARE(table(dialog)->rowCount(), 1);
        // The row shows the name given in the list, not the language code.
        QCOMPARE(table(dialog)->item(0, 1)->text(), QStringLiteral("Japanese"));
        QCOMPARE(table(dialog)->item(0, 0)->checkState(), Qt::Unchecked);
    }

    void quietRuns_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("packs");
        QTest::addColumn<bool>("shown");
        QTest::newRow("newer suite") << "2.5.2039.42" << QStringList() << true;
        QTest::newRow("nothing new") << SUITE_VERSION_STRING << QStringList() << false;
        // A quiet run shows the window for a suite update only. Packs alone close it unseen,
        // although a normal run would list them.
        QTest::newRow("only language packs") << SUITE_VERSION_STRING << QStringList({"ja_JP"}) << false;
    }
    void quietRuns()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, packs);
        QFETCH(bool, shown);
        World w(version, packs);
        QVERIFY(w.publish());
        UpdateDialog dialog(nullptr, QStringLiteral("KiruVision"), true, w.settings);
        // The spy is attached before the run starts, so that a close in the first moments is
        // counted too.
        QSignalSpy closing(&dialog, &UpdateDialog::windowWillClose);
        bool everShown = false;
        run(dialog);
        // The wait evaluates this again and again. The left side of the comma remembers whether
        // the window was visible at one of these looks, so showing and then closing does not pass
        // as quiet; the right side ends the wait at the closing signal or the list page.
        QTRY_VERIFY((everShown = everShown || dialog.isVisible(), closing.size() == 1 || dialog.currentPage() == int(UpdateDialog::UpdateListPage)));
        QCOMPARE(everShown || dialog.isVisible(), shown);
        // A run that shows its list must still be open, and one with nothing to show must have
        // closed exactly once.
        QCOMPARE(closing.size(), shown ? 0 : 1);
    }

    void nothingNew()
    {
        World w(QStringLiteral(SUITE_VERSION_STRING));
        QVERIFY(w.publish());
        VelorDataManager broker;
        QTRY_VERIFY(broker.isReady());
        // The stored option outlives the dialogs and brokers, and other tests set it to true.
        // Storing false here gives a known start, against which a Cancel that stored the ticked
        // box would show.
        broker.setIsOpenCheck4UpdateWhenOpenAP(false);
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(dialog);
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::ConfirmPage));
        // Cancel stores nothing; the boxes follow each other.
        dialog.findChild<QCheckBox*>("chkBoxRunAtStartup")->setChecked(true);
        QVERIFY(dialog.findChild<QCheckBox*>("chkBoxRunAtStartup_3")->isChecked());
        button(dialog, "btnCancel_2")->click();
        QVERIFY(!broker.getIsOpenCheck4UpdateWhenOpenAP());
    }

    // Every button of every page takes a click anywhere on its face: no
    // other control of the page (the text-less "Run at startup" boxes) lies
    // over it.
    void buttonsTakeClicksOnTheirWholeFace()
    {
        World w(QStringLiteral(SUITE_VERSION_STRING));
        // The dialog is never started and the site publishes nothing, because only the layout of
        // the pages is examined.
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), true, w.settings);
        QStackedWidget* pages = dialog.findChild<QStackedWidget*>("stackedWidget");
        QVERIFY(pages);
        int buttons = 0;
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* page = pages->widget(i);
            for (QPushButton* b : page->findChildren<QPushButton*>()) {
                ++buttons;
                // geometry() counts from the button's parent and childAt() from the page. The two
                // agree for buttons placed directly on the page; one inside a nested container
                // would need its position mapped first.
                const QRect face = b->geometry();
                // Three points on the middle line are tried: the centre and two pixels inside
                // either edge. A button at x = 10 with a width of 100 reaches to 109, so the
                // points are at 12, 59 and 107.
                for (const QPoint& at : {face.center(), QPoint(face.left() + 2, face.center().y()),
                                         QPoint(face.right() - 2, face.center().y())})
                    QVERIFY2(page->childAt(at) == b, qPrintable(QStringLiteral("%1 at %2,%3 is covered by %4")
                                                                    .arg(b->objectName())
                                                                    .arg(at.x())
                                                                    .arg(at.y())
                                                                    .arg(page->childAt(at) ? page->childAt(at)->objectName() : QStringLiteral("nothing"))));
            }
        }
        // Without a lower limit the test would also pass if the search found no buttons at all.
        QVERIFY(buttons >= 6);
    }

    // A broker that becomes ready late: until then OK stores nothing; at
    // that moment the boxes take the stored option.
    void lateBroker()
    {
        World w(QStringLiteral(SUITE_VERSION_STRING));
        QVERIFY(w.publish());
        VelorDataManager preset;
        QTRY_VERIFY(preset.isReady());
        // The stored value is true while the early dialog's box stays unticked. An OK that wrote
        // the box's state would therefore turn it to false, which the last check on preset would
        // catch.
        preset.setIsOpenCheck4UpdateWhenOpenAP(true);
        // Readiness is held only now, after preset has become ready and stored its value. The
        // switch is static and reaches brokers created later, including those inside the dialogs.
        VelorDataManager::holdReadiness();
        UpdateDialog early(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(early);
        QTRY_COMPARE(early.currentPage(), int(UpdateDialog::ConfirmPage));
        QVERIFY(!early.findChild<QCheckBox*>("chkBoxRunAtStartup")->isChecked());
        button(early, "btnOkay")->click();
        QVERIFY(!early.isVisible());
        QVERIFY(preset.getIsOpenCheck4UpdateWhenOpenAP());

        // This dialog is built while readiness is still held, so its boxes start unticked and can
        // change only after the release.
        UpdateDialog late(nullptr, QStringLiteral("noOne"), false, w.settings);
        QVERIFY(!late.findChild<QCheckBox*>("chkBoxRunAtStartup_3")->isChecked());
        // The release also matters to the tests that follow, which wait for brokers of their own
        // to become ready.
        VelorDataManager::releaseReadiness();
        QTRY_VERIFY(late.findChild<QCheckBox*>("chkBoxRunAtStartup_3")->isChecked());
        QVERIFY(late.findChild<QCheckBox*>("chkBoxRunAtStartup")->isChecked());
    }

    // Every fault runs twice, once shown and once quiet: seven faults give fourteen rows. The
    // expected text separates a file that could not be fetched from one that arrived or was
    // pointed to but was refused.
    void badSites_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("stealth");
        QTest::addColumn<QString>("said");
        const QString connection = QStringLiteral("Unable to connect to update server.");
        const QString unverified = QStringLiteral("The update was refused because it could not be verified.");
        const QList<std::pair<const char*, QString>> faults {
            {"stopped server", connection},          {"no signature", connection},
            {"signed by another key", unverified},   {"changed after signing", unverified},
            {"10 MB description", unverified},       {"redirect to plain HTTP", unverified},
            {"language list missing", connection}};
        for (bool stealth : {false, true}) {
            const char* mode = stealth ? "quiet" : "shown";
            // addRow() formats its name like printf, which is why the faults are kept as plain C
            // strings and not as QString.
            for (const auto& [fault, said] : faults)
                QTest::addRow("%s, %s", fault, mode) << QString::fromLatin1(fault) << stealth << said;
        }
    }
    void badSites()
    {
        QFETCH(QString, fault);
        QFETCH(bool, stealth);
        QFETCH(QString, said);
        World w(QStringLiteral("2.5.2039.42"));
        QVERIFY(w.publish());
        const QString cfg = w.siteFile("VelorZadoz/check4Update/update.cfg");
        if (fault == "stopped server") {
            // Plain HTTP to the loopback address is allowed, so this gets past the address rule
            // and fails at the connection, as the expected message requires.
            w.settings.downloadBase = QUrl(QStringLiteral("http://127.0.0.1:1/"));
        } else if (fault == "no signature") {
            // A missing signature counts as a file that could not be fetched, so the connection
            // message is expected and not the one about verification.
            QFile::remove(cfg + ".sig");
        } else if (fault == "signed by another key") {
            // The signature fits the new text and only the key is wrong. This separates an unknown
            // signer from text that was changed after signing.
            writeFile(cfg + ".sig", UpdateSigning::sign(UpdateSigning::generateKey().privateKey, "MacVersion = \"9.0.0.0\"\n"));
            writeFile(cfg, "MacVersion = \"9.0.0.0\"\n");
        } else if (fault == "changed after signing") {
            // The old text and its signature stay and one line is added, so the signature no
            // longer covers the whole file.
            QFile file(cfg);
            QVERIFY(file.open(QIODevice::Append));
            file.write("MacVersion = \"9.0.0.0\"\n");
        } else if (fault == "10 MB description") {
            // 10 << 20 is 10,485,760 bytes of filler after a normal first line. The whole is
            // signed with the right key, so its size is the only reason left to refuse it.
            QByteArray big = "MacVersion = \"9.0.0.0\"\n" + QByteArray(10 << 20, '#');
            writeFile(cfg, big);
            writeFile(cfg + ".sig", UpdateSigning::sign(w.f.key.privateKey, big));
        } else if (fault == "redirect to plain HTTP") {
            // The target lies in a range reserved for documentation. The expected message is the
            // one for a refusal, not for a failed connection, so the redirect has to be turned
            // down by its address.
            w.site.redirect("/VelorZadoz/check4Update/update.cfg", "http://192.0.2.1/update.cfg");
        } else if (fault == "language list missing") {
            // The description itself is still good here; the run fails at the later step that
            // fetches the languages.
            QFile::remove(w.siteFile("VelorZadoz/langs/KILangs.lst"));
        }
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), stealth, w.settings);
        QSignalSpy closing(&dialog, &UpdateDialog::windowWillClose);
        run(dialog);
        if (stealth) {
            QTRY_COMPARE(closing.size(), 1);
            QVERIFY(!dialog.isVisible());
        } else {
            QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::ErrorPage));
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.findChild<QLabel*>("label_3")->text(), said);
        }
        // A refused or failed description must not stay in the work folder. With the language list
        // missing, the description had already been accepted, so its file may remain.
        QVERIFY(!QFile::exists(w.settings.workFolder + "/update.cfg") || fault == "language list missing");
    }

    // The local file cannot be made: no request goes out, and the error
    // page says why.
    void unwritableWorkFolder()
    {
        World w(QStringLiteral("2.5.2039.42"));
        QVERIFY(w.publish());
        // The work folder becomes the path of an ordinary file. Nothing can be created below it,
        // whatever rights the user running the tests has.
        w.settings.workFolder = w.f.path("not-a-folder");
        writeFile(w.settings.workFolder, "a file");
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(dialog);
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::ErrorPage));
        QCOMPARE(dialog.findChild<QLabel*>("label_3")->text(),
                 QStringLiteral("Cannot write to hard disk, please check your permission."));
        // An empty list shows that the local file is tried before the first request is sent.
        QVERIFY(w.site.requests().isEmpty());
    }

    void badDownloads_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        const QString connection = QStringLiteral("Unable to connect to update server.");
        const QString unverified = QStringLiteral("The update was refused because it could not be verified.");
        // Content that differs, a refused address and a missing hash give the verification
        // message; a transfer that breaks off or never starts gives the connection message.
        QTest::newRow("installer tampered") << "tampered" << unverified;
        QTest::newRow("stall after some data") << "stall" << connection;
        QTest::newRow("installer missing (404)") << "missing" << connection;
        QTest::newRow("installer over plain HTTP elsewhere") << "weaker" << unverified;
        QTest::newRow("no hash in the signed list") << "nohash" << unverified;
        QTest::newRow("pack tampered") << "pack" << unverified;
    }
    void badDownloads()
    {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        const bool pack = fault == "pack";
        // For the pack fault the suite is current, so the pack is the only row. For the other
        // faults the suite row comes first and is already ticked.
        World w(pack ? QStringLiteral(SUITE_VERSION_STRING) : QStringLiteral("2.5.2039.42"), {"ja_JP"});
        if (fault == "weaker")
            w.offer.installerUrl = QStringLiteral("http://192.0.2.1/VelorZadoz/suite/suite.zip");
        // This and the address above are changed before publish(), so they end up in correctly
        // signed files. The faults further down touch the served files after signing.
        if (fault == "nohash")
            w.offer.installerFile.clear();
        QVERIFY(w.publish());
        const QString installer = w.siteFile("VelorZadoz/suite/suite.zip");
        if (fault == "tampered") {
            QFile file(installer);
            // ReadWrite keeps the content, where WriteOnly alone would empty the file. One byte is
            // overwritten at offset 100, so the length still fits and the hash has to reveal the
            // change.
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(100);
            file.write("X");
        } else if (fault == "stall") {
            // The site goes silent after 200 bytes, and the stall limit of 500 ms set in World
            // then ends the transfer.
            w.site.stallAfter("/VelorZadoz/suite/suite.zip", 200);
        } else if (fault == "missing") {
            QFile::remove(installer);
        } else if (pack) {
            writeFile(w.siteFile("VelorZadoz/langs/ja_JP.kilang"), "PK tampered");
        }
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(dialog);
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::UpdateListPage));
        // Packs start unticked, and Start does nothing without a ticked row.
        if (pack)
            table(dialog)->item(0, 0)->setCheckState(Qt::Checked);
        button(dialog, "btnDownload")->click();
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::ErrorPage));
        QCOMPARE(dialog.findChild<QLabel*>("label_3")->text(), said);
        // Nothing partial is kept, nothing is installed.
        QVERIFY(!QFile::exists(w.settings.workFolder + "/suite.zip"));
        QVERIFY(!QFile::exists(w.settings.workFolder + "/ja_JP.kilang"));
        QVERIFY(!QFileInfo::exists(w.settings.languagesFolder + "/ja_JP"));
        button(dialog, "btnCancel_5")->click();
        QVERIFY(!dialog.updateOrNot());
        QCOMPARE(w.f.currentFile("VERSION"), w.f.installed);
    }

    void aSuiteFromTheSystemsPackagesIsNotReplaced()
    {
        World w(QStringLiteral("2.5.2039.42"));
        QVERIFY(w.publish());
        // An empty root stands for a suite without an install tree of its own. It must be cleared
        // before the dialog is built from these settings.
        w.settings.suiteRoot.clear();
        RecordingPrompt prompt;
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), false, w.settings);
        run(dialog);
        QTRY_COMPARE(dialog.currentPage(), int(UpdateDialog::UpdateListPage));
        button(dialog, "btnDownload")->click();
        // There is no wait here: the question has to be asked within the click, before a download
        // could begin.
        QCOMPARE(prompt.asked.size(), 1);
        QVERIFY(prompt.asked.at(0).message.text.contains("package manager"));
        QCOMPARE(dialog.currentPage(), int(UpdateDialog::UpdateListPage));
        // The list was fetched as usual, but the archive was never requested.
        QVERIFY(!w.site.requests().contains("/VelorZadoz/suite/suite.zip"));
    }

    void progressCountsIn64Bits_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::newRow("small") << qint64(50) << qint64(200) << 200 << 50;
        // 3 << 30 is 3,221,225,472, more than an int can hold, and the bar counts in int. Such
        // sizes are scaled to a range of 1000: 3 GiB of 6 GiB gives 500. The small row above keeps
        // its byte counts as they are.
        QTest::newRow("over 2 GiB") << (qint64(3) << 30) << (qint64(6) << 30) << 1000 << 500;
        // A total of -1 means the length is unknown. A maximum of 0 turns the bar into a busy
        // indicator, and the -1 in the last column skips the check of its value.
        QTest::newRow("unknown total: busy") << qint64(10) << qint64(-1) << 0 << -1;
    }
    void progressCountsIn64Bits()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(int, maximum);
        QFETCH(int, value);
        World w(QStringLiteral(SUITE_VERSION_STRING));
        UpdateDialog dialog(nullptr, QStringLiteral("noOne"), true, w.settings);
        // The slot is called by name with two qint64 arguments. If its parameters became int, no
        // match would be found and invokeMethod() would return false.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "dataReadProgress", Q_ARG(qint64, received), Q_ARG(qint64, total)));
        auto* bar = dialog.findChild<QProgressBar*>("progressBar");
        QCOMPARE(bar->maximum(), maximum);
        if (value >= 0)
            QCOMPARE(bar->value(), value);
    }
};

QTEST_MAIN(TestUpdaterDialog)
#include "tst_updater_dialog.moc"
