/*
 * Builds a frameless, translucent pad of six buttons, masked into a round shape, that appear when
 * the pointer enters and vanish when it leaves. The form has to be set up before the masks, which
 * are cut from the buttons' sizes at that moment and not renewed on a resize. The pad does not act
 * on clicks itself: its owner uses the buttons directly.
 */
#include "PipBarPanel.h"

#include <QEvent>

#include "StagePartsFactory.h"

#include <QRegion>

PipBarPanel::PipBarPanel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ensureStageResources();
    setupUi(this);
    for (QToolButton* b : {bottomLeftBtn, topRightBtn, bottomRightBtn, topLeftBtn, fullScreenBtn, closeBtn})
        b->raise();
    initPipToolbar();
}

PipBarPanel::~PipBarPanel() = default;

void PipBarPanel::initPipToolbar()
{
    // Elliptic masks make the four corner buttons and the centre one a round pad.
    auto mask = [](QToolButton* b, int x, int y, int w, int h) { b->setMask(QRegion(x, y, w, h, QRegion::Ellipse)); };
    {
        const int w = fullScreenBtn->width(), h = fullScreenBtn->height();
        mask(fullScreenBtn, 4, 3, w - 5, h - 5);
    }
    {
        const int w = topLeftBtn->width(), h = topLeftBtn->height();
        mask(topLeftBtn, -1, -1, int(1.9 * w), int(1.9 * h));
    }
    {
        const int w = topRightBtn->width(), h = topRightBtn->height();
        // The ellipse is larger than the button, so only one quarter of it shows. For a button 31
        // wide it starts at x -32 and is 62 wide: its centre lies at the left edge and its curve
        // rounds the right side.
        mask(topRightBtn, -w - 1, -1, 2 * w, int(1.9 * h));
    }
    {
        const int w = bottomLeftBtn->width(), h = bottomLeftBtn->height();
        mask(bottomLeftBtn, -1, -h, 2 * w, 2 * h);
    }
    {
        const int w = bottomRightBtn->width(), h = bottomRightBtn->height();
        mask(bottomRightBtn, -w, -h, 2 * w, 2 * h);
    }
    // Setting the tool tip also sends ToolTipChange, so event() gives the centre button its first
    // accessible name here.
    setToolTip(tr("Enlarge"));
}

QList<QToolButton*> PipBarPanel::buttons() const
{
    return {closeBtn, bottomLeftBtn, topRightBtn, fullScreenBtn, bottomRightBtn, topLeftBtn};
}

void PipBarPanel::hidePipToolbar()
{
    for (QToolButton* b : buttons())
        b->hide();
}

void PipBarPanel::showPipToolbar()
{
    for (QToolButton* b : buttons())
        b->show();
}

void PipBarPanel::updateString()
{
    retranslateUi(this);
}

bool PipBarPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange)
        fullScreenBtn->setAccessibleName(toolTip());
    return QWidget::event(event);
}

void PipBarPanel::enterEvent(QEnterEvent*)
{
    showPipToolbar();
}

void PipBarPanel::leaveEvent(QEvent*)
{
    hidePipToolbar();
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_PipBarPanel.cpp"
