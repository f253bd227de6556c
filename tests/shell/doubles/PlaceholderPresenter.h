/*
 * Lets the host run its overlay calls without any drawing. Overlays are really allocated, hidden
 * and deleted, while showing, zooming and resizing do nothing and the queries return fixed
 * answers. Neither class keeps state of its own, so no call changes what a later query returns.
 */
#pragma once
// Recording doubles of the spotlight and visor modules for the host's tests:
// each overlay is an empty transparent widget that stays hidden.

#include "ModulePattern.h"
#include "SpotlightIntf.h"
#include "VisorIntf.h"

class PlaceholderSpotlight : public SpotlightIntf
{
    Q_OBJECT
public:
    void release() override;
    QWidget* allocateSpotlightWidget(QWidget* parent) override;
    void releaseSpotlightWidget(QWidget* overlay) override;
    // Does nothing, which keeps it in step with isSpotlightWidgetShowed always answering false.
    void showSpotlightWidget(QWidget*) override {}
    void hideSpotlightWidget(QWidget* overlay) override;
    void resetSpotlightArgument(QWidget*) override {}
    // The result is a null QImage, so a caller has to cope with isNull() and a size of zero.
    QImage snapshot(QWidget*, bool, float) override { return {}; }
    void updateLanguageUI(QWidget*) override {}
    void updateVisionRect(QWidget*, QRect, QRect) override {}
    void zoom(QWidget*, double) override {}
    void setResizeMode(QWidget*, bool) override {}
    bool isSpotlightWidgetShowed(QWidget*) override { return false; }
};

// Follows the spotlight double method for method, but is a separate module with its own release.
class PlaceholderVisor : public VisorIntf
{
    Q_OBJECT
public:
    void release() override;
    QWidget* allocateVisorWidget(QWidget* parent) override;
    void releaseVisorWidget(QWidget* overlay) override;
    void showVisorWidget(QWidget*) override {}
    void hideVisorWidget(QWidget* overlay) override;
    void resetVisorArguments(QWidget*) override {}
    QImage snapshot(QWidget*, bool, float) override { return {}; }
    void updateLanguageUI(QWidget*) override {}
    void updateVisionRect(QWidget*, QRect, QRect) override {}
    void zoom(QWidget*, double) override {}
    void setResizeMode(QWidget*, bool) override {}
    bool isVisorWidgetShowed(QWidget*) override { return false; }
};
