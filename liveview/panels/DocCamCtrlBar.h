#pragma once
// The two first-row camera bars (DocCamCtrlBase and DocCamCtrlImgAdjustPanel)
// share everything but their button tables: a status word enables the
// buttons, and, with a settled main camera, shows only the available ones
// and shrinks the bar to them.

#include "DocCamCtrlPanel.h"

class QToolButton;

class DocCamCtrlBar : public DocCamCtrlPanel
{
    Q_OBJECT
public:
    // Width of a bar showing n buttons: n buttons of 40, n - 1 spacings of 5
    // and two margins of 2.
    static int barWidth(int buttons) { return buttons > 0 ? 45 * buttons - 1 : 0; }

    // Resizes the bar to the buttons now enabled, keeping its height.
    void reLayoutWidget();

public slots:
    void updateUIWithActionStatus(uint status) override;
    // Makes every button drop its hovered, raised look (a Leave event posted
    // to each); the first row calls it after a picture went to the viewer.
    void macOpenUrlPatch();

protected:
    using DocCamCtrlPanel::DocCamCtrlPanel;
    void addButton(QToolButton* button, int bit);

private:
    QList<QToolButton*> m_buttons;
};
