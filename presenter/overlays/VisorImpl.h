#pragma once

#include "ModulePattern.h"
#include "VisorIntf.h"

// The visor module: a counted singleton that makes the visor
// overlays, keeps them in a list, forwards the live view's requests to them
// and tells its listeners (the stage, the teaching-tools page) when one is
// shown or hidden, always before its visibility changes.
class VisorImpl : public VisorIntf
{
    Q_OBJECT
public:
    VisorImpl();
    ~VisorImpl() override;

    void release() override;
    QWidget* allocateVisorWidget(QWidget* parent) override;
    void releaseVisorWidget(QWidget* overlay) override;
    void showVisorWidget(QWidget* overlay) override;
    void hideVisorWidget(QWidget* overlay) override;
    void resetVisorArguments(QWidget* overlay) override;
    QImage snapshot(QWidget* overlay, bool adapt, float ratio) override;
    void updateLanguageUI(QWidget* overlay) override;
    void updateVisionRect(QWidget* overlay, QRect picture, QRect stage) override;
    void zoom(QWidget* overlay, double factor) override;
    void setResizeMode(QWidget* overlay, bool originalSize) override;
    bool isVisorWidgetShowed(QWidget* overlay) override;

    const QList<QWidget*>& widgets() const { return list.widgets(); }

public slots:
    // An overlay was closed from its own button (false): relayed for the
    // overlay that sent it, or the first listed one.
    void doShowVisorWidget(bool shown);

private:
    ModuleWidgetList list;
};
