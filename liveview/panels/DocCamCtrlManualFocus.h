/*
 * Declares a page with two focus commands; it does not override applyAnnouncedValues, since it has
 * no camera value to display.
 */
#pragma once
// Manual-focus page: focus nearer or farther.

#include "DocCamCtrlPage.h"

namespace Ui {
class DocCamCtrlManualFocus;
}

class DocCamCtrlManualFocus : public DocCamCtrlPage
{
    Q_OBJECT
public:
    explicit DocCamCtrlManualFocus(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlManualFocus() override;

    void updateString() override;

    Ui::DocCamCtrlManualFocus* ui;

public slots:
    void clickNear();
    void clickFar();
};
