#pragma once
// The live view's annotation tool bar: twelve buttons (no hand, no
// full-screen buttons). It receives undo/redo availability itself and can
// clear the live surface whichever surface is active.

#include "AnnotationToolBar.h"
#include "ui_AnnotationBaseCtrl.h"

#include <QPointer>

class AnnotationBaseCtrl : public ToolBarOf<Ui_AnnotationBaseCtrl, LiveFamily>
{
    Q_OBJECT
public:
    explicit AnnotationBaseCtrl(QWidget* parent = nullptr, AnnotationIntf* service = nullptr);

    // The live drawing surface that clearAll() clears.
    void setCtrlCanvasWidget(QWidget* surface);
    // Takes the undo/redo display back from whichever screen registered last.
    void registerStateUpdater();
    // Applies the remembered tool again (freehand when none was chosen).
    void iniPanel();

public slots:
    // Clears the stored live surface, or the active one when none is stored.
    void clearAll() override;
    // Posts a leave event to each button, so that none keeps a hover look
    // after the desktop took the pointer away.
    void macOpenUrlPatch();

public:
    // Guarded: the live view may delete its surface before the bar.
    QPointer<QWidget> ctrlCanvasWidget;
};
