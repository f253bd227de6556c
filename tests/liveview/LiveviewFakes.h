/*
 * Replaces the live view's neighbours with objects whose answers are plain public fields or fixed
 * values and whose effects are mostly list entries and counters. Setters and commands mainly
 * append to a list without changing what the getters answer, so a test that needs a new state sets
 * the field itself. Widgets handed out are held through QPointer, which shows a test whether they
 * still exist. Release calls are merely counted by some fakes, ignored by others, and passed to
 * ModuleInstance by the comparison, whiteboard and media library ones.
 */
#pragma once
// Stand-ins for the modules around the live view, shared by every live-view
// test: a camera whose state the test sets and that records the commands it
// is sent, a controller with settable camera slots (its main view made by the
// real camera base), and annotation, visor, spotlight, comparison, class,
// whiteboard and media library modules that record what they are asked.
// Every acquire function is weak, so a test (or a real module linked in)
// can bring its own. A test that links the real annotation module defines
// LIVEVIEW_FAKES_REAL_ANNOTATION so the fake one stays out of the link.

#include "AnnotationIntf.h"
#include "CameraObjectIntf.h"
#include "ClassIntf.h"
#include "ImageComparsionIntf.h"
#include "MediaLibraryIntf.h"
#include "SpotlightIntf.h"
#include "VelorCheck4ProjectIntf.h"
#include "VisionMainIntf.h"
#include "VisorIntf.h"
#include "WhiteboardUIIntf.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

// Commands and state are kept apart: a command adds a line to calls or commands and leaves the
// state fields alone, so setAutoExposure(true) does not make isAutoExposure() answer true. The
// test plays the device and sets the field when it wants the change to be seen.
class FakeCamera : public CameraObjectIntf
{
    Q_OBJECT
public:
    // A connected, occupied document camera with a picture size: the stage's
    // view of a camera.
    explicit FakeCamera(QString name = QStringLiteral("Fake"), QSize size = QSize(1600, 1200));
    // A camera of `kind` known by `id`, unoccupied and without picture size,
    // that counts as connected while occupied: the panels' view of a camera.
    FakeCamera(int kind, QString id, QString name = QString());
    ~FakeCamera() override;

    int kind = 0;
    // Declared before name because both constructors fill it first: one builds it from the name
    // argument before moving that, the other uses it as the fallback name. Swapping the two
    // declarations would break both.
    QString id;
    QString name;
    // A default QSize is invalid, which is what the panels' constructor leaves here and what makes
    // getVideoSize() fail. A size of 0x0 counts as valid in Qt and would be reported as a success.
    QSize videoSize;
    // Ignored by isConnected() when connectedWhileOccupied is set; the test then changes occupied
    // instead.
    bool connected = true;
    // Option: isConnected() answers `occupied` instead of `connected`.
    bool connectedWhileOccupied = false;
    // Reported as it stands by getConnectStatus(); it does not follow connected or occupied, so a
    // test that needs them to agree sets each.
    int connectStatus = 1;
    bool occupied = true;
    bool adjusting = false;
    // Starts on for the stage's camera and off for the panels' one, and changes only when the test
    // writes it.
    bool autoExposure = true;
    bool autoWhiteBalance = true;
    // Returned by getDeskewDegree(). A negative value plays a failed read, in which case the
    // caller's angle is left alone.
    int deskewResult = 0;
    int deskewAngle = 0;
    bool hasHighRes = false;
    bool highRes = false;
    int videoSetting = 0;
    // Starts at zero and goes up with incRef() and down with release(). Reaching zero or below
    // deletes nothing, so the test keeps ownership and can check that the count has come back to
    // where it began.
    int refs = 0;
    // Adjustment commands received, as "name(argument)".
    QStringList calls;
    // Format, resolution and quality choices, as "format 1".
    QStringList commands;

    // Leaves the id as it was built and emits nothing, so a panel can show the new name only after
    // it reads it again.
    void setName(const QString& newName) { name = newName; }

