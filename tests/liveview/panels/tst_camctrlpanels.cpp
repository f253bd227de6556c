// Camera control bars and adjustment pages: what the action status word
// enables, shows and sizes; what each control sends to the main camera; how
// the pages follow the camera's reports.

#include "DocCamCtrlBase.h"
#include "DocCamCtrlBrightness.h"
#include "DocCamCtrlContrast.h"
#include "DocCamCtrlEffect.h"
#include "DocCamCtrlExposure.h"
#include "DocCamCtrlImgAdjustPanel.h"
#include "DocCamCtrlManualFocus.h"
#include "DocCamCtrlMisc.h"
#include "DocCamCtrlStraighten.h"
#include "DocCamCtrlWhiteBalance.h"
#include "KiruVisionCameraBase.h"
#include "LiveviewFakes.h"
#include "ui_DocCamCtrlBase.h"
#include "ui_DocCamCtrlImgAdjustPanel.h"
#include "ui_DocCamCtrlMisc.h"
#include "ui_DocCamCtrlStraighten.h"
#include "ui_DocCamCtrlWhiteBalance.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPixmap>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Each entry is a bit position from 0 to 31, and the result is those bits ORed into one word:
// bits({0, 4}) gives 1 + 16 = 17. A repeated position changes nothing and an empty list gives 0.
// The shift is done on an unsigned one so that bit 31 stays well defined.
uint bits(std::initializer_list<int> list)
{
    uint status = 0;
    for (int b : list)
        status |= 1u << b;
    return status;
}

// Every bit the two first-row bars read.
const uint AllBarBits = bits({0, 1, 2, 3, 4, 5, 8, 9, 10, 12, 14, 15, 19, 26, 28});

// Turns a class name from the data tables into a live panel, so one test body can serve many
// pages. The panels get no parent, which leaves the returned pointer as their only owner. An
// unknown name gives a null pointer, and the callers use the result unchecked, so a name in a data
// table must match one of these strings exactly.
std::unique_ptr<DocCamCtrlPanel> makePanel(const QString& name, VisionMainIntf* controller)
{
    if (name == "DocCamCtrlBase") return std::make_unique<DocCamCtrlBase>(nullptr, controller);
    if (name == "DocCamCtrlImgAdjustPanel") return std::make_unique<DocCamCtrlImgAdjustPanel>(nullptr, controller);
    if (name == "DocCamCtrlBrightness") return std::make_unique<DocCamCtrlBrightness>(nullptr, controller);
    if (name == "DocCamCtrlContrast") return std::make_unique<DocCamCtrlContrast>(nullptr, controller);
    if (name == "DocCamCtrlEffect") return std::make_unique<DocCamCtrlEffect>(nullptr, controller);
    if (name == "DocCamCtrlMisc") return std::make_unique<DocCamCtrlMisc>(nullptr, controller);
    if (name == "DocCamCtrlManualFocus") return std::make_unique<DocCamCtrlManualFocus>(nullptr, controller);
    if (name == "DocCamCtrlExposure") return std::make_unique<DocCamCtrlExposure>(nullptr, controller);
    if (name == "DocCamCtrlWhiteBalance") return std::make_unique<DocCamCtrlWhiteBalance>(nullptr, controller);
    if (name == "DocCamCtrlStraighten") return std::make_unique<DocCamCtrlStraighten>(nullptr, controller);
    return nullptr;
}

} // namespace

// The tests play both ends of a panel. They emit signals on the shared camera base as if the
// camera had reported something, and they read the fake camera's call list to see what the panel
// sent back. Checks follow an emit directly, without running the event loop, so they rely on the
// panels handling the signals at once. A panel must therefore exist before the emit that it is
// meant to hear.
class TestCamCtrlPanels : public QObject
{
    Q_OBJECT

private:
    // Source of the report signals. It is acquired once for the whole run and released once at the
    // end, so the panels of every test listen to the same object.
    KiruVisionCameraBase* base = nullptr;
    FakeVisionMain controller;
    // Shared by all tests and records each command as text, such as "zoomIn()". State left in it
    // by one test is seen by the next unless it is reset.
    FakeCamera camera{0, "doc-1"};

    // The warning names the missing child, because the caller's own check would only say that a
    // pointer was null.
    QWidget* child(QWidget* panel, const QString& name)
    {
        auto* w = panel->findChild<QWidget*>(name);
        if (!w)
            qWarning("no child %s", qPrintable(name));
        return w;
    }

private slots:
    void initTestCase()
    {
        base = acquireKiruVisionCameraBaseImpl(QString());
        QVERIFY(base);
    }
    void cleanupTestCase() { base->release(); }
    // Runs before each test function and again before each data row. It puts the main camera back
    // because some rows set it to null or to another camera. The automatic modes and the deskew
    // values are not reset here, so tests that change them set them back themselves.
    void init()
    {
        controller.cameras[0] = &camera;
        camera.calls.clear();
        camera.adjusting = false;
    }

