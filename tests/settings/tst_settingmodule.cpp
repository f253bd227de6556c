// The settings module: one options dialog at a time, busy until the dialog
// has finished by any of its ways, the page a caller asks for, and the
// firmware-notice flag file.
#include "FirmwareNoticeFlag.h"
#include "RecordingPrompt.h"
#include "SettingImpl.h"
#include "SettingsTestSupport.h"
#include "SuitePaths.h"
#include "Unprivileged.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Objects given to deleteLater() wait for an event loop, and a test function does not return to
// one while it runs. This delivers those deletions at once, for every receiver, so a test can
// check that a closed dialog is really gone.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

// A test takes the module with acquireSettingImpl() and gives it back with release(). It goes
// through SettingImpl only to reach dialog(), which gives access to the widgets. The flag file at
// the default path is shared by the tests, so a test that depends on its content has to set it up
// first.
class TestSettingModule : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row. A failed check returns from the test at
    // once and skips its release(), so the loop releases until no instance is left. Without it one
    // failure would leave a busy module to the next test.
    void cleanup()
    {
        while (ModuleInstance<SettingImpl>::instance())
            ModuleInstance<SettingImpl>::release();
        flushDeletes();
    }

    void oneDialogAtATime()
    {
        SettingIntf* module = acquireSettingImpl();
        auto* impl = static_cast<SettingImpl*>(module);
        QWidget host;
        module->showDoModelSettingDialog(&host, SettingIntf::ImagePage);
        // A QPointer turns null when the dialog is deleted, so comparing it later also shows that
        // the first dialog was not replaced.
        QPointer<SettingDialog> first = impl->dialog();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(module->isSettingIntfBusy());
        QCOMPARE(first->windowModality(), Qt::ApplicationModal);

        // A second request (the no-preferred-camera notice) changes nothing.
        module->showDoModelSettingDialog(&host, SettingIntf::PadlensPage);
        QCOMPARE(impl->dialog(), first.data());
        // tab is the Image page: the second request neither opened a dialog nor moved the open one
        // to Padlens.
        QCOMPARE(first->tabWidget->currentWidget(), first->tab);
        module->release();
    }

    void everyWayOfClosingFreesTheModule_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close cross") << "cross";
        QTest::newRow("Escape") << "escape";
    }

    // Two things are checked for each way: the module is free as soon as the click or key returns,
    // and the dialog object is then deleted rather than only hidden. A way that is not named in
    // the branches below ends up as the Escape key.
    void everyWayOfClosingFreesTheModule()
    {
        QFETCH(QString, way);
        SettingIntf* module = acquireSettingImpl();
        auto* impl = static_cast<SettingImpl*>(module);
        QWidget host;
        module->showDoModelSettingDialog(&host, SettingIntf::ImagePage);
        QPointer<SettingDialog> dialog = impl->dialog();
        QVERIFY(dialog);

        if (way == QLatin1String("ok"))
            dialog->btnSave->click();
        else if (way == QLatin1String("cancel"))
            dialog->btnClose->click();
        else if (way == QLatin1String("cross"))
            dialog->btnClose_2->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);

        // Checked before the deferred deletions run, so being busy must not depend on the dialog
        // object still existing.
        QVERIFY(!module->isSettingIntfBusy());
        flushDeletes();
        QVERIFY(!dialog);

        // A new request after the close must open a dialog on its own page, here Video, and not be
        // taken for a repeat of the first.
        module->showDoModelSettingDialog(&host, SettingIntf::VideoPage);
        QVERIFY(impl->dialog());
        QCOMPARE(impl->dialog()->tabWidget->currentWidget(), impl->dialog()->tab_2);
        module->release();
    }

    // Requests are plain integers and not tab positions: 4 selects Padlens, which stands at index
    // 3, while index 4 is Upload. Numbers without a page, such as 9 and -1, fall back to Image.
    void requestedPage_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("tab");
        QTest::newRow("image") << int(SettingIntf::ImagePage) << "Image";
        QTest::newRow("video") << int(SettingIntf::VideoPage) << "Video";
        QTest::newRow("image process") << int(SettingIntf::ImageProcessPage) << "Image process";
        QTest::newRow("upload") << int(SettingIntf::UploadPage) << "Upload";
        QTest::newRow("wireless cameras (the host's 4)") << 4 << "Padlens";
        QTest::newRow("unknown 9") << 9 << "Image";
        QTest::newRow("negative") << -1 << "Image";
    }

    void requestedPage()
    {
        QFETCH(int, request);
        QFETCH(QString, tab);
        SettingIntf* module = acquireSettingImpl();
        QWidget host;
        module->showDoModelSettingDialog(&host, request);
        SettingDialog* dialog = static_cast<SettingImpl*>(module)->dialog();
        QCOMPARE(tabTexts(dialog->tabWidget),
                 (QStringList{"Image", "Video", "Image process", "Padlens", "Upload"}));
        QCOMPARE(dialog->tabWidget->tabText(dialog->tabWidget->currentIndex()), tab);
        module->release();
    }

    void moduleGoneWhileDialogOpen()
    {
        SettingIntf* module = acquireSettingImpl();
        QWidget host;
        module->showDoModelSettingDialog(&host, SettingIntf::ImagePage);
        QPointer<SettingDialog> dialog = static_cast<SettingImpl*>(module)->dialog();
        module->release();
        // The dialog outlives the module it was opened by, so its OK button has to work without
        // one.
        QVERIFY(dialog);
        dialog->checkPadlensUpdate->setChecked(false);
        dialog->btnSave->click(); // no module to write the flag to: nothing breaks
        // The box was unchecked before OK, so a stored value would read false here.
        QVERIFY(FirmwareNoticeFlag().read());
    }

    // The notice is turned off only by a value that reads as false, "false" or "0". A missing
    // file, a missing key or text that is no boolean all read true.
    void flagFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no file") << QByteArray() << true;
        QTest::newRow("false") << QByteArray("[General]\nIsShowFwUpdate=false\n") << false;
        QTest::newRow("true") << QByteArray("[General]\nIsShowFwUpdate=true\n") << true;
        QTest::newRow("0") << QByteArray("[General]\nIsShowFwUpdate=0\n") << false;
        QTest::newRow("not a boolean") << QByteArray("[General]\nIsShowFwUpdate=perhaps\n") << true;
        QTest::newRow("key missing") << QByteArray("[General]\nOther=false\n") << true;
        // The length is passed because the content begins with a zero byte. Taken as a C string it
        // would be empty, and the test would treat the row as having no file.
        QTest::newRow("not INI text") << QByteArray("\x00\xff\xfe garbage [[[", 14) << true;
    }

    void flagFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        // In the row without content nothing makes the two folders of this path beforehand, so
        // read() and write() must cope with their absence.
        const FirmwareNoticeFlag flag(dir.filePath(QStringLiteral("Kiru/KiruVision 4/setting.ini")));
        if (!content.isEmpty()) {
            QDir().mkpath(QFileInfo(flag.path()).absolutePath());
            // Leaving the block closes the file and flushes it, which must happen before read()
            // looks at it.
            QFile file(flag.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(flag.read(), shown);
        // Writes the opposite of what was just read, so a write without effect cannot pass. The
        // row "true" reads true, writes false and must then read false.
        QVERIFY(flag.write(!shown));
        QCOMPARE(flag.read(), !shown);
    }

    void flagThroughTheModule()
    {
        const FirmwareNoticeFlag flag;
        QCOMPARE(flag.path(), SuitePaths::dataLocation() + QStringLiteral("/Kiru/KiruVision 4/setting.ini"));
        // Removes what an earlier test may have left, so that the first read gives the default.
        QFile::remove(flag.path());
        SettingIntf* module = acquireSettingImpl();
        // Reading makes the folder, not the file.
        QVERIFY(module->getIsShowPadlensUpdateMessage());
        QVERIFY(QFileInfo(QFileInfo(flag.path()).absolutePath()).isDir());
        QVERIFY(!QFile::exists(flag.path()));
        // False differs from the default, so the unchecked box further down can only come from the
        // stored value.
        module->setIsShowPadlensUpdateMessage(false);
        QVERIFY(!module->getIsShowPadlensUpdateMessage());

        // The Padlens page shows it and OK stores the box.
        QWidget host;
        module->showDoModelSettingDialog(&host, SettingIntf::PadlensPage);
        SettingDialog* dialog = static_cast<SettingImpl*>(module)->dialog();
        QVERIFY(!dialog->checkPadlensUpdate->isChecked());
        dialog->checkPadlensUpdate->setChecked(true);
        dialog->btnSave->click();
        QVERIFY(module->getIsShowPadlensUpdateMessage());
        module->release();
    }

    void unreadableFlagReadsTrue()
    {
        SUITE_RUN_UNPRIVILEGED();
        QTemporaryDir dir;
        const FirmwareNoticeFlag flag(dir.filePath(QStringLiteral("setting.ini")));
        // The stored value is false, so the true expected at the end can only come from the failed
        // read.
        QVERIFY(flag.write(false));
        QFile::setPermissions(flag.path(), QFileDevice::Permissions());
        // Permission bits do not hold back the superuser. Opening is therefore tried first: were
        // the file still readable, read() would rightly give false and the last check would
        // mislead.
        QVERIFY2(!QFile(flag.path()).open(QIODevice::ReadOnly), "the flag file must be unreadable here");
        QVERIFY(flag.read());
    }
};

QTEST_MAIN(TestSettingModule)
#include "tst_settingmodule.moc"