    int getCameraType() const override { return kind; }
    QString getCameraName() const override { return name; }
    QString getCameraId() const override { return id; }
    int getConnectStatus() const override { return connectStatus; }
    int getOwnStatus() const override { return 0; }
    // With the option set, one write to occupied moves both answers together; without it a test
    // can have a camera that is connected but not occupied.
    bool isConnected() const override { return connectedWhileOccupied ? occupied : connected; }
    bool isOccupied() const override { return occupied; }
    bool isAdjusting() const override { return adjusting; }
    void incRef() override { ++refs; }
    void release() override { --refs; }
    int startStreaming() override { return 0; }
    void stopStreaming() override {}
    void setPasscode(const QString&) override {}
    void setBitrate(unsigned int) override {}
    void enableTextModeNoiseReduction() override {}
    void disableTextModeNoiseReduction() override {}

    // Appended in the order received, repeats included, so two clicks give two equal entries and a
    // test can compare the whole list.
    void freeze() override { calls << "freeze()"; }
    void autoFocus() override { calls << "autoFocus()"; }
    bool isAutoFocusSupported() const override { return true; }
    void focusNear() override { calls << "focusNear()"; }
    void focusFar() override { calls << "focusFar()"; }
    void autoAdjust() override { calls << "autoAdjust()"; }
    void zoomIn() override { calls << "zoomIn()"; }
    void zoomOut() override { calls << "zoomOut()"; }
    void zoomReset() override { calls << "zoomReset()"; }
    // Fixed, so zoomIn() and zoomOut() show up in calls but not here.
    double getZoomRatio() const override { return 1.0; }
    void rotateRight() override { calls << "rotateRight()"; }
    void rotateLeft() override { calls << "rotateLeft()"; }
    void setMirror(bool) override {}
    void setBrightness(int v) override { calls << QStringLiteral("setBrightness(%1)").arg(v); }
    void setContrast(int v) override { calls << QStringLiteral("setContrast(%1)").arg(v); }
    void setColorEffect(int v) override { calls << QStringLiteral("setColorEffect(%1)").arg(v); }
    void setDocCamMode(int v) override { calls << QStringLiteral("setDocCamMode(%1)").arg(v); }
    void increaseExposure() override { calls << "increaseExposure()"; }
    void decreaseExposure() override { calls << "decreaseExposure()"; }
    // QString::arg turns a bool into a number, so the entry reads "setAutoExposure(1)" or
    // "setAutoExposure(0)", not true or false.
    void setAutoExposure(bool on) override { calls << QStringLiteral("setAutoExposure(%1)").arg(on); }
    bool isAutoExposure() const override { return autoExposure; }
    void setWhiteBalanceLevel(int v) override { calls << QStringLiteral("setWhiteBalanceLevel(%1)").arg(v); }
    void increaseRed() override { calls << "increaseRed()"; }
    void decreaseRed() override { calls << "decreaseRed()"; }
    void increaseBlue() override { calls << "increaseBlue()"; }
    void decreaseBlue() override { calls << "decreaseBlue()"; }
    void setAutoWhiteBalance(bool on) override { calls << QStringLiteral("setAutoWhiteBalance(%1)").arg(on); }
    bool isAutoWhiteBalance() const override { return autoWhiteBalance; }
    void setDeskewDegree(int v) override { calls << QStringLiteral("setDeskewDegree(%1)").arg(v); }
    // Zero counts as success. With deskewResult 0 and deskewAngle 5, degrees becomes 5 and 0 is
    // returned; with deskewResult -1, degrees keeps the caller's value and -1 is returned.
    int getDeskewDegree(int& degrees) const override
    {
        if (deskewResult >= 0)
            degrees = deskewAngle;
        return deskewResult;
    }
    bool hasHighResolutionFormat() const override { return hasHighRes; }
    bool isHighResolutionFormat() const override { return highRes; }
    int getVideoSetting() const override { return videoSetting; }
    // These three go to commands rather than calls, so a test of the format choices is not
    // disturbed by adjustment entries, and getVideoSetting() keeps its value.
    void setVideoFormat(int format) override { commands << QStringLiteral("format %1").arg(format); }
    void setResolution(int index) override { commands << QStringLiteral("resolution %1").arg(index); }
    void setQuality(int index) override { commands << QStringLiteral("quality %1").arg(index); }
    void startVideoRecording() override {}
    void stopVideoRecording() override {}
    // -1000 while the size is unknown (invalid).
    int getVideoSize(int* width, int* height) const override;
    // Fails each time without touching the image, so the pointer may be null.
    int getCurrentImage(QImage*) const override { return -1; }
};

