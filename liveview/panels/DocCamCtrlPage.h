#pragma once
// Base of the eight camera adjustment pages of the second panel row: the
// family's behaviour plus the speech-balloon background every page paints.

#include "DocCamCtrlPanel.h"

class DocCamCtrlPage : public DocCamCtrlPanel
{
    Q_OBJECT
protected:
    using DocCamCtrlPanel::DocCamCtrlPanel;
    // The arrow picture scaled into (0, 0, 30, 49), then the background
    // scaled into (0, 0, width, 44): only the arrow's tail below the
    // balloon shows, under the page's left end.
    void paintEvent(QPaintEvent* event) override;
};
