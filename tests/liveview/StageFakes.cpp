/*
 * Implements the parts of the fakes that create or delete widgets, and the acquire functions that
 * lead the stage to them. Each module fake is one instance per process, so its lists and counters
 * carry over from one test to the next unless a test clears them. Widgets are remembered through
 * guarded pointers, which turn null on deletion, so a test can tell leaked widgets from freed
 * ones.
 */
#include "StageFakes.h"

#include "KiruVisionCameraBase.h"
#include "WhiteboardUIIntf.h"

FakeCamera::FakeCamera(QString cameraName, QSize size)
    : name(std::move(cameraName))
    , videoSize(size)
{
}

FakeCamera::~FakeCamera() = default;

int FakeCamera::getVideoSize(int* width, int* height) const
{
    // A default QSize is -1 x -1 and fails here, leaving both outputs untouched. QSize(0, 0)
    // counts as valid and is reported as 0 x 0 with success.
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
        // Reached only while the view still exists: if a parent widget has already deleted it, the
        // guarded pointer is null and nothing is freed twice.
        KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
        base->releaseCameraView(mainView);
        base->release();
    }
}

QWidget* FakeVisionMain::getCameraVisionWidget(VisionMainIntf::CameraPriority priority)
{
    if (priority != MainCamera)
        return nullptr;
    // The view is made on the first request and reused afterwards. The camera is read from slot 0
    // at that moment, so a test must fill the slot first; changing it later does not rewire the
    // view.
    if (!mainView) {
        KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
        mainView = base->allocateCameraView(nullptr, 0);
        base->setViewCamera(mainView, cameras[0]);
        // The base is held just for the set-up; the destructor acquires it again to free the view.
        base->release();
    }
    return mainView;
}

FakeAnnotation& FakeAnnotation::instance()
{
    static FakeAnnotation annotation;
    return annotation;
}

int FakeAnnotation::liveSurfaces() const
{
    int n = 0;
    // Counts the surfaces not yet deleted, whether by releaseCanvasWidget or by their parent.
    // Three allocations and one release give 2.
    for (const auto& s : surfaces)
        n += s ? 1 : 0;
    return n;
}

QWidget* FakeAnnotation::allocateCanvasWidget(QSize size, QWidget* parent, int, bool)
{
    auto* surface = new QWidget(parent);
    surface->setObjectName(QStringLiteral("canvas"));
    surface->resize(size);
    // Entries are not removed on release, so the list length is the number of surfaces ever
    // allocated.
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

QWidget* FakeVisor::allocateVisorWidget(QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QStringLiteral("visor"));
    overlays << w;
    return w;
}

void FakeVisor::showVisorWidget(QWidget* overlay)
{
    // Shown first, so a directly connected slot already finds the overlay unhidden.
    overlay->show();
    emit visorWidgetShowed(overlay);
}

FakeSpotlight& FakeSpotlight::instance()
{
    static FakeSpotlight* spotlight = new FakeSpotlight;
    return *spotlight;
}

QWidget* FakeSpotlight::allocateSpotlightWidget(QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QStringLiteral("spotlight"));
    overlays << w;
    return w;
}

FakeComparison& FakeComparison::instance()
{
    static FakeComparison* comparison = new FakeComparison;
    return *comparison;
}

FakeClass& FakeClass::instance()
{
    static FakeClass* module = new FakeClass;
    return *module;
}

// The acquire functions the stage calls.
AnnotationIntf* acquireAnnotationImpl()
{
    return &FakeAnnotation::instance();
}

VisorIntf* acquireVisorImpl()
{
    // Balanced by release, which subtracts one. Calling instance() directly leaves the count
    // alone, so a test can inspect the fake without disturbing it.
    ++FakeVisor::instance().uses;
    return &FakeVisor::instance();
}

SpotlightIntf* acquireSpotlightImpl()
{
    ++FakeSpotlight::instance().uses;
    return &FakeSpotlight::instance();
}

ImageComparsionIntf* acquireImageComparsionImpl()
{
    ++FakeComparison::instance().uses;
    return &FakeComparison::instance();
}

ClassIntf* acquireClassImpl()
{
    ++FakeClass::instance().uses;
    return &FakeClass::instance();
}

namespace {
// The controller asks for the whiteboard module when it is made; the stage's
// tests never make it, but its object file comes with the library's
// meta-objects.
class UnusedWhiteboard : public WhiteboardUIIntf
{
public:
    void release() override {}
    QWidget* allocateWhiteboardWidget(QWidget*) override { return nullptr; }
    void releaseWhiteboardWidget(QWidget*) override {}
    void showViewBar(bool) override {}
    void enterFullScreen() override {}
    void leaveFullScreen() override {}
    bool addNewPage() override { return false; }
    bool removeCurrentPage() override { return false; }
    bool gotoNextPage() override { return false; }
    bool gotoPrevPage() override { return false; }
    void startWhiteboardMode(WhiteboardUIIntf::FROMMODE) override {}
    void updateLanguageUI() override {}
    bool isWhiteboardStart() override { return false; }
    void recordStatusChanged(bool) override {}
    void printWhiteboardImage() override {}
};
}

// Weak: a test that brings its own whiteboard module keeps it.
__attribute__((weak)) WhiteboardUIIntf* acquireWhiteboardUIImpl()
{
    static UnusedWhiteboard whiteboard;
    return &whiteboard;
}
