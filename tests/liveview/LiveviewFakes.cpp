#include "LiveviewFakes.h"

#include "KiruVisionCameraBase.h"
#include "ModulePattern.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>

// The id is built before the name is moved from, because id is declared first in the class; the
// name "Doc" gives the id "fake-Doc".
FakeCamera::FakeCamera(QString cameraName, QSize size)
    : id(QStringLiteral("fake-") + cameraName)
    , name(std::move(cameraName))
    , videoSize(size)
{
}

// In the name initialiser, id is the member, already filled; the parameter cameraId has been moved
// from by then. An empty name therefore falls back to the id.
FakeCamera::FakeCamera(int cameraKind, QString cameraId, QString cameraName)
    : kind(cameraKind)
    , id(std::move(cameraId))
    , name(cameraName.isEmpty() ? id : std::move(cameraName))
    , connectedWhileOccupied(true)
    , connectStatus(0)
    , occupied(false)
    , autoExposure(false)
    , autoWhiteBalance(false)
{
}

FakeCamera::~FakeCamera() = default;

// On -1000 neither output is written, so the caller must check the result before reading them.
int FakeCamera::getVideoSize(int* width, int* height) const
{
    if (!videoSize.isValid())
        return -1000;
    *width = videoSize.width();
    *height = videoSize.height();
    return 0;
}

FakeVisionMain::FakeVisionMain() = default;

FakeVisionMain::~FakeVisionMain()
{
    // The controller frees its view once, through the camera library.
    if (mainView) {
        KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
        base->releaseCameraView(mainView);
        base->release();
    }
}

QWidget* FakeVisionMain::getCameraVisionWidget(VisionMainIntf::CameraPriority priority)
{
    if (priority != MainCamera)
        return nullptr;
    // The camera is bound here only when the view is made, so a test sets cameras[MainCamera]
    // before the first call. If the view was destroyed elsewhere, the QPointer is null and a new
    // one is made.
    if (!mainView) {
        KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
        mainView = base->allocateCameraView(nullptr, 0);
        base->setViewCamera(mainView, cameras[MainCamera]);
        base->release();
    }
    return mainView;
}

int FakeVisionMain::getNumberOfCameras()
{
    int n = 0;
    for (CameraObjectIntf* camera : cameras)
        n += camera ? 1 : 0;
    return n;
}

FakeAnnotation& FakeAnnotation::instance()
{
    static FakeAnnotation annotation;
    return annotation;
}

int FakeAnnotation::liveSurfaces() const
{
    int n = 0;
    // Entries stay in the list after deletion, but their QPointers turn null: three allocations
    // and one deletion give 2.
    for (const auto& s : surfaces)
        n += s ? 1 : 0;
    return n;
}

QWidget* FakeAnnotation::allocateCanvasWidget(QSize size, QWidget* parent, int, bool)
{
    auto* surface = new QWidget(parent);
    surface->setObjectName(QStringLiteral("canvas"));
    surface->resize(size);
    surfaces << surface;
    calls << QStringLiteral("allocate");
    return surface;
}

void FakeAnnotation::releaseCanvasWidget(QWidget* surface)
{
    calls << QStringLiteral("releaseCanvas");
    delete surface;
}

FakeVisor& FakeVisor::instance()
{
    static FakeVisor* visor = new FakeVisor; // lives for the process, like the module
    return *visor;
}

void FakeVisor::showVisorWidget(QWidget* overlay)
{
    if (!overlay)
        return;
    overlay->show();
    emit visorWidgetShowed(overlay);
}

FakeSpotlight& FakeSpotlight::instance()
{
    static FakeSpotlight* spotlight = new FakeSpotlight;
    return *spotlight;
}

FakeClass& FakeClass::instance()
{
    static FakeClass* module = new FakeClass;
    return *module;
}

void FakeComparsion::release() { ModuleInstance<FakeComparsion>::release(); }
void FakeWhiteboard::release() { ModuleInstance<FakeWhiteboard>::release(); }
void FakeMediaLibrary::release() { ModuleInstance<FakeMediaLibrary>::release(); }

// The acquire functions of the neighbours. Weak: a test that brings its own
// module, or links the real one, keeps it.
#ifndef LIVEVIEW_FAKES_REAL_ANNOTATION
__attribute__((weak)) AnnotationIntf* acquireAnnotationImpl()
{
    return &FakeAnnotation::instance();
}
#endif

__attribute__((weak)) VisorIntf* acquireVisorImpl()
{
    // Each acquire adds one and release() takes one off, so uses returns to its earlier value when
    // the calls are balanced.
    ++FakeVisor::instance().uses;
    return &FakeVisor::instance();
}

__attribute__((weak)) SpotlightIntf* acquireSpotlightImpl()
{
    ++FakeSpotlight::instance().uses;
    return &FakeSpotlight::instance();
}

__attribute__((weak)) ClassIntf* acquireClassImpl()
{
    ++FakeClass::instance().uses;
    return &FakeClass::instance();
}

__attribute__((weak)) ImageComparsionIntf* acquireImageComparsionImpl()
{
    return ModuleInstance<FakeComparsion>::acquire();
}

__attribute__((weak)) WhiteboardUIIntf* acquireWhiteboardUIImpl()
{
    return ModuleInstance<FakeWhiteboard>::acquire();
}

__attribute__((weak)) MediaLibraryIntf* acquireMediaLibraryImpl()
{
    return ModuleInstance<FakeMediaLibrary>::acquire();
}

// The rows and the bars acquire the controller only when none is handed in;
// the stage always hands its own in. The live-view module's own controller
// wins wherever it is linked in.
__attribute__((weak)) VisionMainIntf* acquireVisionMainImpl()
{
    static FakeVisionMain unused;
    return &unused;
}

QStringList panelShownState(QWidget* panel)
{
    QStringList state{QStringLiteral("size %1x%2").arg(panel->width()).arg(panel->height())};
    // Widgets come from any depth, in findChildren order, so equal panels must also build their
    // children alike. isVisibleTo(panel) lets a panel that is not on screen be compared; a line
    // may read "QLabel title enabled 1 visible 1 text Ready".
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        QString line = QStringLiteral("%1 %2 enabled %3 visible %4")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                           .arg(w->isEnabled())
                           .arg(w->isVisibleTo(panel));
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            line += QStringLiteral(" checked %1").arg(b->isChecked());
        if (auto* s = qobject_cast<QAbstractSlider*>(w))
            line += QStringLiteral(" value %1").arg(s->value());
        if (auto* c = qobject_cast<QComboBox*>(w))
            line += QStringLiteral(" index %1").arg(c->currentIndex());
        if (auto* l = qobject_cast<QLabel*>(w))
            line += QStringLiteral(" text ") + l->text();
        state << line;
    }
    return state;
}
