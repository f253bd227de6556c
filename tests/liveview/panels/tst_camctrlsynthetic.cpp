// The camera panels against the synthetic document camera: the camera base's
// status word lays out the bar, and a page's command comes back as the
// camera's report that checks the page's button.

#include "CameraConstants.h"
#include "DocCamCtrlBase.h"
#include "DocCamCtrlBrightness.h"
#include "DocCamCtrlEffect.h"
#include "KiruVisionCameraBase.h"
#include "LiveviewFakes.h"
#include "ui_DocCamCtrlBase.h"
#include "ui_DocCamCtrlBrightness.h"
#include "ui_DocCamCtrlEffect.h"

#include <QSignalSpy>
#include <QTest>

class TestCamCtrlSynthetic : public QObject
{
    Q_OBJECT

private slots:
    void roundTripThroughTheCamera()
    {
        KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
        QTRY_VERIFY(!base->getCameraList(KiruCamera::KindDocumentCamera).isEmpty());
        CameraObjectIntf* camera = base->getCameraList(KiruCamera::KindDocumentCamera).first();
        FakeVisionMain controller;
        controller.cameras[0] = camera;

        DocCamCtrlBase bar(nullptr, &controller);
        DocCamCtrlBrightness brightness(nullptr, &controller);
        DocCamCtrlEffect effect(nullptr, &controller);
        QSignalSpy status(base, &KiruVisionCameraBase::actionStatusChanged);
        base->setMainCamera(camera);
        QVERIFY(!status.isEmpty());
        const uint word = status.last().at(0).toUInt();

        // The bar shows exactly the available buttons and is sized to them.
        int shown = 0;
        for (QToolButton* b : bar.findChildren<QToolButton*>()) {
            QVERIFY2(b->isEnabled() == !b->isHidden(), qPrintable(b->objectName()));
            shown += !b->isHidden();
        }
        QCOMPARE(bar.ui->btnPause->isEnabled(), bool(word & KiruCamera::ActPause));
        if (!camera->isAdjusting())
            QCOMPARE(bar.width(), shown > 0 ? 45 * shown - 1 : 0);

        // Commands reach the camera and its reports come back to the pages.
        if (word & KiruCamera::ActBrightness) {
            brightness.ui->btnBri8->click();
            QTRY_VERIFY(brightness.ui->btnBri8->isChecked());
            brightness.ui->btnBri2->click();
            QTRY_VERIFY(brightness.ui->btnBri2->isChecked());
            QVERIFY(!brightness.ui->btnBri8->isChecked());
        }
        if (word & KiruCamera::ActNegative) {
            effect.ui->btnNegative->click();
            QTRY_VERIFY(effect.ui->btnNegative->isChecked());
        }
        QVERIFY2(word & KiruCamera::ActBrightness, "the synthetic document camera offers brightness");

        base->setMainCamera(nullptr);
        base->release();
    }
};

QTEST_MAIN(TestCamCtrlSynthetic)
#include "tst_camctrlsynthetic.moc"
