// The popup message centre (delay, replacement, texts, box kind) and the
// file-name editor with the rules a committed name must obey.

#include "FileNameEdit.h"
#include "FileNameRules.h"
#include "MEPopupMessageCenter.h"
#include "MediaTestSupport.h"

#include <QTest>

using namespace MediaTest;

// The message centre is one shared object, reached through acquireInst, while each editor is made
// anew by its test. Wording changed by retranslate therefore stays changed for the tests that run
// after it.
class TestFileNames : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test function and every data row. The prompt lives as long as
    // the test object, so without the clearing a box from one test would count in the next.
    void init() { prompt.asked.clear(); }
    void laterRequestReplacesTheWaitingOne();
    void ownTextAndTitleAreShown();
    void typeThreeWordingBeforeAndAfterRetranslate();
    void editorRefusesKeys_data();
    void editorRefusesKeys();
    void committedNames_data();
    void committedNames();

private:
    // Every box goes here, so that no test ever waits on a real window.
    RecordingPrompt prompt;
};

void TestFileNames::laterRequestReplacesTheWaitingOne()
{
    MEPopupMessageCenter* centre = MEPopupMessageCenter::acquireInst();
    centre->showMessageBox(MEPopupMessageCenter::FileExists);
    QTest::qWait(100);
    // The second request comes 100 ms after the first and must fall within ShowDelayMs. If the
    // first box had already been shown, the check for an empty list would fail.
    centre->showMessageBox(MEPopupMessageCenter::AccessDenied);
    QVERIFY(prompt.asked.isEmpty());
    QVERIFY(waitForBoxes(prompt, 1));
    // Another full delay passes, so that the replaced request would turn up as a second box if it
    // were still waiting.
    QTest::qWait(MEPopupMessageCenter::ShowDelayMs + 100);
    QCOMPARE(prompt.asked.size(), 1);
    const Prompt::Message& box = prompt.asked.first().message;
    QCOMPARE(box.text, QStringLiteral("Access is denied."));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.title.isEmpty());
}

void TestFileNames::ownTextAndTitleAreShown()
{
    MECustomMessage message;
    message.title = "Title";
    message.text = "Own text";
    // The kind has a wording of its own, but the text and title of the message passed along take
    // its place.
    MEPopupMessageCenter::acquireInst()->showMessageBox(MEPopupMessageCenter::FileMissing, message);
    QVERIFY(waitForBoxes(prompt, 1));
    QCOMPARE(prompt.asked.first().message.title, QStringLiteral("Title"));
    QCOMPARE(prompt.asked.first().message.text, QStringLiteral("Own text"));
}

void TestFileNames::typeThreeWordingBeforeAndAfterRetranslate()
{
    MEPopupMessageCenter* centre = MEPopupMessageCenter::acquireInst();
    const QString characters = QStringLiteral("\n\" / \\ : * ? < > |");
    // This comparison must come before any retranslate, which drops the word "the" from the
    // sentence. The list of characters is the same in both wordings.
    QCOMPARE(centre->messageText(MEPopupMessageCenter::ForbiddenCharacters),
             "File name cannot contain the following characters:" + characters);
    centre->retranslate();
    QCOMPARE(centre->messageText(MEPopupMessageCenter::ForbiddenCharacters),
             "File name cannot contain following characters:" + characters);
    QCOMPARE(centre->messageText(MEPopupMessageCenter::TypeCannotBeUploaded),
             QStringLiteral("Selected file type cannot be uploaded"));
    // A number without a wording gives an empty string.
    QVERIFY(centre->messageText(13).isEmpty());
}

void TestFileNames::editorRefusesKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Nine refused characters stand between ten letters, so exactly the ten letters are left.
    QTest::newRow("the nine characters") << QStringLiteral("a\\b/c*d:e?f\"g<h>i|j") << QStringLiteral("abcdefghij");
    // A period is refused only at the start of the name; the next row keeps one further in.
    QTest::newRow("leading period") << QStringLiteral(".profile") << QStringLiteral("profile");
    QTest::newRow("inner periods") << QStringLiteral("report.final") << QStringLiteral("report.final");
}

void TestFileNames::editorRefusesKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    FileNameEdit editor;
    // One key event is sent per character, so this tests refusal while typing. Whole names, as a
    // paste would bring them, are tested through FileNameRules::check.
    QTest::keyClicks(&editor, typed);
    QCOMPARE(editor.text(), expected);
}

void TestFileNames::committedNames_data()
{
    QTest::addColumn<QString>("name");
    // The verdict travels as an int, so the enum needs no registration with Qt's meta-type system.
    QTest::addColumn<int>("verdict");
    using V = FileNameRules::Verdict;
    QTest::newRow("plain") << QStringLiteral("Lesson 3") << int(V::Accepted);
    QTest::newRow("unicode") << QStringLiteral("Übung 3 – Käfer") << int(V::Accepted);
    QTest::newRow("pasted path") << QStringLiteral("../x") << int(V::Forbidden);
    QTest::newRow("slash") << QStringLiteral("a/b") << int(V::Forbidden);
    QTest::newRow("dot") << QStringLiteral(".") << int(V::Forbidden);
    QTest::newRow("dot dot") << QStringLiteral("..") << int(V::Forbidden);
    QTest::newRow("leading dot") << QStringLiteral(".hidden") << int(V::Forbidden);
    // The name is joined from pieces because a QString made from a plain C string would end at the
    // NUL.
    QTest::newRow("nul") << QString("a") + QChar(0) + "b" << int(V::Forbidden);
    QTest::newRow("empty") << QString() << int(V::Blank);
    QTest::newRow("blank") << QStringLiteral("   ") << int(V::Blank);
    // The limit counts UTF-8 bytes, not characters: 255 letters "a" just fit, while 128 letters of
    // two bytes each make 256 and are too long.
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('a')) << int(V::Accepted);
    QTest::newRow("256 bytes") << QString(256, QLatin1Char('a')) << int(V::TooLong);
    QTest::newRow("128 two-byte letters") << QString(128, QChar(0x00e9)) << int(V::TooLong);
}

void TestFileNames::committedNames()
{
    QFETCH(QString, name);
    QFETCH(int, verdict);
    QCOMPARE(int(FileNameRules::check(name)), verdict);
}

// The macro supplies main with an application object. The moc output is included below it because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestFileNames)
#include "tst_filenames.moc"
