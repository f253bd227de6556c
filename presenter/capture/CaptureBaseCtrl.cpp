/*
 * Turns clicks on the capture page into requests to the camera base, each followed by
 * switchToNonAreaCapture whether or not a camera base was there to ask. Status words come through
 * actionStatusChanged, plus once in the constructor for a state announced earlier. Both routes end
 * in updateUIWithActionStatus, which sets the high-quality button's state and, when the camera
 * allows it, refits the page's width to the buttons that are enabled.
 */
#include "CaptureBaseCtrl.h"

#include "AccessibleNames.h"
#include "CameraObjectIntf.h"
#include "PresenterResources.h"
#include "VelorDataManager.h"

#include <QCoreApplication>
#include <QEvent>

CaptureBaseCtrl::CaptureBaseCtrl(QWidget* parent, VisionMainIntf* controller, KiruVisionCameraBase* base)
    : StageCapturePage(parent)
{
    ensurePresenterResources();
    setupUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
    cameraBase.hold(base, [] { return acquireKiruVisionCameraBaseImpl(QString()); });
    visionMain.hold(controller, [] { return acquireVisionMainImpl(); });
    dataManager = std::make_unique<VelorDataManager>(QString());

    if (cameraBase) {
        connect(cameraBase.get(), &KiruVisionCameraBase::actionStatusChanged, this,
                &CaptureBaseCtrl::updateUIWithActionStatus);
        // Made after the camera connected, the page takes the status word
        // announced so far.
        const KiruVisionCameraBase::AnnouncedState state = cameraBase->announcedState();
        if (state.statusAnnounced)
            updateUIWithActionStatus(state.actionStatus);
    }
    connect(btnCapture, &QAbstractButton::clicked, this, &CaptureBaseCtrl::doCapture);
    connect(btnHqCapture, &QAbstractButton::clicked, this, &CaptureBaseCtrl::doHQCapture);
}

CaptureBaseCtrl::~CaptureBaseCtrl() = default;

void CaptureBaseCtrl::updateString()
{
    retranslateUi(this);
    // The names are taken from the tooltips, so they are renewed only after retranslateUi has put
    // those into the new language.
    AccessibleNames::nameTreeFromToolTips(this);
}

void CaptureBaseCtrl::doCapture()
{
    // The picture reaches the stage as imageCaptured; the page drops its copy.
    QImage unused;
    if (cameraBase)
        cameraBase->captureImage(&unused);
    emit switchToNonAreaCapture();
}

void CaptureBaseCtrl::doPushImage()
{
    QImage unused;
    if (cameraBase)
        cameraBase->getPushImage(&unused);
    emit switchToNonAreaCapture();
}

// The requester's name is set before the capture is asked for, so it is already in place when the
// picture arrives.
void CaptureBaseCtrl::doHQCapture()
{
    // The stage ignores a high-quality picture that another program asked for.
    if (dataManager)
        dataManager->setCurHqCaptureAp(QString::fromLatin1(HqRequester));
    if (cameraBase)
        cameraBase->captureHQImage();
    emit switchToNonAreaCapture();
}

// Four enabled buttons give 45 * 4 - 1 = 179 pixels, three give 134. Enabled state is counted, not
// visibility, so a caller sets the buttons' state before asking for the width.
int CaptureBaseCtrl::widthForEnabledButtons() const
{
    int enabled = 0;
    for (const QAbstractButton* b : {btnCapture, btnHqCapture, btnAreaCapture, btnContCapture})
        enabled += b->isEnabled() ? 1 : 0;
    return ButtonPitch * enabled - 1;
}

void CaptureBaseCtrl::reLayoutWidget()
{
    resize(widthForEnabledButtons(), height());
}

void CaptureBaseCtrl::updateUIWithActionStatus(uint status)
{
    const bool offered = status & HqOfferedBit;
    btnHqCapture->setEnabled(offered);
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    // Without a camera, or while it is adjusting, visibility and width stay as they were.
    if (camera && !camera->isAdjusting()) {
        btnHqCapture->setVisible(offered);
        reLayoutWidget();
    }
    // A high-quality capture in progress disables the button, whatever the
    // offer; the width above was taken from the offer.
    btnHqCapture->setEnabled(!(status & HqRunningBit));
}

void CaptureBaseCtrl::macOpenUrlPatch()
{
    // Each button gets its own event because the event queue takes ownership and deletes it after
    // delivery.
    for (QAbstractButton* b : {btnCapture, btnHqCapture, btnAreaCapture, btnContCapture})
        QCoreApplication::postEvent(b, new QEvent(QEvent::Leave));
}