// Holds slots without moving cameras between them: connect and stop requests are noted, the
// replace calls do nothing, and the test fills cameras itself. The main camera's view is the one
// piece really built.
class FakeVisionMain : public VisionMainIntf
{
    Q_OBJECT
public:
    FakeVisionMain();
    ~FakeVisionMain() override;

    // Indexed by CameraPriority and not owned; the destructor frees the main view but no camera. A
    // null entry is an empty slot.
    CameraObjectIntf* cameras[3] = {nullptr, nullptr, nullptr};
    bool connecting[3] = {false, false, false};
    // The main camera's view, made through the real camera base like the
    // controller's; the fake frees it once, at its end.
    QPointer<QWidget> mainView;
    // Slots passed to stopCamera(), in call order; the slot itself keeps its camera.
    QList<int> stopped;
    // (camera id, slot) of each connectAndSetCamera.
    QList<QPair<QString, int>> connectRequests;
    int releases = 0;

    void setConnecting(bool on) { connecting[0] = connecting[1] = connecting[2] = on; }

    void release() override { ++releases; }
    QWidget* allocateVisionMainWidget(QWidget*) override { return nullptr; }
    void releaseVisionMainWidget(QWidget*) override {}
    void printVisionImage(QWidget*) override {}
    QImage getVisionImage(QWidget*) override { return {}; }
    void updateLanguageUI(QWidget*) override {}
    void showViewBar(QWidget*, bool) override {}
    void enterFullScreen(QWidget*) override {}
    void leaveFullScreen(QWidget*) override {}
    void setVisionDisplayMode(QWidget*, bool) override {}
    bool getVisionDisplayMode(QWidget*) override { return false; }
    // The id is taken at the time of the call, so the entry stays readable after the camera is
    // gone. A null camera is recorded with an empty id.
    void connectAndSetCamera(CameraObjectIntf* camera, VisionMainIntf::CameraPriority priority) override
    {
        connectRequests.append({camera ? camera->getCameraId() : QString(), int(priority)});
    }
    void stopCamera(VisionMainIntf::CameraPriority priority) override { stopped << priority; }
    QWidget* getMainVisionComparisonWidget() override { return nullptr; }
    QWidget* getCameraVisionWidget(VisionMainIntf::CameraPriority priority) override;
    // Guards the array because an enum can carry a value outside the three slots; such a priority
    // reads as an empty slot.
    CameraObjectIntf* getCameraObject(VisionMainIntf::CameraPriority priority) override
    {
        return priority >= 0 && priority < 3 ? cameras[priority] : nullptr;
    }
    void replaceMainWithSub() override {}
    void replaceSubWithThird() override {}
    void replaceMainWithSubAndThird() override {}
    void holdMainCamera(CameraObjectIntf*) override {}
    void holdPipWebCamera(CameraObjectIntf*) override {}
    bool isConnecting(VisionMainIntf::CameraPriority priority) override
    {
        return priority >= 0 && priority < 3 && connecting[priority];
    }
    void syncSelectPanelLocation() override {}
    int getNumberOfCameras() override;
};

// What a panel shows: each of its widgets' kind, name, enabled and visible
// state, check state, value, choice and text, and the panel's size. Two
// panels of a kind that show the same give equal lists.
QStringList panelShownState(QWidget* panel);

// Records every call on the annotation service that the stage makes.
class FakeAnnotation : public AnnotationIntf
{
public:
    static FakeAnnotation& instance();
    // One list for the recorded calls, so a test can check their order across kinds, such as
    // "allocate" before "releaseCanvas". Calls with an empty body, like undo(), leave no entry.
    QStringList calls;
    QList<QPointer<QWidget>> surfaces;
    int liveSurfaces() const;

