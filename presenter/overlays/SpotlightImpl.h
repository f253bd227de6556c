/*
 * Maps the spotlight interface's calls one to one onto the generic allocate, release, show, hide
 * and query functions of OverlayModule, which does the work. Written out for the spotlight itself
 * are the reset and announce(), which picks the interface's signal.
 */
#pragma once

#include "OverlayModule.h"
#include "SpotlightIntf.h"
#include "SpotlightWidget.h"

// The spotlight module (see OverlayModule).
class SpotlightImpl : public OverlayModule<SpotlightIntf, SpotlightWidget, SpotlightImpl>
{
    Q_OBJECT
public:
    SpotlightImpl();
    ~SpotlightImpl() override;

    QWidget* allocateSpotlightWidget(QWidget* parent) override { return allocateOverlay(parent); }
    void releaseSpotlightWidget(QWidget* overlay) override { releaseOverlay(overlay); }
    void showSpotlightWidget(QWidget* overlay) override { showOverlay(overlay); }
    void hideSpotlightWidget(QWidget* overlay) override { hideOverlay(overlay); }
    void resetSpotlightArgument(QWidget* overlay) override;
    bool isSpotlightWidgetShowed(QWidget* overlay) override { return isOverlayShown(overlay); }

protected:
    void announce(QWidget* overlay, bool shown) override;
};
