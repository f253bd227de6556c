// The pages of the options dialog one by one: the file-name validator, the
// prefix fields with their warnings, the example names, the folder choosers
// with the storage check, the microphone list over the synthetic inputs and
// the speech page.
#include "LineEditValidator.h"
#include "MicrophoneChooser.h"
#include "NamingPage.h"
#include "RecordingPrompt.h"
#include "SettingsTestSupport.h"
#include "SuitePaths.h"
#include "SyntheticAudioInputs.h"
#include "VelorAudioDeviceIntf.h"
#include "VelorDataManager.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// These tests build the dialog directly with makeDialog() and check what OK stored through one
// data manager. That manager and the synthetic inputs live on from test to test, and Qt Test runs
// the slots in the order of declaration. The tests that name SYN-MIC-1 and SYN-MIC-2 must stay
// ahead of noMicrophoneAtAll(), which brings the inputs back under other ids.
class TestSettingPages : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase() as a child of this object, which deletes it. The tests use it both to
    // prepare stored values and to read back what the dialog saved.
    VelorDataManager* m_broker = nullptr;
    // Keeps each speech call as a line of text in calls, in the order made, so a test can compare
    // a whole sequence.
    RecordingTts m_tts;

    // The broker hands out the recording settings as one record through reference arguments, so
    // the other variables exist only to make the call.
    QString microphoneInBroker()
    {
        QString prefix, folder, microphone;
        VelorDataManager::RECORD_QUALITY quality;
        bool open = false;
        int style = 0, extra = 0;
        m_broker->getVisionRecordData(prefix, folder, quality, open, style, microphone, extra);
        return microphone;
    }

    // Replaces the whole recording record, not the microphone alone: prefix, folder, quality and
    // the rest go back to fixed values.
    void storeMicrophone(const QString& id)
    {
        m_broker->setVisionRecordData(QStringLiteral("Video"), QDir::homePath(), VelorDataManager::RECORD_QUALITY_HIGH,
                                      false, 0, id, 0);
    }