    void release() override {}
    // The surface is also a Qt child of its parent, if one is given, so it can vanish without
    // releaseCanvasWidget(); liveSurfaces() counts both endings as gone.
    QWidget* allocateCanvasWidget(QSize size, QWidget* parent, int, bool) override;
    void releaseCanvasWidget(QWidget* surface) override;
    void showCanvasWidgetScrollBar(QWidget*, bool) override {}
    void setStateUpdater(UpdateAnnoStateIntf*) override { calls << QStringLiteral("setStateUpdater"); }
    void setActiveCanvasWidget(QWidget*) override {}
    int getCanvasOpacity(QWidget*) const override { return 100; }
    void setCanvasOpacity(QWidget*, int) override {}
    void setCanvasSize(QWidget*, int, int) override {}
    void insertImage(QString) override {}
    QImage snapshot(QWidget*) override { return {}; }
    // Scale, rotation and mirror read back as untouched whatever scaleCanvas() and its siblings
    // recorded.
    double getCanvasScale(QWidget*) override { return 1.0; }
    void scaleCanvas(QWidget*, double f) override { calls << QStringLiteral("scale %1").arg(f); }
    double getCanvasRotation(QWidget*) override { return 0; }
    void rotateCanvas(QWidget*, double d) override { calls << QStringLiteral("rotate %1").arg(d); }
    bool getCanvasMirror(QWidget*) override { return false; }
    void mirrorCanvas(QWidget*, bool m) override { calls << QStringLiteral("mirror %1").arg(m); }
    void switchToFreehand() override { calls << QStringLiteral("freehand"); }
    void switchToSelect() override { calls << QStringLiteral("select"); }
    void switchToLine() override {}
    void switchToShapeCreator() override {}
    void switchToText() override {}
    void switchToHighlighter() override {}
    void switchToEraser() override {}
    void switchToNone() override { calls << QStringLiteral("none"); }
    void deleteGraphic() override { calls << QStringLiteral("deleteGraphic"); }
    void clearAll(bool, bool) override {}
    // Only this overload is recorded; the one without a widget is silent. clearAll(w, true, false)
    // gives "clearAll 1 0".
    void clearAll(QWidget*, bool clearUndo, bool flag) override
    {
        calls << QStringLiteral("clearAll %1 %2").arg(clearUndo).arg(flag);
    }
    void undo() override {}
    void redo() override {}
    void clearUndoStack() override {}
    unsigned int getFreehandWidth() override { return 1; }
    void setFreehandWidth(unsigned int) override {}
    void setFreehandStyle(AnnotationIntf::STYLE) override {}
    AnnotationIntf::STYLE getFreehandStyle() override { return StylePlain; }
    QColor getFreehandColor() override { return {}; }
    void setFreehandColor(QColor) override {}
    unsigned int getLineWidth() override { return 1; }
    void setLineWidth(unsigned int) override {}
    QColor getLineColor() override { return {}; }
    void setLineColor(QColor) override {}
    void setLineStyle(AnnotationIntf::STYLE) override {}
    AnnotationIntf::STYLE getLineStyle() override { return StylePlain; }
    AnnotationIntf::SHAPE getShape() override { return ShapeCircle; }
    void setShape(AnnotationIntf::SHAPE) override {}
    unsigned int getShapeWidth() override { return 1; }
    void setShapeWidth(unsigned int) override {}
    QColor getShapeColor() override { return {}; }
    void setShapeColor(QColor) override {}
    QColor getShapeFillColor() override { return {}; }
    void setShapeFillColor(QColor) override {}
    QFont getFont() override { return {}; }
    QColor getFontColor() override { return {}; }
    void setFontFamily(QString) override {}
    void setFontPointSize(double) override {}
    void setFontColor(QColor) override {}
    void setFontBold(bool) override {}
    void setFontItalic(bool) override {}
    void setFontUnderline(bool) override {}
    // The highlighter keeps its width and colour, for the style popups.
    unsigned int getHighlighterWidth() override { return highlighterWidth; }
    void setHighlighterWidth(unsigned int w) override { highlighterWidth = w; }
    QColor getHighlighterColor() override { return highlighterColor; }
    void setHighlighterColor(QColor c) override { highlighterColor = c; }
    unsigned int highlighterWidth = 1;
    QColor highlighterColor;
    void setHighlighterStyle(AnnotationIntf::STYLE) override {}
    AnnotationIntf::STYLE getHighlighterStyle() override { return StylePlain; }
    bool openFile(QWidget&, QString) override { return false; }
    bool saveFile(QWidget const&, QString) override { return false; }
    bool isCanvasEmpty(QWidget const&) const override { return true; }
};

// Visor and spotlight overlays: plain widgets, counted; their snapshot is
// the image the test sets.
struct OverlayState
{
    QImage image;
    // Factors and aspect flags pile up over all overlays of one fake, without saying which widget
    // they were for.
    QList<double> zooms;
    QList<bool> keepAspects;
};

