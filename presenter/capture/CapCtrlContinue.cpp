/*
 * Runs the time-lapse panel. The sliders hold indexes into TimeLapseTables, and their handlers
 * turn these into the totalTime and intervalTime that clickStart() hands to the camera. The
 * camera's status word comes back through updateUIWithActionStatus(), which sets hqOffered and
 * hqInProgress; these decide whether the HQ box shows and whether a start is possible. hqSeries
 * remembers which kind of series was started, so that the matching stop is called.
 */
#include "CapCtrlContinue.h"

#include "AccessibleNames.h"
#include "CameraObjectIntf.h"
#include "CaptureBaseCtrl.h"
#include "PresenterResources.h"
#include "Prompt.h"
#include "VelorDataManager.h"

#include <QCoreApplication>
#include <QPainter>

namespace {
constexpr int ArrowWidth = 30;
constexpr int ArrowHeight = 45;
constexpr int ArrowRoom = 5;
constexpr int SliderPageStep = 3;

// The static lives inside the function, so the image is loaded at the first paint, after the
// constructor has called ensurePresenterResources().
const QImage& arrowImage()
{
    static const QImage image(QStringLiteral(":/icons/resources/visionMainWidget/panelDocCam/subArrow.png"));
    return image;
}

const QImage& backgroundImage()
{
    static const QImage image(QStringLiteral(":/icons/resources/visionMainWidget/subBackGround.png"));
    return image;
}
}

CapCtrlContinue::CapCtrlContinue(QWidget* parent, VisionMainIntf* controller, KiruVisionCameraBase* base)
    : StageContCapturePanel(parent)
{
    ensurePresenterResources();
    setupUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
    cameraBase.hold(base, [] { return acquireKiruVisionCameraBaseImpl(QString()); });
    visionMain.hold(controller, [] { return acquireVisionMainImpl(); });

    connect(sliderInterval, &QSlider::valueChanged, this, &CapCtrlContinue::intervalChange);
    connect(sliderTotalTime, &QSlider::valueChanged, this, &CapCtrlContinue::totalTimeChange);
    connect(btnStartStop, &QAbstractButton::clicked, this, &CapCtrlContinue::clickStart);
    connect(hqCheckBox, &QCheckBox::stateChanged, this, &CapCtrlContinue::clickHQCapture);
    if (cameraBase)
        connect(cameraBase.get(), &KiruVisionCameraBase::actionStatusChanged, this,
                &CapCtrlContinue::updateUIWithActionStatus);
    for (QSlider* slider : {sliderInterval, sliderTotalTime}) {
        // Slider values are table indexes, so the last valid one is Steps - 1.
        slider->setRange(0, TimeLapseTables::Steps - 1);
        slider->setPageStep(SliderPageStep);
    }
    // A slider whose value does not change emits no valueChanged, so the first values and texts
    // are set by hand. The total goes first because it sets the interval slider's maximum.
    totalTimeChange(0);
    intervalChange(0);
    // Made after the camera connected, the panel takes the status word
    // announced so far (see KiruVisionCameraBase::announcedState).
    if (cameraBase) {
        const KiruVisionCameraBase::AnnouncedState state = cameraBase->announcedState();
        if (state.statusAnnounced)
            updateUIWithActionStatus(state.actionStatus);
    }

    dataManager = std::make_unique<VelorDataManager>(QString());
    if (!dataManager->isReady())
        connect(dataManager.get(), &VelorDataManager::serverReady, this, &CapCtrlContinue::updateTimeLapseStaus,
                Qt::QueuedConnection);
}

// Defined here, where VelorDataManager is a complete type, which deleting it through dataManager
// needs.
CapCtrlContinue::~CapCtrlContinue() = default;

QString CapCtrlContinue::unitText(TimeLapseTables::Unit unit) const
{
    switch (unit) {
    case TimeLapseTables::Unit::Minute: return tr("Min");
    case TimeLapseTables::Unit::Hour: return tr("Hour");
    case TimeLapseTables::Unit::Second: break;
    }
    return tr("Sec");
}

void CapCtrlContinue::showTotal()
{
    const TimeLapseTables::Reading r = TimeLapseTables::readTotal(totalTime);
    textTotleTime->setText(QString::number(r.number));
    unitTotleTime->setText(unitText(r.unit));
}

void CapCtrlContinue::showInterval()
{
    const TimeLapseTables::Reading r = TimeLapseTables::readInterval(intervalTime);
    textInterval->setText(QString::number(r.number));
    unitInterval->setText(unitText(r.unit));
}

void CapCtrlContinue::updateString()
{
    retranslateUi(this);
    // Accessible names come from the tool tips and the unit words from tr(), so both are renewed
    // after the texts change language.
    AccessibleNames::nameTreeFromToolTips(this);
    showTotal();
    showInterval();
}

