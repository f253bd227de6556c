/*
 * Checks a small connection box that shows a busy bar and a text or, during a take-over, turns
 * fully transparent and leaves only its tip dialog to be seen. The take-over flag is set with
 * startWithStealTip() and acted on by the next show(), so the order of these two calls decides
 * what appears. Closing the tip or hiding the box may send connectionCanceled, and the tests count
 * how often for both variants. Some let the receiver hide the box from within that signal, as its
 * holders do, which can send it again. The last tests read single pixels of the drawn box.
 */
#include "WifiConnectionDialog.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// Lets the enum travel in a QVariant, which the test data columns and QFETCH need.
Q_DECLARE_METATYPE(WifiConnectionDialog::Variant)

class TestWifiConnectionDialog : public QObject
{
    Q_OBJECT

private slots:
    void freshBoxIsBusyAndOpaque()
    {
        WifiConnectionDialog box(nullptr);
        QCOMPARE(box.size(), QSize(280, 70));
        box.show();
        QVERIFY(box.isVisible());
        QCOMPARE(box.windowOpacity(), 1.0);
        QVERIFY(!box.stealTipDialog()->isVisible());
        QVERIFY(box.label->text().isEmpty());
        // A range from 0 to 0 makes a Qt progress bar show activity without a percentage.
        QCOMPARE(box.bar->maximum(), 0);
    }

    void takeOverShowsOnlyTheTip()
    {
        WifiConnectionDialog box(nullptr);
        QSignalSpy canceled(&box, &WifiConnectionDialog::connectionCanceled);
        box.startWithStealTip(true);
        box.show();
        QVERIFY(box.stealTipDialog()->isVisible());
        // The box is transparent but not hidden: for Qt it stays shown, and endStealTip() only has
        // to restore the opacity. In this variant that call also counts as a cancel.
        QCOMPARE(box.windowOpacity(), 0.0);
        box.endStealTip();
        QVERIFY(!box.stealTipDialog()->isVisible());
        QCOMPARE(box.windowOpacity(), 1.0);
        QCOMPARE(canceled.count(), 1);
    }

    // The flag is read when the box is shown. Setting it on a visible box changes nothing until
    // the box is hidden and shown again.
    void flagSetWhileShownWaitsForTheNextShow()
    {
        WifiConnectionDialog box(nullptr);
        box.show();
        box.startWithStealTip(true);
        QVERIFY(!box.stealTipDialog()->isVisible());
        box.hide();
        box.show();
        QVERIFY(box.stealTipDialog()->isVisible());
    }