    // One row per control of the two bars: a status word lacking only that
    // control's bit disables and hides it (and its twins) and nothing else.
    void barFollowsEachBit_data()
    {
        // The off column lists every button that must disappear with the bit. Bit 5 takes two
        // buttons from the first bar but only one from the second, and bit 26 drives one button in
        // each bar.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QStringList>("off");
        const QString b = "DocCamCtrlBase", m = "DocCamCtrlImgAdjustPanel";
        QTest::newRow("pause") << b << 4 << QStringList{"btnPause"};
        QTest::newRow("auto focus") << b << 0 << QStringList{"btnAutoFocus"};
        QTest::newRow("auto adjust") << b << 28 << QStringList{"btnAutoAdjust"};
        QTest::newRow("zoom in") << b << 1 << QStringList{"btnZoomIn"};
        QTest::newRow("zoom out") << b << 2 << QStringList{"btnZoomOut"};
        QTest::newRow("zoom reset") << b << 3 << QStringList{"btnZoomReset"};
        QTest::newRow("rotation: both rotate buttons") << b << 5 << QStringList{"btnRotate", "btnCounterRotate"};
        QTest::newRow("image adjustment") << b << 26 << QStringList{"btnImageAdjust"};
        QTest::newRow("menu return") << m << 26 << QStringList{"btnReturn"};
        QTest::newRow("brightness") << m << 8 << QStringList{"btnBrightness"};
        QTest::newRow("contrast") << m << 9 << QStringList{"btnContrast"};
        QTest::newRow("white balance") << m << 12 << QStringList{"btnWhiteBalance"};
        QTest::newRow("manual focus") << m << 14 << QStringList{"btnManualFocus"};
        QTest::newRow("exposure") << m << 10 << QStringList{"btnExposure"};
        QTest::newRow("rotation: straighten") << m << 5 << QStringList{"btnStraighten"};
        QTest::newRow("effect") << m << 15 << QStringList{"btnEffect"};
        QTest::newRow("modes") << m << 19 << QStringList{"btnMisc"};
    }
    void barFollowsEachBit()
    {
        QFETCH(QString, panel);
        QFETCH(int, bit);
        QFETCH(QStringList, off);
        auto p = makePanel(panel, &controller);
        // Starting from the full set and clearing one bit shows two things at once: the named
        // buttons depend on this bit, and none of the others do.
        const uint status = AllBarBits & ~(1u << bit);
        emit base->actionStatusChanged(status);
        const auto buttons = p->findChildren<QToolButton*>();
        // Guards the loop below, which would pass without checking anything if no buttons were
        // found.
        QCOMPARE(buttons.size(), 9);
        for (QToolButton* button : buttons) {
            const bool expectOn = !off.contains(button->objectName());
            QVERIFY2(button->isEnabled() == expectOn, qPrintable(button->objectName()));
            // The panel itself is never shown, so isVisible() would be false for every button.
            // isHidden() tells whether the button was hidden explicitly, which is what the status
            // word decides.
            QVERIFY2(button->isHidden() == !expectOn, qPrintable(button->objectName()));
        }
        // A bar of n buttons is 45 * n - 1 wide. With one button off that is 45 * 8 - 1 = 359, and
        // with both rotate buttons off it is 45 * 7 - 1 = 314.
        QCOMPARE(p->width(), 45 * (9 - int(off.size())) - 1);
    }