private slots:
    void initTestCase()
    {
        // Set before the first dialog asks for its inputs. Each entry is a name and its peak
        // level: the desk microphone becomes SYN-MIC-1 and moves the meter to 40, the headset
        // becomes SYN-MIC-2 and moves it to 80.
        qputenv("KIRU_SYNTHETIC_AUDIO_INPUTS", "Desk microphone@40;USB headset@80");
        m_broker = new VelorDataManager(QString(), this);
    }

    // Runs before each test and each data row, so calls made by earlier dialogs do not count.
    void init() { m_tts.calls.clear(); }

    // copyAfter is what validate() leaves in the string it was given. Refused input loses its last
    // character, wherever the bad one stands: "ab:" becomes "ab", but "a?bc" becomes "a?b" and
    // still holds the question mark. Accepted input stays as it is.
    void validator_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("copyAfter");
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("letters, digits, blanks, _ . -") << "Class 5_b.v-2" << true << "Class 5_b.v-2";
        QTest::newRow("colon typed last") << "ab:" << false << "ab";
        QTest::newRow("backslash") << "a\\b" << false << "a\\";
        QTest::newRow("question mark inside") << "a?bc" << false << "a?b";
        // addRow() formats the row name, so each refused character gets a row of its own. One
        // character less leaves the empty string.
        for (const char c : {'/', '*', '"', '<', '>', '|'})
            QTest::addRow("refuses %c", c) << QString(QLatin1Char(c)) << false << "";
    }

    void validator()
    {
        QFETCH(QString, input);
        QFETCH(bool, accepted);
        QFETCH(QString, copyAfter);
        LineEditValidator validator;
        QSignalSpy invalid(&validator, &LineEditValidator::invalidValue);
        QSignalSpy accept(&validator, &LineEditValidator::acceptValue);
        QString copy = input;
        // An arbitrary cursor position, there to show that validate() leaves it alone even when it
        // shortens the text.
        int pos = 5;
        QCOMPARE(validator.validate(copy, pos), accepted ? QValidator::Acceptable : QValidator::Invalid);
        QCOMPARE(copy, copyAfter);
        QCOMPARE(pos, 5);
        // Each call sends exactly one of the two signals, which the warning label and the memory
        // of the last accepted text can build on.
        QCOMPARE(invalid.size(), accepted ? 0 : 1);
        QCOMPARE(accept.size(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(accept.first().first().toString(), input);
    }

    void typingIntoThePrefix()
    {
        auto dialog = makeDialog(&m_tts);
        // isVisible() is true only when the parents are shown too, so the checks on the warning
        // label need a shown dialog.
        dialog->show();
        QLineEdit* field = dialog->visionCaptureName;
        field->clear();
        field->setFocus();
        // The keys pass the validator one at a time: "a" is taken, "/" is refused and brings up
        // the warning. The next accepted key hides it again.
        QTest::keyClicks(field, QStringLiteral("a/"));
        QCOMPARE(field->text(), QStringLiteral("a"));
        QVERIFY(dialog->capWarningLab->isVisible());
        QTest::keyClicks(field, QStringLiteral("c"));
        QCOMPARE(field->text(), QStringLiteral("ac"));
        QVERIFY(!dialog->capWarningLab->isVisible());
        // Cleared and left: the last accepted prefix returns.
        field->clear();
        // Clearing the field from code does not finish an edit, so the signal is sent by hand. The
        // validator accepts empty text as well, yet it must not replace "ac" as the prefix to
        // return to.
        emit field->editingFinished();
        QCOMPARE(field->text(), QStringLiteral("ac"));

        // A paste with a refused character is refused whole.
        field->clear();
        auto* validator = qobject_cast<const LineEditValidator*>(field->validator());
        QVERIFY(validator);
        // Watches the field's own validator, so the count below is of what the paste itself
        // caused.
        QSignalSpy invalid(const_cast<LineEditValidator*>(validator), &LineEditValidator::invalidValue);
        QApplication::clipboard()->setText(QStringLiteral("x/y"));
        // A paste reaches the validator as one text. The shortened copy "x/" must not end up in
        // the field, so it stays empty, with a single refusal.
        field->paste();
        QCOMPARE(field->text(), QString());
        QCOMPARE(invalid.size(), 1);
        QVERIFY(dialog->capWarningLab->isVisible());
    }

    void blankPrefixesRecover_data()
    {
        QTest::addColumn<bool>("capture");
        QTest::addColumn<QString>("left");
        QTest::newRow("capture cleared") << true << "";
        QTest::newRow("capture blanks") << true << "   ";
        QTest::newRow("recording cleared") << false << "";
        QTest::newRow("recording blanks") << false << "   ";
    }

    void blankPrefixesRecover()
    {
        QFETCH(bool, capture);
        QFETCH(QString, left);
        auto dialog = makeDialog(&m_tts);
        QLineEdit* field = capture ? dialog->visionCaptureName : dialog->visionRecordName;
        // Becomes the last accepted prefix. Blanks are allowed within a prefix, so a field of
        // nothing but blanks is put right only when the edit ends.
        field->setText(QStringLiteral("Board"));
        field->setText(left);
        emit field->editingFinished();
        QCOMPARE(field->text(), QStringLiteral("Board"));
    }

    // The image style, image format and video style are combo box indexes. With 5 March 2014,
    // style 0 gives 03-05-14, style 1 Mar-05-14 and style 2 05-Mar-14, followed by the time as
    // 140709. Format 1 ends in .tiff and 2 in .png, while the recording name ends in .mov in both
    // rows.
    void exampleNames_data()
    {
        QTest::addColumn<int>("imageStyle");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("videoStyle");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("video");
        QTest::newRow("month name first, png") << 1 << 2 << 2 << "PicMar-05-14_140709.png" << "Rec05-Mar-14_140709.mov";
        QTest::newRow("numbers, tiff") << 0 << 1 << 0 << "Pic03-05-14_140709.tiff" << "Rec03-05-14_140709.mov";
    }

    void exampleNames()
    {
        QFETCH(int, imageStyle);
        QFETCH(int, format);
        QFETCH(int, videoStyle);
        QFETCH(QString, image);
        QFETCH(QString, video);
        auto dialog = makeDialog(&m_tts);
        // The example names contain the current time, so the clock is fixed. Day and month differ,
        // which shows a swap, and the single digits show that zeros are filled in.
        dialog->namingPage()->setClock([] { return QDateTime(QDate(2014, 3, 5), QTime(14, 7, 9)); });
        dialog->visionCaptureName->setText(QStringLiteral("Pic"));
        dialog->visionRecordName->setText(QStringLiteral("Rec"));
        dialog->comboBoxImageSuffixStr->setCurrentIndex(imageStyle);
        dialog->imageFileFormat->setCurrentIndex(format);
        dialog->comboBoxVideoSuffixStr->setCurrentIndex(videoStyle);
        // Sent after all the choices are made, as if the user had left the field, and before the
        // labels are read.
        emit dialog->visionCaptureName->editingFinished();
        QCOMPARE(dialog->labelCaptureExample->text(), image);
        QCOMPARE(dialog->labelRecordExample->text(), video);
    }

    void folderChooser()
    {
        // Answers the dialogs in place of a user and lists each one in asked. With no folder
        // queued, the chooser counts as cancelled.
        RecordingPrompt prompt;
        QTemporaryDir dir;
        auto dialog = makeDialog(&m_tts);
        QLineEdit* field = dialog->visionRecordPath;
        // This folder is never made, so the chooser cannot start in it.
        field->setText(dir.filePath(QStringLiteral("gone")));
        const QString before = field->text();

        // Cancelled: nothing changes; a missing folder starts in the default one, made first.
        dialog->btnChooseVisionRecordPath->click();
        QCOMPARE(field->text(), before);
        const QString mediaFolder = SuitePaths::documentsFolder() + QStringLiteral("/Kiru/Media Library/Video");
        // For a folder chooser the label holds the folder it started in.
        QCOMPARE(prompt.asked.last().label, mediaFolder);
        QVERIFY(QFileInfo(mediaFolder).isDir());

        // A folder that is no longer there and cannot be made (a volume
        // unmounted meanwhile): reported, the old folder kept.
        const QString unmounted = QStringLiteral("/proc/kiru-unmounted/Class");
        prompt.folderAnswers.enqueue(unmounted);
        const qsizetype asked = prompt.asked.size();
        dialog->btnChooseVisionRecordPath->click();
        QCOMPARE(field->text(), before);
        // Two more dialogs than before: the folder chooser itself and then the warning that names
        // the folder.
        QCOMPARE(prompt.asked.size(), asked + 2);
        QCOMPARE(prompt.asked.last().message.icon, QMessageBox::Warning);
        QVERIFY(prompt.asked.last().message.text.contains(unmounted));

        // A good folder is taken; OK stores it.
        const QString good = dir.filePath(QStringLiteral("class videos"));
        QVERIFY(QDir().mkpath(good));
        prompt.folderAnswers.enqueue(good);
        dialog->btnChooseVisionRecordPath->click();
        QCOMPARE(field->text(), good);
        // The field alone holds the new folder until OK; only then does the broker return it.
        dialog->btnSave->click();
        QString prefix, folder, microphone;
        VelorDataManager::RECORD_QUALITY quality;
        bool open = false;
        int style = 0, extra = 0;
        m_broker->getVisionRecordData(prefix, folder, quality, open, style, microphone, extra);
        QCOMPARE(folder, good);
    }

    // The three columns are the id stored beforehand, the name shown and the id after OK.
    // SYN-MIC-9 does not exist, so Desk microphone is shown and OK replaces the stored id with
    // SYN-MIC-1.
    void storedMicrophone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        QTest::newRow("present") << "SYN-MIC-2" << "USB headset" << "SYN-MIC-2";
        QTest::newRow("gone: the first input") << "SYN-MIC-9" << "Desk microphone" << "SYN-MIC-1";
        QTest::newRow("none stored: the first input") << "" << "Desk microphone" << "SYN-MIC-1";
    }

    void storedMicrophone()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        // Must come before makeDialog(), as the dialog picks its input from the stored id.
        storeMicrophone(stored);
        auto dialog = makeDialog(&m_tts);
        dialog->show();
        QCOMPARE(dialog->comboBoxMicName->count(), 2);
        QCOMPARE(dialog->comboBoxMicName->currentText(), shown);
        // Reports on the same measurement the dialog started. This reference is the test's own and
        // is released at the end.
        VelorAudioDeviceIntf* audio = acquireAudioDeviceImpl();
        QCOMPARE(audio->audioSource(), saved);
        QVERIFY(audio->isLevelReportRunning());
        // The meter shows the measured input (the synthetic inputs' peaks).
        const int level = saved == QLatin1String("SYN-MIC-2") ? 80 : 40;
        // Levels arrive while events are processed, so the check is repeated until the meter shows
        // the value or time runs out.
        QTRY_COMPARE(dialog->progressBar->value(), level);
        dialog->btnSave->click();
        QCOMPARE(microphoneInBroker(), saved);
        // However the dialog ends, the meter stops.
        QVERIFY(!audio->isLevelReportRunning());
        audio->release();
    }

    void inputsComeAndGo()
    {
        storeMicrophone(QStringLiteral("SYN-MIC-2"));
        auto dialog = makeDialog(&m_tts);
        const QString lapel = SyntheticAudioInputs::plug(QStringLiteral("Lapel@60"));
        QCOMPARE(dialog->comboBoxMicName->count(), 3);
        // The list grew, but the choice follows the input and not its place in the list.
        QCOMPARE(dialog->comboBoxMicName->currentText(), QStringLiteral("USB headset"));
        // Index 2 is the lapel microphone, as a new input goes to the end of the list.
        dialog->comboBoxMicName->setCurrentIndex(2);
        QTRY_COMPARE(dialog->progressBar->value(), 60);

        // The chosen input unplugged: the first one is chosen and measured.
        QVERIFY(SyntheticAudioInputs::unplug(lapel));
        QCOMPARE(dialog->comboBoxMicName->count(), 2);
        QCOMPARE(dialog->comboBoxMicName->currentText(), QStringLiteral("Desk microphone"));
        QTRY_COMPARE(dialog->progressBar->value(), 40);
        dialog->microphoneChooser()->updateAudioLevel(101); // out of range: the meter stays
        QCOMPARE(dialog->progressBar->value(), 40);
        dialog->btnClose->click();
        // The choice changed twice since SYN-MIC-2 was stored, once by hand and once by the
        // unplugging, and neither reached the broker.
        QCOMPARE(microphoneInBroker(), QStringLiteral("SYN-MIC-2")); // Cancel stores nothing
    }

    void noMicrophoneAtAll()
    {
        const QString desk = QStringLiteral("SYN-MIC-1");
        const QString headset = QStringLiteral("SYN-MIC-2");
        auto dialog = makeDialog(&m_tts);
        QVERIFY(SyntheticAudioInputs::unplug(desk));
        QVERIFY(SyntheticAudioInputs::unplug(headset));
        QCOMPARE(dialog->comboBoxMicName->count(), 0);
        QCOMPARE(dialog->comboBoxMicName->currentIndex(), -1);
        // With an empty list there is no input to fall back on. OK must still work, and it stores
        // an empty id in place of the earlier one.
        dialog->btnSave->click();
        QCOMPARE(microphoneInBroker(), QString());
        // Back for the following tests, under new ids.
        SyntheticAudioInputs::plug(QStringLiteral("Desk microphone@40"));
        SyntheticAudioInputs::plug(QStringLiteral("USB headset@80"));
    }

    void speechPage()
    {
        auto dialog = makeDialog(&m_tts);
        // Opening hands the engine the stored voice and speed, without
        // stopping what the live view may be reading.
        QCOMPARE(m_tts.calls, (QStringList{"setSpeed 0", "setVoice 0"}));
        m_tts.calls.clear();
        dialog->horizontalSlider->setValue(3);
        dialog->lineEdit->setText(QStringLiteral("Read this"));
        dialog->btnTesterTTS->click();
        // The order matters: speech in progress is stopped first, voice and speed are handed over
        // next, and the text comes last so that it is read with them. Speed 3 appears twice, once
        // ahead of the stop and once right before the text.
        QCOMPARE(m_tts.calls, (QStringList{"setSpeed 3", "stop", "setVoice -1", "setSpeed 3", "speak Read this"}));
    }
};

QTEST_MAIN(TestSettingPages)
#include "tst_settingpages.moc"