    void presenterCancelChain()
    {
        WifiConnectionDialog box(nullptr);
        int depth = 0;
        int maxDepth = 0;
        int count = 0;
        // The receiver runs directly inside the signal, so depth measures how far the calls nest.
        // The click gives count 1 at depth 1, hide() leads to count 2 at depth 2, and the inner
        // hide() adds no more. A holder must therefore bear being called again before its first
        // call has returned.
        connect(&box, &WifiConnectionDialog::connectionCanceled, &box, [&] {
            ++count;
            ++depth;
            maxDepth = qMax(maxDepth, depth);
            box.hide();
            --depth;
        });
        box.startWithStealTip(true);
        box.show();
        box.stealTipDialog()->btnClose->click();
        QCOMPARE(count, 2); // the hide closes the tip, which cancels again, nested
        QCOMPARE(maxDepth, 2);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.windowOpacity(), 1.0);
        QVERIFY(box.isStealTipStarted()); // only the holder clears the flag
    }

    void presenterHideOfBusyBoxCancelsOnce()
    {
        WifiConnectionDialog box(nullptr);
        QSignalSpy canceled(&box, &WifiConnectionDialog::connectionCanceled);
        box.show();
        // No take-over here: hiding the busy box is itself the cancel, sent once.
        box.hide();
        QCOMPARE(canceled.count(), 1);
    }

    void deviceSettingVariantCancelsOnlyDuringATakeOver()
    {
        WifiConnectionDialog box(nullptr, WifiConnectionDialog::Variant::DeviceSetting);
        QSignalSpy canceled(&box, &WifiConnectionDialog::connectionCanceled);
        box.startWithStealTip(true);
        box.show();
        box.stealTipDialog()->btnClose->click();
        QCOMPARE(canceled.count(), 1);
        // Nothing hides the box on the signal in this test, and the box does not do it by itself.
        QVERIFY(box.isVisible());
        box.endStealTip(); // the holder's own close of the tip: quiet
        QCOMPARE(canceled.count(), 1);
        box.hide();
        // With the box hidden and the take-over ended, the same button sends nothing more.
        box.stealTipDialog()->btnClose->click();
        QCOMPARE(canceled.count(), 1);
        box.setText(QStringLiteral("Connecting"));
        // In this variant a change of language empties the label, so the text has to be set again
        // afterwards.
        box.updateLanguage();
        QVERIFY(box.label->text().isEmpty());
    }

    // Escape and the frame's close on the tip are Cancel in both variants,
    // so no invisible modal box stays behind.
    void tipEscapeAndFrameCloseCancel_data()
    {
        QTest::addColumn<WifiConnectionDialog::Variant>("variant");
        QTest::addColumn<bool>("escape"); // else the frame's close
        QTest::newRow("presenter, Escape") << WifiConnectionDialog::Variant::Presenter << true;
        QTest::newRow("presenter, frame") << WifiConnectionDialog::Variant::Presenter << false;
        QTest::newRow("device setting, Escape") << WifiConnectionDialog::Variant::DeviceSetting << true;
        QTest::newRow("device setting, frame") << WifiConnectionDialog::Variant::DeviceSetting << false;
    }

    void tipEscapeAndFrameCloseCancel()
    {
        QFETCH(WifiConnectionDialog::Variant, variant);
        QFETCH(bool, escape);
        WifiConnectionDialog box(nullptr, variant);
        // The holders hide the box on a cancel.
        connect(&box, &WifiConnectionDialog::connectionCanceled, &box, &QWidget::hide);
        QSignalSpy canceled(&box, &WifiConnectionDialog::connectionCanceled);
        box.startWithStealTip(true);
        box.show();
        StealTipDialog* tip = box.stealTipDialog();
        // The frame's close goes through the native window, so the tip must really be on the
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(tip));
        if (escape)
            QTest::keyClick(tip, Qt::Key_Escape);
        else
            tip->windowHandle()->close(); // as the window manager does
        // Not an exact number, because hiding the box can send a second, nested cancel, depending
        // on the variant.
        QVERIFY(canceled.count() >= 1);
        QVERIFY(!box.isVisible());
        QVERIFY(!tip->isVisible());
        QCOMPARE(box.windowOpacity(), 1.0);
    }

    void takeOverShowsNothingOfTheBox()
    {
        WifiConnectionDialog box(nullptr);
        box.setText(QStringLiteral("Connecting to Room 12"));
        box.startWithStealTip(true);
        box.show();
        QVERIFY(!box.bar->isVisible());
        QVERIFY(!box.label->isVisible());
        QCOMPARE(box.windowOpacity(), 0.0);
        // Neither the frame nor the bar nor the label is drawn.
        const QImage image = box.grab().toImage();
        QVERIFY(image.pixelColor(0, 0) != QColor(150, 150, 150));
        QVERIFY(image.pixelColor(140, 4) != QColor(190, 190, 190));
        box.endStealTip();
        QVERIFY(box.bar->isVisible());
        QVERIFY(box.label->isVisible());
        QCOMPARE(box.grab().toImage().pixelColor(0, 0), QColor(150, 150, 150));
    }

    // The box is 280 by 70, so row 35 and column 140 run through its middle. The frame is two
    // pixels wide: columns 0 and 1 are grey and column 2 is black. Column 140 is light near the
    // top and dark near the bottom, where only an upper limit is checked and not an exact shade.
    void painting()
    {
        WifiConnectionDialog box(nullptr);
        const QImage image = box.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(150, 150, 150));
        QCOMPARE(image.pixelColor(1, 35), QColor(150, 150, 150));
        QCOMPARE(image.pixelColor(2, 35), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(140, 4), QColor(190, 190, 190));
        QVERIFY(image.pixelColor(140, 66).red() < 80);
    }
};

QTEST_MAIN(TestWifiConnectionDialog)
#include "tst_wificonnectiondialog.moc"