// What the two fakes share: the use count, the overlays made, the calls
// and the snapshot state.
template <class Intf>
class FakeOverlay : public Intf
{
public:
    // Raised by the acquire function and lowered by release(). The object stays alive at zero, so
    // a test can still read its records.
    int uses = 0;
    QList<QPointer<QWidget>> overlays;
    QStringList calls;
    OverlayState state;
    void release() override { --uses; }
    // Ignores the widget and the last argument, so a test sets state.image beforehand; if it does
    // not, the caller gets a null QImage.
    QImage snapshot(QWidget*, bool keepAspect, float) override
    {
        state.keepAspects << keepAspect;
        return state.image;
    }
    void updateLanguageUI(QWidget*) override {}
    void updateVisionRect(QWidget*, QRect, QRect) override {}
    void zoom(QWidget*, double factor) override { state.zooms << factor; }
    void setResizeMode(QWidget*, bool) override {}

protected:
    // A plain widget named `name`, listed.
    QWidget* makeOverlay(QWidget* parent, const QString& name)
    {
        // The name lets a test find the overlay with findChild, and after deletion the list still
        // holds its entry, as a null pointer.
        auto* w = new QWidget(parent);
        w->setObjectName(name);
        overlays << w;
        return w;
    }
};

// Q_OBJECT sits here and not in FakeOverlay because moc does not handle class templates.
class FakeVisor : public FakeOverlay<VisorIntf>
{
    Q_OBJECT
public:
    static FakeVisor& instance();
    QWidget* allocateVisorWidget(QWidget* parent) override { return makeOverlay(parent, QStringLiteral("visor")); }
    void releaseVisorWidget(QWidget* overlay) override { delete overlay; }
    void showVisorWidget(QWidget* overlay) override;
    void hideVisorWidget(QWidget* overlay) override { if (overlay) overlay->hide(); }
    void resetVisorArguments(QWidget*) override { calls << QStringLiteral("reset"); }
    // isVisible() also needs the ancestors to be shown, so an overlay on a hidden parent counts as
    // not showing even after showVisorWidget().
    bool isVisorWidgetShowed(QWidget* overlay) override { return overlay && overlay->isVisible(); }
};

class FakeSpotlight : public FakeOverlay<SpotlightIntf>
{
    Q_OBJECT
public:
    static FakeSpotlight& instance();
    QWidget* allocateSpotlightWidget(QWidget* parent) override
    {
        return makeOverlay(parent, QStringLiteral("spotlight"));
    }
    void releaseSpotlightWidget(QWidget* overlay) override { delete overlay; }
    // Unlike the visor's, this show emits no signal.
    void showSpotlightWidget(QWidget* overlay) override { if (overlay) overlay->show(); }
    void hideSpotlightWidget(QWidget* overlay) override { if (overlay) overlay->hide(); }
    void resetSpotlightArgument(QWidget*) override { calls << QStringLiteral("reset"); }
    bool isSpotlightWidgetShowed(QWidget* overlay) override { return overlay && overlay->isVisible(); }
};

// A class module that keeps what is pushed.
class FakeClass : public ClassIntf
{
    Q_OBJECT
public:
    static FakeClass& instance();
    int uses = 0;
    QList<QImage> pushed;
    void release() override { --uses; }
    int getSelectClass(KiruVisionClass&) override { return 0; }
    int getTotalStudents(KiruVisionClass, QList<KiruVisionStudent>&) override { return 0; }
    int createEvaluate(KiruVisionClass, KiruVisionStudent, KiruVisionEvaluation) override { return 0; }
    int checkStudentStatus(KiruVisionStudent) override { return 0; }
    void pushDataToStudents(QImage image) override { pushed << image; }
    // Only passes the change on as a signal; isPushDataEnabled() still answers false, so code
    // under test has to follow the signal to see it.
    void setPushDataEnabled(bool enabled) override { emit pushDataEnabledChanged(enabled); }
    bool isPushDataEnabled() override { return false; }
    bool isHeadShot() override { return false; }
    void lockToPush() override {}
    void refreshStatus(KiruVisionStudent, QImage) override {}
    int updateStudentHeadShot(KiruVisionStudent, QImage) override { return 0; }
};

