// The host's wireless-camera notices with the recording settings module: the
// firmware notice (shown while the module wants it, its check box stored
// however it closes, one at a time) and the dongle popup.
#include "CompositeWidget.h"
#include "DongleProgressWidget.h"
#include "KiruVision.h"
#include "PlaceholderSetting.h"
#include "PlaceholderWhiteboardUI.h"
#include "RecordingLauncher.h"
#include "RecordingPrompt.h"
#include "UpdateAvailableDialog.h"
#include "ModalGuard.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// Runs `answer` on the next notice that opens (from the event loop the
// notice runs), so the test never blocks on it.
void whenNoticeOpens(const std::function<void(UpdateAvailableDialog*)>& answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* notice = qobject_cast<UpdateAvailableDialog*>(widget); notice && notice->isVisible()) {
                timer->deleteLater();
                answer(notice);
                return;
            }
        }
    });
    timer->start();
}

int visibleNotices()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<UpdateAvailableDialog*>(widget) && widget->isVisible();
    return count;
}
}

class TestHostNotices : public QObject
{
    Q_OBJECT

private:
    // This test waits in real modal loops: the notices' dialogs, answered from within their own loop.
    ModalGuard::Expected m_ownModalLoops;
    RecordingLauncher m_launcher;
    RecordingPrompt m_prompt;

    PlaceholderSetting* setting() { return ModuleInstance<PlaceholderSetting>::instance(); }

private slots:
    void initTestCase()
    {
        qputenv("KIRU_CAMERA_BACKEND", "none");
    }

    void cleanup()
    {
        // The host keeps a use of the whiteboard module; drop it between tests.
        if (PlaceholderWhiteboardUI* whiteboard = ModuleInstance<PlaceholderWhiteboardUI>::instance())
            whiteboard->release();
    }

    void firmwareNotice()
    {
        KiruVision window;
        CompositeWidget* host = window.host();
        QVERIFY(host->childrenBuilt());
        QVERIFY(setting()->showPadlensUpdateMessage);

        // Cleared and closed through its frame: false is stored; a second
        // signal while it is open shows no second notice.
        int seen = 0;
        whenNoticeOpens([&](UpdateAvailableDialog* notice) {
            ++seen;
            QCOMPARE(notice->windowTitle(), QStringLiteral("A new Padlens update is available!"));
            QVERIFY(notice->checkNextTime->isChecked());
            host->showFwAvailableMessage();
            QCOMPARE(visibleNotices(), 1);
            notice->checkNextTime->click();
            notice->reject();
        });
        host->showFwAvailableMessage();
        QCOMPARE(seen, 1);
        QVERIFY(!setting()->showPadlensUpdateMessage);

        // Honoured at the next signal: no notice at all.
        host->showFwAvailableMessage();
        QCOMPARE(visibleNotices(), 0);

        // Shown again once the flag is back, and kept on with OK.
        setting()->showPadlensUpdateMessage = true;
        whenNoticeOpens([&](UpdateAvailableDialog* notice) {
            ++seen;
            notice->btnOK->click();
        });
        host->showFwAvailableMessage();
        QCOMPARE(seen, 2);
        QVERIFY(setting()->showPadlensUpdateMessage);
    }

    void donglePopup()
    {
        KiruVision window;
        window.resize(909, 600);
        window.show();
        CompositeWidget* host = window.host();
        QVERIFY(host->childrenBuilt());
        host->endDongleProgress(); // nothing to end
        const QList<DongleProgressWidget*> popups = host->findChildren<DongleProgressWidget*>();
        QCOMPARE(popups.size(), 1);
        DongleProgressWidget* popup = popups.first();
        QVERIFY(!popup->isVisible());

        host->showDongleProgress();
        host->showDongleProgress();
        QCOMPARE(host->findChildren<DongleProgressWidget*>().size(), 1);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->label->text(), QStringLiteral("Dongle is starting AP mode"));
        // In the middle of the host (to a pixel: halves round down).
        QVERIFY((popup->geometry().center() - host->rect().center()).manhattanLength() <= 2);
        host->endDongleProgress();
        QVERIFY(!popup->isVisible());
    }
};

QTEST_MAIN(TestHostNotices)
#include "tst_hostnotices.moc"