    // The bar's width and visibility follow the status word only with a
    // settled main camera; otherwise buttons keep their places.
    void barSizeAndSettling_data()
    {
        QTest::addColumn<uint>("status");
        QTest::addColumn<int>("cameraState"); // 0 settled, 1 adjusting, 2 none
        QTest::addColumn<int>("enabled");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("width");
        QTest::newRow("all nine bits") << AllBarBits << 0 << 9 << 9 << 404;
        // Two buttons remain, so the width is 45 * 2 - 1 = 89. With no buttons the expected width
        // is 0, not the -1 that the same formula would give.
        QTest::newRow("bits 0 and 4 only") << bits({0, 4}) << 0 << 2 << 2 << 89;
        QTest::newRow("no bits") << 0u << 0 << 0 << 0 << 0;
        // The status word still decides which buttons are enabled, but all nine stay shown and the
        // bar keeps its starting width of 404.
        QTest::newRow("adjusting: only enables") << bits({0, 4}) << 1 << 2 << 9 << 404;
        QTest::newRow("no camera: only enables") << bits({0, 4}) << 2 << 2 << 9 << 404;
    }
    void barSizeAndSettling()
    {
        QFETCH(uint, status);
        QFETCH(int, cameraState);
        QFETCH(int, enabled);
        QFETCH(int, shown);
        QFETCH(int, width);
        DocCamCtrlBase bar(nullptr, &controller);
        QCOMPARE(bar.width(), 404);
        // The camera's state is changed after the bar was built and before the status arrives, so
        // the bar has to look at the camera when it handles the status, not when it is
        // constructed.
        camera.adjusting = cameraState == 1;
        controller.cameras[0] = cameraState == 2 ? nullptr : &camera;
        emit base->actionStatusChanged(status);
        int e = 0, s = 0;
        for (QToolButton* b : bar.findChildren<QToolButton*>()) {
            // Both flags are added as 0 or 1, which makes the sums counts of enabled and of not
            // hidden buttons.
            e += b->isEnabled();
            s += !b->isHidden();
        }
        QCOMPARE(e, enabled);
        QCOMPARE(s, shown);
        QCOMPARE(bar.width(), width);
        // The counts alone would accept any two buttons. This pins them to the ones for bits 4 and
        // 0.
        if (status == bits({0, 4}) && cameraState == 0) {
            QVERIFY(!bar.ui->btnPause->isHidden());
            QVERIFY(!bar.ui->btnAutoFocus->isHidden());
        }
    }

