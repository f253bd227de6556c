// The "Sending..." bar of a push to the students: its size, text and look,
// centring over its screen, and hiding itself after each show.
#include "PushImageProgressBar.h"

#include <QApplication>
#include <QTest>

class TestPushBar : public QObject
{
    Q_OBJECT
private slots:
    void lookAndPlace()
    {
        QWidget screen;
        screen.resize(1000, 600);
        auto* bar = new PushImageProgressBar(&screen);
        QCOMPARE(bar->size(), QSize(280, 70));
        QCOMPARE(bar->text(), QStringLiteral("Sending..."));
        QVERIFY(!bar->isWindow());
        bar->centreOn(screen.rect());
        QCOMPARE(bar->pos(), QPoint(499 - 140, 299 - 35));

        // A 2-pixel grey frame, a black line, a gradient darkening downwards.
        const QImage look = bar->grab().toImage();
        QCOMPARE(look.pixelColor(0, 0), QColor(150, 150, 150));
        QCOMPARE(look.pixelColor(1, 35), QColor(150, 150, 150));
        QCOMPARE(look.pixelColor(2, 35), QColor(Qt::black));
        QCOMPARE(look.pixelColor(3, 3), QColor(190, 190, 190));
        QVERIFY(look.pixelColor(3, 66).red() < 80);
    }

    void hidesItselfAfterEachShow()
    {
        QWidget screen;
        screen.resize(600, 400);
        auto* bar = new PushImageProgressBar(&screen);
        bar->hide();
        screen.show();
        bar->show();
        QVERIFY(bar->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), PushImageProgressBar::ShownMs * 5);
    }
};

QTEST_MAIN(TestPushBar)
#include "tst_pushbar.moc"
