// The small wireless-camera windows: the dongle popup and its frame (the
// connection box's), the firmware notice, and the access-point network page
// of both programs with the bad input it refuses.
#include "DongleProgressWidget.h"
#include "NetworkSetting.h"
#include "RecordingPrompt.h"
#include "SettingsTestSupport.h"
#include "UpdateAvailableDialog.h"
#include "WifiConnectionDialog.h"

#include <QSignalSpy>
#include <QTest>

// Lets a Variant be stored in a QVariant, which the typed test column and QFETCH rely on. The
// macro specialises a Qt template, so it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(NetworkSetting::Variant)

namespace {
// Packs four numbers with the first in the top byte: address(192, 168, 2, 1) is 0xC0A80201. Each
// argument must lie in 0 to 255, or its bits run into the neighbouring byte.
constexpr quint32 address(int a, int b, int c, int d)
{
    // The cast comes before the shift because 192 << 24 does not fit a signed 32-bit int.
    return quint32(a) << 24 | quint32(b) << 16 | quint32(c) << 8 | quint32(d);
}

// Puts the texts into the four edits as they are; setText does not consult a validator the way
// typing does. A list shorter than four is allowed, since value() returns an empty string past the
// end and so clears that edit.
void fill(NetworkSetting& page, const QStringList& fields)
{
    QLineEdit* edits[] = {page.ipEdit1, page.ipEdit2, page.ipEdit3, page.ipEdit4};
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(fields.value(i));
}
}

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the one it is named after.
class TestWirelessWindows : public QObject
{
    Q_OBJECT

private slots:
    void donglePopup()
    {
        QWidget host;
        host.resize(800, 600);
        DongleProgressWidget popup(&host);
        QCOMPARE(popup.size(), QSize(280, 70));
        // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator instead of a
        // percentage.
        QCOMPARE(popup.bar->maximum(), 0);
        QVERIFY(popup.label->text().isEmpty());
        // Two hundred wide letters cannot fit in 280 pixels. The popup must neither grow nor wrap,
        // so the label has to end up with a shortened text.
        popup.setText(QString(200, QLatin1Char('W')));
        QCOMPARE(popup.size(), QSize(280, 70));
        QVERIFY(!popup.label->wordWrap());
        QVERIFY(popup.label->text().size() < 200);
        saveScreenshot(&popup, QStringLiteral("dongle-popup"));
    }

    // The popup and the connection box are drawn by the one frame painter.
    void framesArePaintedAlike()
    {
        QWidget host;
        DongleProgressWidget popup(&host);
        WifiConnectionDialog box(nullptr);
        // grab() renders a widget that was never shown. The image is in device pixels, so the size
        // and coordinates below assume a device pixel ratio of 1.
        for (const QImage& image : {popup.grab().toImage(), box.grab().toImage()}) {
            QCOMPARE(image.size(), QSize(280, 70));
            QCOMPARE(image.pixelColor(0, 0), QColor(150, 150, 150));
            QCOMPARE(image.pixelColor(1, 35), QColor(150, 150, 150));
            // Columns 0 and 1 are border grey and column 2 is already black, which fixes the left
            // border at two pixels.
            QCOMPARE(image.pixelColor(2, 35), QColor(0, 0, 0));
            QCOMPARE(image.pixelColor(279, 69), QColor(150, 150, 150));
            QCOMPARE(image.pixelColor(140, 4), QColor(190, 190, 190));
            QVERIFY(image.pixelColor(140, 66).red() < 80);
        }
    }

    void firmwareNotice()
    {
        UpdateAvailableDialog notice(nullptr);
        QCOMPARE(notice.windowTitle(), QStringLiteral("A new Padlens update is available!"));
        QVERIFY(notice.isShowUpNextTimeChecked());
        QCOMPARE(notice.checkNextTime->text(), QStringLiteral("Always check if there is Padlens update at startup."));
        notice.show();
        saveScreenshot(&notice, QStringLiteral("firmware-notice"));
        // The box starts checked, so one click clears it. The choice must still be readable after
        // Escape has rejected the dialog.
        notice.checkNextTime->click();
        QTest::keyClick(&notice, Qt::Key_Escape);
        QCOMPARE(notice.result(), int(QDialog::Rejected));
        QVERIFY(!notice.isShowUpNextTimeChecked());
    }

    void networkPage_data()
    {
        QTest::addColumn<NetworkSetting::Variant>("variant");
        QTest::newRow("presenter") << NetworkSetting::Variant::Presenter;
        QTest::newRow("device setting") << NetworkSetting::Variant::DeviceSetting;
    }

