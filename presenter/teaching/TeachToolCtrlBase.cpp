/*
 * Turns clicks on two buttons into show and hide calls on the visor and spotlight modules. State
 * flows in a circle: a click asks the module, the module's shown or hidden signal sets the flag
 * and the check mark, and the next click decides by that flag. The click handlers therefore never
 * set the flags themselves.
 */
#include "TeachToolCtrlBase.h"

#include "AccessibleNames.h"
#include "CameraObjectIntf.h"
#include "PresenterResources.h"
#include "SpotlightIntf.h"
#include "VisorIntf.h"

#include <QCoreApplication>
#include <QEvent>

TeachToolCtrlBase::TeachToolCtrlBase(QWidget* parent, VisionMainIntf* controller, KiruVisionCameraBase* base)
    : StageTeachToolPage(parent)
{
    ensurePresenterResources();
    setupUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
    cameraBase.hold(base, [] { return acquireKiruVisionCameraBaseImpl(QString()); });
    visor = acquireVisorImpl();
    spotlight = acquireSpotlightImpl();
    visionMain.hold(controller, [] { return acquireVisionMainImpl(); });
    // The speech button stays: it is the way to the text-to-speech page.

    if (cameraBase)
        connect(cameraBase.get(), &KiruVisionCameraBase::cameraDisconnected, this,
                &TeachToolCtrlBase::visionDisconnected);
    connect(btnVisor, &QAbstractButton::clicked, this, &TeachToolCtrlBase::visorClicked);
    connect(btnSpotlight, &QAbstractButton::clicked, this, &TeachToolCtrlBase::spotlightClicked);
    // Either module may be null. Its button then does nothing but get its check mark put back on a
    // click.
    if (visor) {
        connect(visor, &VisorIntf::visorWidgetShowed, this, &TeachToolCtrlBase::onVisorWidgetShowed);
        connect(visor, &VisorIntf::visorWidgetHidden, this, &TeachToolCtrlBase::onVisorWidgetHidden);
    }
    if (spotlight) {
        connect(spotlight, &SpotlightIntf::spotlightWidgetShowed, this, &TeachToolCtrlBase::onSpotlightWidgetShowed);
        connect(spotlight, &SpotlightIntf::spotlightWidgetHidden, this, &TeachToolCtrlBase::onSpotlightWidgetHidden);
    }
}

TeachToolCtrlBase::~TeachToolCtrlBase()
{
    if (visor) {
        // The signals are cut before the release, so nothing the module emits while letting go
        // reaches a page that is being destroyed.
        disconnect(visor, nullptr, this, nullptr);
        visor->release();
    }
    if (spotlight) {
        disconnect(spotlight, nullptr, this, nullptr);
        spotlight->release();
    }
}

void TeachToolCtrlBase::updateString()
{
    retranslateUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
}

void TeachToolCtrlBase::hideSpotlight()
{
    // Does nothing unless the overlay is known to be up. The flag is cleared by
    // onSpotlightWidgetHidden, not here.
    if (spotlightShown && spotlight)
        spotlight->hideSpotlightWidget(spotlightWidget);
}

void TeachToolCtrlBase::hideVisor()
{
    if (visorShown && visor)
        visor->hideVisorWidget(visorWidget);
}

void TeachToolCtrlBase::visorClicked()
{
    if (!visorWidget || !visor) {
        // The click toggled the button; it shows the overlay's state.
        btnVisor->setChecked(visorShown);
        return;
    }
    // Comes after the null check, so a click that cannot show the visor leaves the spotlight
    // alone.
    hideSpotlight();
    if (visorShown) {
        visor->hideVisorWidget(visorWidget);
    } else {
        visor->resetVisorArguments(visorWidget);
        visor->showVisorWidget(visorWidget);
    }
}

void TeachToolCtrlBase::spotlightClicked()
{
    if (!spotlightWidget || !spotlight) {
        btnSpotlight->setChecked(spotlightShown);
        return;
    }
    hideVisor();
    if (spotlightShown) {
        spotlight->hideSpotlightWidget(spotlightWidget);
    } else {
        spotlight->resetSpotlightArgument(spotlightWidget);
        spotlight->showSpotlightWidget(spotlightWidget);
    }
}

void TeachToolCtrlBase::onVisorWidgetShowed(QWidget*)
{
    visorShown = true;
    // setChecked emits toggled but not clicked, so this does not loop back into visorClicked.
    btnVisor->setChecked(true);
}

void TeachToolCtrlBase::onVisorWidgetHidden(QWidget*)
{
    visorShown = false;
    btnVisor->setChecked(false);
}

void TeachToolCtrlBase::onSpotlightWidgetShowed(QWidget*)
{
    spotlightShown = true;
    btnSpotlight->setChecked(true);
}

void TeachToolCtrlBase::onSpotlightWidgetHidden(QWidget*)
{
    spotlightShown = false;
    btnSpotlight->setChecked(false);
}

void TeachToolCtrlBase::visionDisconnected(QString cameraId)
{
    // The id is compared with the current main camera, so the loss of another camera leaves the
    // overlays up. Without a main camera object the signal is ignored.
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    if (!camera || camera->getCameraId() != cameraId)
        return;
    hideSpotlight();
    hideVisor();
}

void TeachToolCtrlBase::macOpenUrlPatch()
{
    // The event queue takes ownership of a posted event and deletes it, so each button gets a new
    // one. The casts give the list a single element type.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(btnSpotlight), static_cast<QAbstractButton*>(btnVisor)})
        QCoreApplication::postEvent(b, new QEvent(QEvent::Leave));
}
