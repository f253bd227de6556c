/*
 * Fits the shared tool bar to the live view. Clearing goes to the stored surface while it exists,
 * and applyTool() does the work of bringing a remembered tool back.
 */
#include "AnnotationBaseCtrl.h"

#include "AnnotationIntf.h"

#include <QCoreApplication>
#include <QEvent>

AnnotationBaseCtrl::AnnotationBaseCtrl(QWidget* parent, AnnotationIntf* service)
    : ToolBarOf(parent, service)
{
}

void AnnotationBaseCtrl::setCtrlCanvasWidget(QWidget* surface)
{
    ctrlCanvasWidget = surface;
}

void AnnotationBaseCtrl::registerStateUpdater()
{
    annoIntf->setStateUpdater(this);
}

void AnnotationBaseCtrl::iniPanel()
{
    // ToolNone, the value of a bar on which nothing was chosen, falls to the default and becomes
    // freehand. Only select and freehand check their button here; the others pass null and leave
    // the checked state alone.
    switch (currentTool) {
    case ToolHighlighter:
    case ToolLine:
    case ToolText:
    case ToolShape:
    case ToolEraser:
        applyTool(currentTool, nullptr);
        break;
    case ToolSelect:
        applyTool(ToolSelect, btnSelect);
        break;
    default:
        applyTool(ToolFreehand, btnFreehand);
        break;
    }
}

void AnnotationBaseCtrl::clearAll()
{
    if (ctrlCanvasWidget)
        annoIntf->clearAll(ctrlCanvasWidget, false, false);
    else
        annoIntf->clearAll(false, false);
}

void AnnotationBaseCtrl::macOpenUrlPatch()
{
    QWidget* const buttons[] = {btnSelect, btnFreehand, btnHightLighter, btnLine, btnText,      btnShape,
                                btnEraser, btnRemoveAll, btnColor,       btnLineStyle, btnUndo, btnRedo};
    // The event queue owns and deletes the posted events.
    for (QWidget* button : buttons)
        QCoreApplication::postEvent(button, new QEvent(QEvent::Leave));
}