    void networkPage()
    {
        QFETCH(NetworkSetting::Variant, variant);
        RecordingPrompt prompt;
        NetworkSetting page(nullptr, variant);
        QSignalSpy saved(&page, &NetworkSetting::setNetworkConfiguration);
        QCOMPARE(page.channelBox->count(), 11);
        // The page is not shown yet, so isVisible() would be false for both variants;
        // isVisibleTo() tells whether the bar would appear along with the page.
        QCOMPARE(page.titleBar->isVisibleTo(&page), variant == NetworkSetting::Variant::Presenter);
        QCOMPARE(bool(page.windowFlags() & Qt::FramelessWindowHint), variant == NetworkSetting::Variant::Presenter);

        page.btnDefault->click();
        QCOMPARE(page.ipLabel->text(), QStringLiteral("192.168.2.4"));
        QCOMPARE(page.channelBox->currentText(), QStringLiteral("6"));
        page.ipEdit4->setText(QStringLiteral("10"));
        QCOMPARE(page.ipLabel->text(), QStringLiteral("192.168.2.13"));
        page.btnSave->click();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().at(0).toUInt(), 6u);
        // The signal carries channel, address and mask in that order. The address is the typed
        // one, ending in 10, not the label's 13.
        QCOMPARE(saved.first().at(1).toUInt(), address(192, 168, 2, 10));
        QCOMPARE(saved.first().at(2).toUInt(), NetworkSetting::DefaultMask);
        QVERIFY(prompt.asked.isEmpty());

        page.setDongleConfiguration(11, address(10, 0, 0, 1), address(255, 255, 255, 0));
        QCOMPARE(page.ipEdit1->text(), QStringLiteral("10"));
        QCOMPARE(page.ipLabel->text(), QStringLiteral("10.0.0.4"));
        QCOMPARE(page.channelBox->currentText(), QStringLiteral("11"));
        page.btnSave->click();
        // One more than before: loading a configuration must not emit the signal itself, only the
        // click on Save.
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.last().at(0).toUInt(), 11u);
        QCOMPARE(saved.last().at(1).toUInt(), address(10, 0, 0, 1));
        QCOMPARE(saved.last().at(2).toUInt(), address(255, 255, 255, 0));
        if (variant == NetworkSetting::Variant::Presenter) {
            page.show();
            saveScreenshot(&page, QStringLiteral("network-page"));
            page.btnClose->click();
            QVERIFY(!page.isVisible());
        }
    }

    void badInputIsRefused_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("channel"); // 0: none given
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<QString>("named"); // a part of the message
        // A local of exactly quint32, because the type streamed into a row must match the type of
        // its column.
        const quint32 mask = NetworkSetting::DefaultMask;
        QTest::newRow("letters") << QStringList{"192", "16a", "2", "1"} << 6 << mask << "second number";
        // Only the leading space is wrong here; the number itself would be in range.
        QTest::newRow("blank") << QStringList{"192", "168", " 2", "1"} << 6 << mask << "third number";
        QTest::newRow("above 255") << QStringList{"192", "168", "2", "256"} << 6 << mask << "fourth number";
        QTest::newRow("nothing") << QStringList{"", "168", "2", "1"} << 6 << mask << "first number";
        QTest::newRow("minus") << QStringList{"-1", "168", "2", "1"} << 6 << mask << "first number";
        // 253 is a valid byte, but the label's range of plus 3 would end at 256.
        QTest::newRow("range beyond 255") << QStringList{"192", "168", "2", "253"} << 6 << mask << "fourth number";
        // Each number is in range on its own; it is the address as a whole that is refused.
        QTest::newRow("address 0") << QStringList{"0", "0", "0", "0"} << 6 << mask << "0.0.0.0";
        QTest::newRow("channel 12") << QStringList{"192", "168", "2", "1"} << 12 << mask << "channel";
        QTest::newRow("channel 0") << QStringList{"192", "168", "2", "1"} << 0 << mask << "channel";
        QTest::newRow("mask with a hole") << QStringList{"192", "168", "2", "1"} << 6 << address(255, 0, 255, 0)
                                          << "subnet mask";
    }

    void badInputIsRefused()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, channel);
        QFETCH(quint32, mask);
        QFETCH(QString, named);
        RecordingPrompt prompt;
        NetworkSetting page(nullptr);
        QSignalSpy saved(&page, &NetworkSetting::setNetworkConfiguration);
        // A configuration is shown as given, usable or not.
        page.setDongleConfiguration(uint(channel), address(192, 168, 2, 1), mask);
        // Must follow setDongleConfiguration, which writes the same four edits and would overwrite
        // the row's fields.
        fill(page, fields);
        page.btnSave->click();
        QVERIFY(saved.isEmpty());
        // Checked before first() is used, as that needs a non-empty list; a failing QCOMPARE
        // leaves the function.
        QCOMPARE(prompt.asked.size(), 1);
        QVERIFY2(prompt.asked.first().message.text.contains(named, Qt::CaseInsensitive),
                 qPrintable(prompt.asked.first().message.text));
    }
};

QTEST_MAIN(TestWirelessWindows)
#include "tst_wirelesswindows.moc"