// The comparison, whiteboard and media library modules follow the module
// pattern (ModuleInstance<Fake...>): made by the first acquire, deleted by
// the last release.
class FakeComparsion : public ImageComparsionIntf
{
    Q_OBJECT
public:
    // Set by the test; startTwoCamComparison() does not change it.
    bool started = false;
    QStringList calls;
    // May delete this object, so a test that reads calls afterwards must hold a use of its own.
    void release() override;
    QWidget* allocateComparsioWidget(QWidget*) override { return nullptr; }
    void releaseComparsionWidget(QWidget*) override {}
    void showViewBar(bool) override {}
    void enterFullScreen() override {}
    void leaveFullScreen() override {}
    void startNewComparsion(QList<QImage>) override {}
    bool addNewImage(QImage) override { return false; }
    void updateLanguageUI() override {}
    bool isImageComparsionStart() override { return started; }
    void printImageComparsion() override {}
    void startKiruCamComparison() override {}
    void startWebCamComparison() override {}
    int getCurrentItemNum() override { return 0; }
    bool insertImage(QImage) override { return false; }
    void resetVision() override {}
    void recordStatusChanged(bool) override {}
    void visionRecordingStatusChanged(bool) override {}
    void updateVisionItemNum(int) override {}
    void startTwoCamComparison() override { calls << "startTwoCamComparison"; }
    bool getHasVision(int) override { return false; }
};

class FakeWhiteboard : public WhiteboardUIIntf
{
    Q_OBJECT
public:
    QStringList calls;
    void release() override;
    QWidget* allocateWhiteboardWidget(QWidget*) override { return nullptr; }
    void releaseWhiteboardWidget(QWidget*) override {}
    void showViewBar(bool) override {}
    void enterFullScreen() override {}
    void leaveFullScreen() override {}
    bool addNewPage() override { return false; }
    bool removeCurrentPage() override { return false; }
    bool gotoNextPage() override { return false; }
    bool gotoPrevPage() override { return false; }
    // The mode is stored as its enum number, so renumbering the values of FROMMODE changes the
    // text a test must expect.
    void startWhiteboardMode(WhiteboardUIIntf::FROMMODE from) override
    {
        calls << QStringLiteral("startWhiteboardMode(%1)").arg(int(from));
    }
    void updateLanguageUI() override {}
    bool isWhiteboardStart() override { return false; }
    void recordStatusChanged(bool) override {}
    void printWhiteboardImage() override {}
};

// A media library that shows and hides.
class FakeMediaLibrary : public MediaLibraryIntf
{
    Q_OBJECT
public:
    bool shown = false;
    void release() override;
    QWidget* allocateMediaLibraryWidget(QWidget*) override { return nullptr; }
    void releaseMediaLibraryWidget(QWidget*) override {}
    // Repeated shows are swallowed, so the signal comes once per change. The flag is set first, so
    // a slot that asks isMediaLibraryShow() gets the new answer.
    void showMediaLibrary() override
    {
        if (shown)
            return;
        shown = true;
        emit mediaLibraryShowed();
    }
    void hideMediaLibrary() override
    {
        if (!shown)
            return;
        shown = false;
        emit mediaLibraryHidden();
    }
    bool isMediaLibraryShow() override { return shown; }
    int lockFile(QList<QString>) override { return 1; }
    int unlockFile(QString) override { return 1; }
    int lockFiles(QList<QString>) override { return 1; }
    int unlockFiles(QList<QString>) override { return 1; }
    void updateLanguageUI() override {}
    QImage getVideoThumbnail(QString) override { return {}; }
    QImage getImageThumbnail(QString) override { return {}; }
};

// A storage checker with set answers; counts its calls and their flags.
class SetChecker : public VelorCheck4ProjectIntf
{
public:
    int folderAnswer = Ok;
    int spaceAnswer = Ok;
    QList<bool> interactiveFlags;
    QList<qint64> bytesAsked;
    void release() override {}
    // The answer goes out twice, as the return value and through result when that is not null, so
    // callers of either kind see the same.
    int checkFolderAccess(const QString&, bool interactive, int* result) override
    {
        interactiveFlags << interactive;
        if (result)
            *result = folderAnswer;
        return folderAnswer;
    }
    // Keeps the bytes asked for but drops the last flag; interactiveFlags therefore holds folder
    // checks only.
    int checkFreeSpace(const QString&, qint64 bytes, int* result, bool) override
    {
        bytesAsked << bytes;
        if (result)
            *result = spaceAnswer;
        return spaceAnswer;
    }
};
