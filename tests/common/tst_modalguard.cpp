// The modal guard of every test program: a dialog that waits for an answer
// the test does not give fails the test function at once, naming the dialog;
// a dialog the test answers, and a modal window without a loop of its own,
// are left alone.

#include "ModalGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

class TestModalGuard : public QObject
{
    Q_OBJECT

private slots:
    void unansweredDialogFailsItsFunction_data();
    void unansweredDialogFailsItsFunction();
    void answeredDialogIsLeftAlone();
    void modalWindowWithoutItsOwnLoopIsLeftAlone();
    void functionTimeLimitIsSet();
    // Run in a child only (MODAL_GUARD_CHILD names the dialog to open).
    void child();
};

void TestModalGuard::unansweredDialogFailsItsFunction_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("named");
    QTest::newRow("message box") << "message box" << R"(QMessageBox "Upload": The network is unreachable.)";
    QTest::newRow("dialog") << "dialog" << R"(QDialog (networkError) "Network error")";
    QTest::newRow("input dialog") << "input dialog" << R"(QInputDialog "New folder")";
}

void TestModalGuard::unansweredDialogFailsItsFunction()
{
    QFETCH(QString, dialog);
    QFETCH(QString, named);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MODAL_GUARD_CHILD"), dialog);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("child")});
    // The child's own time limit would end a hang; the guard ends it first.
    QVERIFY(child.waitForFinished(-1));
    const QString output = QString::fromUtf8(child.readAll());
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(output.contains(QStringLiteral("FAIL!  : TestModalGuard::child() a modal dialog waits for an answer "
                                            "that the test does not give: ")
                             + named),
             qPrintable(output));
    // Rejected, the test went on to its end.
    QVERIFY2(output.contains(QStringLiteral("went on")), qPrintable(output));
}

void TestModalGuard::answeredDialogIsLeftAlone()
{
    ModalGuard::Expected expected;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Upload"), QStringLiteral("Go on?"),
                    QMessageBox::Yes | QMessageBox::No);
    QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Yes)->click(); });
    QCOMPARE(box.exec(), int(QMessageBox::Yes));
}

void TestModalGuard::modalWindowWithoutItsOwnLoopIsLeftAlone()
{
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50);
    QVERIFY(dialog.isVisible());
    dialog.accept();
    dialog.open();
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog || dialog.isVisible());
    QTest::qWait(50);
    QVERIFY(dialog.isVisible());
    dialog.reject();
}

void TestModalGuard::functionTimeLimitIsSet()
{
    // ctest runs every test with Qt Test's limit per function below its own.
    QVERIFY(qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") > 0);
}

void TestModalGuard::child()
{
    const QString which = qEnvironmentVariable("MODAL_GUARD_CHILD");
    if (which.isEmpty())
        QSKIP("run by unansweredDialogFailsItsFunction");
    if (which == QLatin1String("message box")) {
        QMessageBox::warning(nullptr, QStringLiteral("Upload"), QStringLiteral("The network is unreachable."));
    } else if (which == QLatin1String("dialog")) {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("networkError"));
        dialog.setWindowTitle(QStringLiteral("Network error"));
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    } else {
        bool ok = true;
        QInputDialog::getText(nullptr, QStringLiteral("New folder"), QStringLiteral("Name"), QLineEdit::Normal,
                              QString(), &ok);
        QVERIFY(!ok);
    }
    qInfo("went on");
}

QTEST_MAIN(TestModalGuard)
#include "tst_modalguard.moc"
