#pragma once

#include "ModulePattern.h"
#include "SpotlightIntf.h"

// The spotlight module: a counted singleton that makes the spotlight
// overlays, keeps them in a list, forwards the live view's requests to them
// and tells its listeners (the stage, the teaching-tools page) when one is
// shown or hidden, always before its visibility changes.
class SpotlightImpl : public SpotlightIntf
{
    Q_OBJECT
public:
    SpotlightImpl();
    ~SpotlightImpl() override;

    void release() override;
    QWidget* allocateSpotlightWidget(QWidget* parent) override;
    void releaseSpotlightWidget(QWidget* overlay) override;
    void showSpotlightWidget(QWidget* overlay) override;
    void hideSpotlightWidget(QWidget* overlay) override;
    void resetSpotlightArgument(QWidget* overlay) override;
    QImage snapshot(QWidget* overlay, bool adapt, float ratio) override;
    void updateLanguageUI(QWidget* overlay) override;
    void updateVisionRect(QWidget* overlay, QRect picture, QRect stage) override;
    void zoom(QWidget* overlay, double factor) override;
    void setResizeMode(QWidget* overlay, bool originalSize) override;
    bool isSpotlightWidgetShowed(QWidget* overlay) override;

    const QList<QWidget*>& widgets() const { return list.widgets(); }

public slots:
    // An overlay was closed from its own button (false): relayed for the
    // overlay that sent it, or the first listed one.
    void doShowSpotlightWidget(bool shown);

private:
    ModuleWidgetList list;
};
