/*
 * Gives OverlayModule's generic overlay handling the names of the visor interface, with each
 * inline call passed straight on. The reset and announce() are the visor's own: one restarts a
 * single overlay, the other chooses between the shown and hidden signals.
 */
#pragma once

#include "OverlayModule.h"
#include "VisorIntf.h"
#include "VisorWidget.h"

// The visor module (see OverlayModule).
class VisorImpl : public OverlayModule<VisorIntf, VisorWidget, VisorImpl>
{
    Q_OBJECT
public:
    VisorImpl();
    ~VisorImpl() override;

    QWidget* allocateVisorWidget(QWidget* parent) override { return allocateOverlay(parent); }
    void releaseVisorWidget(QWidget* overlay) override { releaseOverlay(overlay); }
    void showVisorWidget(QWidget* overlay) override { showOverlay(overlay); }
    void hideVisorWidget(QWidget* overlay) override { hideOverlay(overlay); }
    void resetVisorArguments(QWidget* overlay) override;
    bool isVisorWidgetShowed(QWidget* overlay) override { return isOverlayShown(overlay); }

protected:
    void announce(QWidget* overlay, bool shown) override;
};
