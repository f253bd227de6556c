/*
 * Ties the buttons of one camera bar to commands for the main camera. The constructor builds the
 * form, registers the buttons with a status bit through addButton, and connects eight of them to
 * click slots, which pass a small lambda to sendToMainCamera. Enabling, hiding and resizing happen
 * in DocCamCtrlBar, driven by the status word and the registered bits.
 */
#include "DocCamCtrlBase.h"

#include "CameraObjectIntf.h"
#include "ui_DocCamCtrlBase.h"

DocCamCtrlBase::DocCamCtrlBase(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlBar(parent, controller)
    , ui(new Ui::DocCamCtrlBase)
{
    ui->setupUi(this);
    // setupUi has to run first, because it creates the buttons that the ui pointers refer to. The
    // second argument is the bit looked up in the status word. Both rotate buttons use bit 5, so
    // they become available together.
    addButton(ui->btnPause, 4);
    addButton(ui->btnAutoFocus, 0);
    addButton(ui->btnAutoAdjust, 28);
    addButton(ui->btnZoomIn, 1);
    addButton(ui->btnZoomOut, 2);
    addButton(ui->btnZoomReset, 3);
    addButton(ui->btnRotate, 5);
    addButton(ui->btnCounterRotate, 5);
    addButton(ui->btnImageAdjust, 26);

    connect(ui->btnPause, &QToolButton::clicked, this, &DocCamCtrlBase::clickFreeze);
    connect(ui->btnAutoFocus, &QToolButton::clicked, this, &DocCamCtrlBase::clickAutoFocus);
    connect(ui->btnAutoAdjust, &QToolButton::clicked, this, &DocCamCtrlBase::clickAutoAdjustment);
    connect(ui->btnZoomIn, &QToolButton::clicked, this, &DocCamCtrlBase::clickZoomIn);
    connect(ui->btnZoomOut, &QToolButton::clicked, this, &DocCamCtrlBase::clickZoomOut);
    connect(ui->btnZoomReset, &QToolButton::clicked, this, &DocCamCtrlBase::clickZoomReset);
    connect(ui->btnRotate, &QToolButton::clicked, this, &DocCamCtrlBase::clickRotate);
    connect(ui->btnCounterRotate, &QToolButton::clicked, this, &DocCamCtrlBase::clickCounterRotate);
}

DocCamCtrlBase::~DocCamCtrlBase()
{
    // Frees only the form structure; the widgets it points to are children of this bar and are
    // deleted by the QWidget destructor.
    delete ui;
}

void DocCamCtrlBase::updateString()
{
    ui->retranslateUi(this);
}

void DocCamCtrlBase::clickFreeze() { sendToMainCamera([](CameraObjectIntf* c) { c->freeze(); }); }
void DocCamCtrlBase::clickAutoFocus() { sendToMainCamera([](CameraObjectIntf* c) { c->autoFocus(); }); }
void DocCamCtrlBase::clickZoomIn() { sendToMainCamera([](CameraObjectIntf* c) { c->zoomIn(); }); }
void DocCamCtrlBase::clickZoomOut() { sendToMainCamera([](CameraObjectIntf* c) { c->zoomOut(); }); }
void DocCamCtrlBase::clickZoomReset() { sendToMainCamera([](CameraObjectIntf* c) { c->zoomReset(); }); }
void DocCamCtrlBase::clickRotate() { sendToMainCamera([](CameraObjectIntf* c) { c->rotateRight(); }); }
void DocCamCtrlBase::clickCounterRotate() { sendToMainCamera([](CameraObjectIntf* c) { c->rotateLeft(); }); }
void DocCamCtrlBase::clickAutoAdjustment() { sendToMainCamera([](CameraObjectIntf* c) { c->autoAdjust(); }); }
