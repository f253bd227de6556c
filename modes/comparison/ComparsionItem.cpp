/*
 * Supplies what the panes share: a control panel along the bottom, a frame and the mapping of made
 * mouse events. A subclass builds its form and then calls attachForm(); until then there is no
 * frame, and the methods that style or resize it check for that. Each pane compares its own index
 * with the announced current one to choose the frame's look.
 */
#include "ComparsionItem.h"

#include "ComparsionView.h"
#include "InsidePanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

ComparsionItem::ComparsionItem(ComparsionView* layout)
    : QWidget(layout)
{
    setMouseTracking(true);
    panel = new InsidePanel(this);
    panel->hide();
    connect(panel->btnFitScreen, &QAbstractButton::clicked, layout, &ComparsionView::doFitToScreen);
    connect(panel->btnRemove, &QAbstractButton::clicked, layout, &ComparsionView::doRemove);
    // setChecked() does not emit clicked, so the buttons follow the layout without calling
    // doFitToScreen() again.
    connect(layout, &ComparsionView::changeFitToScreenStatus, panel->btnFitScreen, &QAbstractButton::setChecked);
}

ComparsionItem::~ComparsionItem() = default;

void ComparsionItem::attachForm(QLabel* frame, QWidget* placeholder)
{
    frameLabel = frame;
    formWidget = placeholder;
    frameLabel->setTextFormat(Qt::PlainText);
    frameLabel->setStyleSheet(QLatin1String(OtherFrameSheet));
    // The frame only draws; input goes to the pane.
    frameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The panel was created before the form's widgets and would otherwise lie under them.
    panel->raise();
}

void ComparsionItem::setIndexOfItem(int index)
{
    m_index = index;
}

void ComparsionItem::checkBorderClickIndex(int index)
{
    m_current = index;
    if (frameLabel)
        frameLabel->setStyleSheet(QLatin1String(m_index == index ? CurrentFrameSheet : OtherFrameSheet));
    update();
}

void ComparsionItem::showControlPanel(bool shown)
{
    panel->setVisible(shown);
    if (shown)
        panel->raise();
}

QRect ComparsionItem::getPanelRect() const
{
    return panel->geometry();
}

void ComparsionItem::setCamereaAndWidget(CameraObjectIntf*, QWidget*)
{
}

void ComparsionItem::setButtonEnable(bool)
{
}

void ComparsionItem::arrangeFrameAndPanel()
{
    const int W = width();
    const int H = height();
    panel->setGeometry(0, H - panel->height(), W, panel->height());
    panel->raise();
    if (frameLabel) {
        frameLabel->resize(W, H);
        // Raised last, the frame stays visible over the panel; it lets mouse input through.
        frameLabel->raise();
    }
}

QPoint ComparsionItem::panePoint(const QMouseEvent* event) const
{
    // For a pane at (502, 0), an event at (510, 20) becomes (8, 20).
    return mapFromParent(event->position().toPoint());
}

bool ComparsionItem::forwardToPanel(QEvent::Type type, QPoint p)
{
    if (!panel->isVisible() || !panel->geometry().contains(p))
        return false;
    // The position stays in pane coordinates; sendEvent() does not map it to the panel.
    QMouseEvent made(type, QPointF(p), QPointF(p), mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &made);
    return true;
}
