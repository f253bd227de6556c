#include "WifiConnectionDialog.h"

#include <QSignalSpy>
#include <QTest>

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
        QCOMPARE(box.bar->maximum(), 0);
    }

    void takeOverShowsOnlyTheTip()
    {
        WifiConnectionDialog box(nullptr);
        QSignalSpy canceled(&box, &WifiConnectionDialog::connectionCanceled);
        box.startWithStealTip(true);
        box.show();
        QVERIFY(box.stealTipDialog()->isVisible());
        QCOMPARE(box.windowOpacity(), 0.0);
        box.endStealTip();
        QVERIFY(!box.stealTipDialog()->isVisible());
        QCOMPARE(box.windowOpacity(), 1.0);
        QCOMPARE(canceled.count(), 1);
    }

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
        box.hide();
        QCOMPARE(canceled.count(), 1);
    }

    void deviceSettingVariantCancelsOnlyDuringATakeOver()
    {
        WifiConnectionDialog box(nullptr, WifiConnectionDialog::Variant::DeviceSetting);
        QSignalSpy canceled(&box, &WifiConnectionDialog::connectionCanceled);
        box.startWithStealTip(true);
        box.show();
        box.stealTipDialog()->close();
        QCOMPARE(canceled.count(), 0);
        QVERIFY(box.isVisible());
        box.stealTipDialog()->btnClose->click();
        QCOMPARE(canceled.count(), 1);
        box.endStealTip();
        box.hide();
        box.stealTipDialog()->btnClose->click();
        QCOMPARE(canceled.count(), 1);
        box.setText(QStringLiteral("Connecting"));
        box.updateLanguage();
        QVERIFY(box.label->text().isEmpty());
    }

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