void CapCtrlContinue::totalTimeChange(int index)
{
    const int total = TimeLapseTables::totalAt(index);
    // The interval never exceeds half the total time; lowering the maximum
    // below the slider's value moves the slider, which updates the interval.
    sliderInterval->setMaximum(TimeLapseTables::maxIntervalIndex(total));
    // The call above may already have run intervalChange(), before the new total is stored. That
    // works because intervalChange() uses only its index. If the slider stood at 6 and the maximum
    // drops to 4, it receives 4.
    totalTime = total;
    showTotal();
}

void CapCtrlContinue::intervalChange(int index)
{
    intervalTime = TimeLapseTables::intervalAt(index);
    showInterval();
}

// The start button is left out, since it must stay usable to stop the series.
void CapCtrlContinue::setControlsEnabled(bool enabled)
{
    sliderInterval->setEnabled(enabled);
    sliderTotalTime->setEnabled(enabled);
    hqCheckBox->setEnabled(enabled);
}

void CapCtrlContinue::clickStart(bool checked)
{
    if (!checked) {
        // The stop follows hqSeries rather than hqOffered, which a status word can change while
        // the series runs.
        if (hqSeries) {
            hqSeries = false;
            if (cameraBase)
                cameraBase->stopTimeLapseHQCapture();
        } else if (cameraBase) {
            cameraBase->stopTimeLapseCapture();
        }
        setControlsEnabled(true);
        return;
    }
    // The box can be hidden yet still checked after the camera withdraws HQ, so a checked box
    // alone does not start an HQ series.
    if (!hqCheckBox->isChecked() || !hqOffered) {
        hqSeries = false;
        if (cameraBase)
            cameraBase->startTimeLapseCapture(totalTime, intervalTime);
    } else {
        // The prompt only informs: its result is not used, and the series starts after it in
        // either case.
        if (cameraBase && cameraBase->isRecording())
            Prompt::information(this, QCoreApplication::applicationName(),
                                tr("Warning: The recording will pause for a split second each time the HQ capture "
                                   "feature is triggered")
                                    + QLatin1Char('\n') + tr("capture is started."));
        hqSeries = true;
        if (cameraBase)
            cameraBase->startTimeLapseHQCapture(totalTime, intervalTime);
    }
    setControlsEnabled(false);
}

void CapCtrlContinue::endTimeLapseImageCapture()
{
    // The camera base ended the series itself: nothing to stop.
    btnStartStop->setChecked(false);
    // setChecked() does not emit clicked, so clickStart() is not run and the series state is reset
    // by hand.
    hqSeries = false;
    setControlsEnabled(true);
}

// Moves the slider to the new floor even from a higher value: with floor 0, a slider at 7 goes
// back to 0.
void CapCtrlContinue::setIntervalFloor(int index)
{
    sliderInterval->setMinimum(index);
    sliderInterval->setValue(index);
}

void CapCtrlContinue::clickHQCapture(int state)
{
    if (state == Qt::Checked) {
        setIntervalFloor(TimeLapseTables::HqIntervalFloor);
        // Called directly because a slider already at the floor emits no signal.
        intervalChange(TimeLapseTables::HqIntervalFloor);
    } else {
        setIntervalFloor(0);
        intervalChange(0);
    }
    updateStartEnabled();
}

void CapCtrlContinue::updateStartEnabled()
{
    // All three conditions must hold to block a start; with the box unchecked, a running HQ
    // capture does not matter.
    btnStartStop->setEnabled(!(hqOffered && hqCheckBox->isChecked() && hqInProgress));
}

void CapCtrlContinue::updateUIWithActionStatus(uint status)
{
    hqOffered = status & CaptureBaseCtrl::HqOfferedBit;
    hqInProgress = status & CaptureBaseCtrl::HqRunningBit;
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    // The flags above are taken over in any case, but the box and the floor stay as they are while
    // the camera adjusts or is absent.
    if (camera && !camera->isAdjusting()) {
        hqCheckBox->setVisible(hqOffered);
        if (hqCheckBox->isChecked()) {
            const int floor = hqOffered ? TimeLapseTables::HqIntervalFloor : 0;
            // Without this test every status word would throw the user's chosen interval back to
            // the floor.
            if (sliderInterval->minimum() != floor)
                setIntervalFloor(floor);
        }
    }
    // While a series runs the button is left alone; otherwise an HQ capture in progress could
    // disable the only way to stop it.
    if (!btnStartStop->isChecked())
        updateStartEnabled();
}

void CapCtrlContinue::updateTimeLapseStaus()
{
    // Nothing is read from the broker: the popup always starts at 5 s and
    // 1 min. The broker is only asked whether it is ready.
    if (dataManager)
        dataManager->isReady();
}

void CapCtrlContinue::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The arrow is painted first and the background over it. At height 200 the arrow spans rows
    // 155 to 199 and the background rows 0 to 194, so the arrow's lowest 5 rows stay clear of it.
    painter.drawImage(QRect(0, height() - ArrowHeight, ArrowWidth, ArrowHeight), arrowImage());
    painter.drawImage(QRect(0, 0, width(), height() - ArrowRoom), backgroundImage());
}
