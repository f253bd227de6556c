#include "VisionMainWidget.h"

#include "KiruVisionCameraBase.h"
#include "ModuleLogs.h"
#include "OverlappedWidget.h"

namespace {
// Applies to every tool button of the live view.
const char* const toolBtnStyleSheet =
    "QToolButton{border:none;}"
    "QToolButton:hover{border: 1px solid #dfdfdf; border-radius: 5px; background: QLinearGradient( x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #efefef, stop: 1 #ffffff );}"
    "QToolButton:pressed{border: 1px solid grey; border-radius: 5px; background: QLinearGradient( x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #2f2f2f, stop: 1 #afafaf );}"
    "QToolButton:checked{border: 1px solid #dfdfdf; border-radius: 5px; background: QLinearGradient( x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #4f4f4f, stop: 1 #afafaf );}";
}

VisionMainWidget::VisionMainWidget(VisionMainIntf* visionController, QWidget* parent)
    : QWidget(parent)
    , controller(visionController)
{
    _visionWidgetLog::log(7, "VisionMainWidget()");
    setupUi(this);
    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    // Before the stage's children exist: each is styled once as it is made,
    // rather than the whole tree polished again afterwards.
    overlappedWidget->setStyleSheet(QString::fromLatin1(toolBtnStyleSheet));
    overlappedWidget->constructWidget(controller);
    if (cameraBase)
        cameraBase->init();
}

VisionMainWidget::~VisionMainWidget()
{
    _visionWidgetLog::log(7, "VisionMainWidget destructor");
    // The stage goes first, while the camera base is still held, so that it
    // can give the camera view back before anything else is torn down.
    delete overlappedWidget;
    overlappedWidget = nullptr;
    if (cameraBase)
        cameraBase->release();
}

void VisionMainWidget::updateString()
{
    retranslateUi(this);
    overlappedWidget->updateString();
}

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_VisionMainWidget.cpp"