    // Each control sends the listed command to the main camera; without a
    // main camera the same click sends nothing.
    void controlsSendToMainCamera_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("call");
        const QString b = "DocCamCtrlBase";
        QTest::newRow("pause") << b << "btnPause" << "freeze()";
        QTest::newRow("auto focus") << b << "btnAutoFocus" << "autoFocus()";
        QTest::newRow("auto adjust") << b << "btnAutoAdjust" << "autoAdjust()";
        QTest::newRow("zoom in") << b << "btnZoomIn" << "zoomIn()";
        QTest::newRow("zoom out") << b << "btnZoomOut" << "zoomOut()";
        QTest::newRow("zoom reset") << b << "btnZoomReset" << "zoomReset()";
        QTest::newRow("rotate right") << b << "btnRotate" << "rotateRight()";
        QTest::newRow("rotate left") << b << "btnCounterRotate" << "rotateLeft()";
        for (int n = 1; n <= 9; ++n) {
            // The nine buttons stand for steps of ten, so button 1 sends 10 and button 9 sends 90.
            // Contrast uses the same nine positions but counts from zero, so its buttons send 0 to
            // 8.
            QTest::addRow("brightness %d", n) << "DocCamCtrlBrightness" << QString("btnBri%1").arg(n)
                                              << QString("setBrightness(%1)").arg(10 * n);
            QTest::addRow("contrast %d", n) << "DocCamCtrlContrast" << QString("btnCon%1").arg(n)
                                            << QString("setContrast(%1)").arg(n - 1);
        }
        QTest::newRow("color") << "DocCamCtrlEffect" << "btnColor" << "setColorEffect(1)";
        QTest::newRow("negative") << "DocCamCtrlEffect" << "btnNegative" << "setColorEffect(2)";
        QTest::newRow("black and white") << "DocCamCtrlEffect" << "btnBlackWhite" << "setColorEffect(4)";
        QTest::newRow("text mode") << "DocCamCtrlMisc" << "btnEnhanceImage" << "setDocCamMode(1)";
        QTest::newRow("motion mode") << "DocCamCtrlMisc" << "btnMotion" << "setDocCamMode(0)";
        QTest::newRow("infinite mode") << "DocCamCtrlMisc" << "btnInfinite" << "setDocCamMode(8)";
        QTest::newRow("macro mode") << "DocCamCtrlMisc" << "btnMacro" << "setDocCamMode(16)";
        QTest::newRow("microscope mode") << "DocCamCtrlMisc" << "btnMicroscope" << "setDocCamMode(4)";
        QTest::newRow("near") << "DocCamCtrlManualFocus" << "btnNear" << "focusNear()";
        QTest::newRow("far") << "DocCamCtrlManualFocus" << "btnFar" << "focusFar()";
        QTest::newRow("exposure up") << "DocCamCtrlExposure" << "btnIncrease" << "increaseExposure()";
        QTest::newRow("exposure down") << "DocCamCtrlExposure" << "btnDecrease" << "decreaseExposure()";
        // The click toggles the box, so the expected argument of 1 holds only if the box starts
        // unchecked.
        QTest::newRow("auto exposure") << "DocCamCtrlExposure" << "checkAuto" << "setAutoExposure(1)";
        // The button numbers run against the levels: btnW1 sends level 4 and btnW5 sends level 0.
        // The report rows further down use the same reversal.
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("white balance level %d", n) << "DocCamCtrlWhiteBalance" << QString("btnW%1").arg(n)
                                                       << QString("setWhiteBalanceLevel(%1)").arg(5 - n);
        QTest::newRow("red up") << "DocCamCtrlWhiteBalance" << "btnIncRed" << "increaseRed()";
        QTest::newRow("red down") << "DocCamCtrlWhiteBalance" << "btnDecRed" << "decreaseRed()";
        QTest::newRow("blue up") << "DocCamCtrlWhiteBalance" << "btnIncBlue" << "increaseBlue()";
        QTest::newRow("blue down") << "DocCamCtrlWhiteBalance" << "btnDecBlue" << "decreaseBlue()";
        QTest::newRow("auto white balance") << "DocCamCtrlWhiteBalance" << "checkAuto" << "setAutoWhiteBalance(1)";
        QTest::newRow("straighten reset") << "DocCamCtrlStraighten" << "btnReset" << "setDeskewDegree(0)";
    }
    void controlsSendToMainCamera()
    {
        QFETCH(QString, panel);
        QFETCH(QString, control);
        QFETCH(QString, call);
        auto p = makePanel(panel, &controller);
        // The common button base class is needed because the controls are a mix of tool buttons
        // and check boxes.
        auto* button = qobject_cast<QAbstractButton*>(child(p.get(), control));
        QVERIFY(button);
        // The advanced white-balance view holds the red and blue steps.
        if (auto* wb = dynamic_cast<DocCamCtrlWhiteBalance*>(p.get()))
            wb->showAdvanceControl();
        // Drops whatever was recorded while the page was built or switched, so that the comparison
        // below sees the click alone.
        camera.calls.clear();
        button->click();
        // Comparing the whole list also catches a control that sends its command twice or sends a
        // second one along with it.
        QCOMPARE(camera.calls, QStringList{call});

        // No main camera now: the command is dropped.
        controller.cameras[0] = nullptr;
        // After the first click a checkable control may be left checked, and another click would
        // then mean something else: an automatic box would be switched off, and a mode button that
        // is already current sends nothing. Unchecking it makes the next click the same action as
        // the first. Auto-exclusive buttons are skipped because Qt does not let the checked one of
        // such a group be unchecked this way.
        if (button->isCheckable() && button->isChecked() && !button->autoExclusive())
            button->setChecked(false);
        button->click();
        // The list still holds the one entry from the first click, so nothing was sent to the old
        // camera either.
        QCOMPARE(camera.calls, QStringList{call});

        // Another main camera now: the command goes to it.
        FakeCamera second(0, "doc-2");
        controller.cameras[0] = &second;
        // The uncheck itself must stay silent. A command sent by it would appear in the second
        // camera's list next to the expected one.
        if (button->isCheckable() && button->isChecked() && !button->autoExclusive())
            button->setChecked(false);
        button->click();
        // The first camera gains no entry while the second gets exactly one. This shows that the
        // page asks the controller for the main camera on each click and does not hold on to an
        // earlier one.
        QCOMPARE(camera.calls, QStringList{call});
        QCOMPARE(second.calls, QStringList{call});
        // The second camera is destroyed at the end of this function before the panel is, because
        // it was declared later. The controller must stop pointing at it by then. If a check above
        // returns early, init() restores the pointer before the next row.
        controller.cameras[0] = &camera;
    }

    // The pages check the button of the camera's reported value; values
    // outside the levels leave the page as it was.
    void pagesFollowReports_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("checked"); // "" none
        // Before each report the page shows the baseline (first row of its kind).
        const QString br = "DocCamCtrlBrightness", co = "DocCamCtrlContrast", ef = "DocCamCtrlEffect",
                      wb = "DocCamCtrlWhiteBalance";
        // The two rows at 15 and 16 fix the border between the first and second level, and 95 is
        // the last value that still belongs to the ninth. Values below the range go to the first
        // button, while values above it are ignored and leave btnBri3 from the baseline of 30.
        QTest::newRow("brightness 15") << br << 15 << "btnBri1";
        QTest::newRow("brightness 16") << br << 16 << "btnBri2";
        QTest::newRow("brightness 50") << br << 50 << "btnBri5";
        QTest::newRow("brightness 95") << br << 95 << "btnBri9";
        QTest::newRow("brightness 96 changes nothing") << br << 96 << "btnBri3";
        QTest::newRow("brightness -5") << br << -5 << "btnBri1";
        // The button number is the reported value plus one, so 0 checks btnCon1 and 8 checks
        // btnCon9. The value 9 has no button and leaves btnCon3 from the baseline of 2.
        QTest::newRow("contrast 0") << co << 0 << "btnCon1";
        QTest::newRow("contrast 8") << co << 8 << "btnCon9";
        QTest::newRow("contrast 9 changes nothing") << co << 9 << "btnCon3";
        QTest::newRow("effect color") << ef << 1 << "btnColor";
        QTest::newRow("effect black and white") << ef << 4 << "btnBlackWhite";
        // The effects use the values 1, 2 and 4, so 3 matches none of them and the baseline stays.
        QTest::newRow("effect 3 changes nothing") << ef << 3 << "btnNegative";
        QTest::newRow("level 0") << wb << 0 << "btnW5";
        QTest::newRow("level 4") << wb << 4 << "btnW1";
        // The baseline of level 2 checks btnW3. Level 5 clears that without checking another
        // button, whereas level 7 checks btnW1, the same button as level 4.
        QTest::newRow("level 5: none") << wb << 5 << "";
        QTest::newRow("level 7") << wb << 7 << "btnW1";
    }
    void pagesFollowReports()
    {
        QFETCH(QString, panel);
        QFETCH(int, value);
        QFETCH(QString, checked);
        auto p = makePanel(panel, &controller);
        // Baselines: brightness 30, contrast 2, negative, white-balance level 2.
        if (panel == "DocCamCtrlBrightness") {
            // The first report gives the page a known check, so a value that is ignored can be
            // told apart from one that clears everything.
            emit base->brightnessValueChanged(30);
            emit base->brightnessValueChanged(value);
        } else if (panel == "DocCamCtrlContrast") {
            emit base->contrastValueChanged(2);
            emit base->contrastValueChanged(uint(value));
        } else if (panel == "DocCamCtrlEffect") {
            emit base->colorEffectValueChanged(2);
            emit base->colorEffectValueChanged(value);
        } else {
            emit base->whiteBalanceLevelChanged(CameraObjectIntf::LEVEL_2);
            // The cast lets plain numbers such as 5 and 7 through as levels, which is how the rows
            // reach values outside 0 to 4.
            emit base->whiteBalanceLevelChanged(CameraObjectIntf::TUNELEVEL(value));
        }
        // All checked buttons are gathered, not just the expected one, so an old check left
        // standing next to the new one fails the test.
        QStringList nowChecked;
        for (QToolButton* b : p->findChildren<QToolButton*>()) {
            if (b->isChecked())
                nowChecked << b->objectName();
        }
        QCOMPARE(nowChecked, checked.isEmpty() ? QStringList() : QStringList{checked});
        // Checking a button because of a report must not send a command, or each report would be
        // echoed to the camera as a new setting.
        QVERIFY(camera.calls.isEmpty());
    }

    void whiteBalanceAutoDisarmsLevels()
    {
        // The page reads this while it is being built, so it has to be set first.
        camera.autoWhiteBalance = false;
        DocCamCtrlWhiteBalance page(nullptr, &controller);
        QVERIFY(page.ui->advanceGroup->isHidden());
        QVERIFY(!page.ui->checkAuto->isChecked());
        emit base->whiteBalanceLevelChanged(CameraObjectIntf::LEVEL_3);
        // Level 3 belongs to button 5 - 3 = 2.
        QVERIFY(page.ui->btnW2->isChecked());

        emit base->autoWhiteBalanceValueChanged(true);
        QVERIFY(page.ui->checkAuto->isChecked());
        for (auto* b : {page.ui->btnW1, page.ui->btnW2, page.ui->btnW3, page.ui->btnW4, page.ui->btnW5}) {
            QVERIFY(!b->isChecked());
            // Being unchecked is not enough here. While the buttons are also not checkable, a
            // click cannot leave a level looking selected with automatic white balance on.
            QVERIFY(!b->isCheckable());
        }
        // A later level report re-arms and checks one of them.
        emit base->whiteBalanceLevelChanged(CameraObjectIntf::LEVEL_1);
        // Level 1 maps to button 5 - 1 = 4. The button has to become checkable again before it can
        // take the check, so the handler's order matters.
        QVERIFY(page.ui->btnW4->isCheckable());
        QVERIFY(page.ui->btnW4->isChecked());
        // Turning automatic white balance off leaves the levels alone.
        emit base->autoWhiteBalanceValueChanged(false);
        QVERIFY(!page.ui->checkAuto->isChecked());
        QVERIFY(page.ui->btnW4->isChecked());
        QVERIFY(camera.calls.isEmpty());

        // Switching views keeps the page width.
        const int w = page.width();
        page.showAdvanceControl();
        QVERIFY(page.ui->simpleGroup->isHidden());
        QVERIFY(!page.ui->advanceGroup->isHidden());
        QCOMPARE(page.width(), w);
    }

    // Covers the state a page shows before any report arrives: both flags are set on the camera
    // first and the pages are built afterwards.
    void autoBoxesStartFromMainCamera()
    {
        camera.autoWhiteBalance = true;
        camera.autoExposure = true;
        DocCamCtrlWhiteBalance wb(nullptr, &controller);
        DocCamCtrlExposure ex(nullptr, &controller);
        QVERIFY(wb.ui->checkAuto->isChecked());
        // Starting in automatic mode disarms the levels just as a later report does.
        QVERIFY(!wb.ui->btnW1->isCheckable());
        QVERIFY(ex.findChild<QCheckBox*>("checkAuto")->isChecked());
        emit base->autoExposureValueChanged(false);
        QVERIFY(!ex.findChild<QCheckBox*>("checkAuto")->isChecked());
        QVERIFY(camera.calls.isEmpty());
        // init() does not reset these flags, and tests that click the automatic boxes need them to
        // start unchecked.
        camera.autoWhiteBalance = false;
        camera.autoExposure = false;
    }

    void modePageClicksAndReports()
    {
        DocCamCtrlMisc page(nullptr, &controller);
        emit base->docCamModeValueChanged(0);
        QVERIFY(page.ui->btnMotion->isChecked());

        // Clicking the current mode keeps it and sends nothing.
        page.ui->btnMotion->click();
        // A click on a checked, checkable button normally turns it off, and the buttons are not
        // exclusive, as the two checked ones below show. The page therefore has to restore the
        // check itself.
        QVERIFY(page.ui->btnMotion->isChecked());
        QVERIFY(camera.calls.isEmpty());

        // Another mode: sent, and both show checked until the camera reports.
        page.ui->btnMacro->click();
        QCOMPARE(camera.calls, QStringList{"setDocCamMode(16)"});
        QVERIFY(page.ui->btnMacro->isChecked());
        QVERIFY(page.ui->btnMotion->isChecked());
        // The report settles the choice: the old mode loses its check only now, not at the click.
        emit base->docCamModeValueChanged(16);
        QVERIFY(page.ui->btnMacro->isChecked());
        QVERIFY(!page.ui->btnMotion->isChecked());

        // A mode change in progress locks all five; its end unlocks all five,
        // including those the status word disabled.
        emit base->actionStatusChanged(bits({19, 20}));
        QVERIFY(!page.ui->btnMacro->isEnabled());
        emit base->docCamModeChanging(true);
        for (QToolButton* b : page.findChildren<QToolButton*>())
            QVERIFY(!b->isEnabled());
        emit base->docCamModeChanging(false);
        for (QToolButton* b : page.findChildren<QToolButton*>())
            QVERIFY(b->isEnabled());
        // The single entry is the macro click. Neither the reports nor the lock and unlock sent
        // anything.
        QCOMPARE(camera.calls.size(), 1);
    }

    void modePageWidth_data()
    {
        QTest::addColumn<uint>("status");
        QTest::addColumn<bool>("adjusting");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<int>("groupWidth");
        // The page is 2 wider than its button group. Going from one mode to five widens the group
        // from 44 to 208, which is 164 for four more buttons, or 41 each.
        QTest::newRow("all five modes") << bits({19, 20, 22, 23, 24}) << false << 210 << 208;
        QTest::newRow("motion only") << bits({19}) << false << 46 << 44;
        // The page stays at 209, one less than the 210 it would get if it were resized for five
        // modes, so this row can tell an untouched form from a recalculated one.
        QTest::newRow("adjusting keeps the form size") << bits({19}) << true << 209 << 208;
    }
    void modePageWidth()
    {
        QFETCH(uint, status);
        QFETCH(bool, adjusting);
        QFETCH(int, pageWidth);
        QFETCH(int, groupWidth);
        DocCamCtrlMisc page(nullptr, &controller);
        camera.adjusting = adjusting;
        emit base->actionStatusChanged(status);
        QCOMPARE(page.width(), pageWidth);
        QCOMPARE(page.ui->btnsGroup->width(), groupWidth);
        QCOMPARE(page.ui->btnMotion->isHidden(), false);
        // Macro is hidden only when the camera is settled and bit 24 is missing. In the
        // motion-only row that is true, while in the adjusting row the button stays shown although
        // its bit is missing too.
        QCOMPARE(page.ui->btnMacro->isHidden(), !adjusting && !(status & (1u << 24)));
    }

    // The scale's ends keep clear of the slider: "+20 °" starts 12 px or
    // more right of its groove, "-20 °" ends left of it.
    void straightenScaleClearOfSlider()
    {
        DocCamCtrlStraighten page(nullptr, &controller);
        // The positions are only meaningful once the layout has run, so the page is really shown
        // and the test waits until its window is exposed.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QRect slider = page.ui->angleSlider->geometry();
        QLabel* max = page.ui->labelMax;
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the first
        // one past it. The label's indent counts because the text starts that far inside the
        // label. For a slider ending at pixel 149, the text must start at 162 or later.
        QVERIFY2(max->x() + max->indent() - (slider.right() + 1) >= 12,
                 qPrintable(QStringLiteral("the +20 label starts %1 px after the slider")
                                .arg(max->x() + max->indent() - slider.right() - 1)));
        // The label must be at least as wide as it asks for, otherwise room could be gained by
        // cutting off its text.
        QVERIFY(max->width() >= max->sizeHint().width());
        QVERIFY(page.ui->labelMin->geometry().right() < slider.left());
    }

    void straightenFollowsAndSends()
    {
        // The page asks the camera for its angle while it is built. A result of 0 means that the
        // query succeeded and the angle may be used.
        camera.deskewAngle = 3;
        camera.deskewResult = 0;
        DocCamCtrlStraighten page(nullptr, &controller);
        QCOMPARE(page.ui->angleSlider->value(), 3);
        // Setting the slider from the camera's own angle must not send that angle back.
        QVERIFY(camera.calls.isEmpty());

        emit base->deskweDegreeChanged(7);
        QCOMPARE(page.ui->angleSlider->value(), 7);
        QVERIFY(camera.calls.isEmpty());

        // Dragging sends every value passed; back on the reported angle, nothing.
        page.ui->angleSlider->setValue(8);
        page.ui->angleSlider->setValue(9);
        page.ui->angleSlider->setValue(7);
        // The filter compares with the reported angle of 7, not with the last value sent. That is
        // why 8 and 9 go out although no report came in between, and the return to 7 does not.
        QCOMPARE(camera.calls, (QStringList{"setDeskewDegree(8)", "setDeskewDegree(9)"}));

        emit base->actionStatusChanged(0);
        QVERIFY(!page.ui->angleSlider->isEnabled());
        QVERIFY(!page.ui->btnReset->isEnabled());
        // Straightening depends on the same bit 5 as the rotate buttons.
        emit base->actionStatusChanged(bits({5}));
        QVERIFY(page.ui->angleSlider->isEnabled());

        // A failed query leaves the slider at 0.
        camera.deskewResult = -1;
        DocCamCtrlStraighten failed(nullptr, &controller);
        QCOMPARE(failed.ui->angleSlider->value(), 0);
        QCOMPARE(failed.lastReportedAngle(), 0);
        // Later tests build straighten pages from the same camera, so the values go back to a
        // successful query with angle 0.
        camera.deskewResult = 0;
        camera.deskewAngle = 0;
    }

    void pagesEnableByTheirBits_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("bit");
        QTest::newRow("brightness level") << "DocCamCtrlBrightness" << "btnBri4" << 8;
        QTest::newRow("contrast level") << "DocCamCtrlContrast" << "btnCon4" << 9;
        QTest::newRow("colour") << "DocCamCtrlEffect" << "btnColor" << 15;
        QTest::newRow("black and white") << "DocCamCtrlEffect" << "btnBlackWhite" << 16;
        QTest::newRow("negative") << "DocCamCtrlEffect" << "btnNegative" << 17;
        QTest::newRow("motion") << "DocCamCtrlMisc" << "btnMotion" << 19;
        QTest::newRow("text") << "DocCamCtrlMisc" << "btnEnhanceImage" << 20;
        QTest::newRow("microscope") << "DocCamCtrlMisc" << "btnMicroscope" << 22;
        QTest::newRow("infinite") << "DocCamCtrlMisc" << "btnInfinite" << 23;
        QTest::newRow("macro") << "DocCamCtrlMisc" << "btnMacro" << 24;
        QTest::newRow("near") << "DocCamCtrlManualFocus" << "btnNear" << 14;
        QTest::newRow("exposure box") << "DocCamCtrlExposure" << "checkAuto" << 10;
        QTest::newRow("exposure steps") << "DocCamCtrlExposure" << "btnIncrease" << 11;
        QTest::newRow("white balance box") << "DocCamCtrlWhiteBalance" << "checkAuto" << 12;
        QTest::newRow("white balance levels") << "DocCamCtrlWhiteBalance" << "btnW2" << 13;
        QTest::newRow("red steps") << "DocCamCtrlWhiteBalance" << "btnDecRed" << 13;
        // The value -1 marks a control that no bit governs. It must stay enabled with every bit
        // set and also with none.
        QTest::newRow("white balance views follow no bit") << "DocCamCtrlWhiteBalance" << "btnAdvance" << -1;
    }
    void pagesEnableByTheirBits()
    {
        QFETCH(QString, panel);
        QFETCH(QString, control);
        QFETCH(int, bit);
        auto p = makePanel(panel, &controller);
        QWidget* w = child(p.get(), control);
        QVERIFY(w);
        // The first status has every bit but the tested one, and the second has that bit alone.
        // For bit 8 these are 0xFFFFFEFF and 0x100. Together they show that the control follows
        // this bit and needs no other. The test for a negative bit comes before the shift because
        // shifting by -1 is undefined.
        emit base->actionStatusChanged(~0u & ~(bit >= 0 ? 1u << bit : 0u));
        QCOMPARE(w->isEnabled(), bit < 0);
        emit base->actionStatusChanged(bit >= 0 ? 1u << bit : 0u);
        // isEnabled() is also false when a parent is disabled, so this check requires the groups
        // around the control to be enabled as well.
        QVERIFY(w->isEnabled());
    }

    void leavePatchReachesEveryButton()
    {
        DocCamCtrlImgAdjustPanel menu(nullptr, &controller);
        // Counts leave events for all buttons together. It only overrides a virtual function and
        // has no signals or slots of its own, so it can be a local class without Q_OBJECT.
        struct Counter : QObject
        {
            int leaves = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Leave)
                    ++leaves;
                // Returning false passes the event on, so the buttons still handle it as usual.
                return false;
            }
        } counter;
        for (QToolButton* b : menu.findChildren<QToolButton*>())
            b->installEventFilter(&counter);
        menu.macOpenUrlPatch();
        QCOMPARE(counter.leaves, 0); // queued
        // Delivers the events that the call above posted. The count of nine then means one leave
        // event for each button of the menu.
        QCoreApplication::processEvents();
        QCOMPARE(counter.leaves, 9);
    }

    // Every tool button's picture is there (the pictures are compiled into
    // the static library and must be registered before the forms load them).
    void iconsLoad_data()
    {
        QTest::addColumn<QString>("panel");
        for (const char* name : {"DocCamCtrlBase", "DocCamCtrlImgAdjustPanel", "DocCamCtrlBrightness",
                                 "DocCamCtrlContrast", "DocCamCtrlEffect", "DocCamCtrlMisc", "DocCamCtrlManualFocus",
                                 "DocCamCtrlExposure", "DocCamCtrlWhiteBalance"})
            QTest::newRow(name) << QString(name);
    }
    void iconsLoad()
    {
        QFETCH(QString, panel);
        auto p = makePanel(panel, &controller);
        const auto buttons = p->findChildren<QToolButton*>();
        QVERIFY(!buttons.isEmpty());
        // An icon made from a missing file is not itself null in Qt, so the test asks for an
        // actual pixmap, which is null when the picture could not be loaded.
        for (QToolButton* b : buttons)
            QVERIFY2(!b->icon().pixmap(36, 36).isNull(), qPrintable(b->objectName()));
        // These two pictures are loaded directly by path, since the button loop above does not
        // name them.
        for (const char* path : {":/icons/resources/visionMainWidget/panelDocCam/subArrow.png",
                                 ":/icons/resources/visionMainWidget/subBackGround.png"})
            QVERIFY2(!QPixmap(path).isNull(), path);
    }

    // A controller passed in from outside belongs to the caller. The inner braces destroy the bar
    // before the count is compared, and the count is taken relative to its earlier value because
    // all tests share the controller.
    void injectedControllerIsNotReleased()
    {
        const int before = controller.releases;
        { DocCamCtrlBase bar(nullptr, &controller); }
        QCOMPARE(controller.releases, before);
    }
};

// Supplies main() with the application object that widgets and pixmaps need. The generated moc
// file is included after it because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestCamCtrlPanels)
#include "tst_camctrlpanels.moc"
