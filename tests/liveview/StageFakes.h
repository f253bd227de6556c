/*
 * Lets a test steer the stage through plain public fields and afterwards read what reached the
 * modules. Answers come from those fields or are fixed, and recorded commands do not feed back
 * into them: a recorded scale or resolution leaves the matching getter unchanged. The visor,
 * spotlight, comparison and class fakes count their users, with acquire adding one and release
 * taking one away, so a count back at its starting value means that the calls were paired. The
 * annotation fake keeps no such count and offers a list of surfaces instead.
 */
#pragma once
// Stand-ins for the modules around the live-view stage: a controller with
// settable camera slots, a camera whose connection and adjusting state the
// test sets, and annotation, visor, spotlight, comparison and class modules
// that record what the stage asks of them. The camera base is the real one
// (no backend, or the synthetic one).

#include "AnnotationIntf.h"
#include "CameraObjectIntf.h"
#include "ClassIntf.h"
#include "ImageComparsionIntf.h"
#include "SpotlightIntf.h"
#include "VisionMainIntf.h"
#include "VisorIntf.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

// A camera without a device. Its reference counting does nothing, so the test owns the object and
// must keep it alive for as long as a slot or a view points at it.
class FakeCamera : public CameraObjectIntf
{
    Q_OBJECT
public:
    explicit FakeCamera(QString name = QStringLiteral("Fake"), QSize size = QSize(1600, 1200));
    ~FakeCamera() override;

    QString name;
    // An invalid size makes getVideoSize fail, which lets a test play a camera that does not know
    // its picture size yet.
    QSize videoSize;
    // Feeds both getConnectStatus, as 1 or 0, and isConnected, so the two answers cannot disagree.
    bool connected = true;
    // Independent of the connection flag: a test can combine a disconnected camera with an
    // occupied one.
    bool occupied = true;
    bool adjusting = false;
    bool hasHighRes = false;
    bool highRes = false;
    int videoSetting = 0;
    // Holds the format, resolution and quality requests in the order they came. Other controls,
    // such as zoom, focus or mirror, leave no entry.
    QStringList commands;

    int getCameraType() const override { return 0; }
    QString getCameraName() const override { return name; }
    // Built from the name, so the default camera is "fake-Fake". Two cameras that must be told
    // apart by id need different names.
    QString getCameraId() const override { return QStringLiteral("fake-") + name; }
    int getConnectStatus() const override { return connected ? 1 : 0; }
    int getOwnStatus() const override { return 0; }
    bool isConnected() const override { return connected; }
    bool isOccupied() const override { return occupied; }
    bool isAdjusting() const override { return adjusting; }
    void incRef() override {}
    void release() override {}
    int startStreaming() override { return 0; }
    void stopStreaming() override {}
    void setPasscode(const QString&) override {}
    void setBitrate(unsigned int) override {}
    void enableTextModeNoiseReduction() override {}
    void disableTextModeNoiseReduction() override {}
    void freeze() override {}
    void autoFocus() override {}
    bool isAutoFocusSupported() const override { return true; }
    void focusNear() override {}
    void focusFar() override {}
    void autoAdjust() override {}
    void zoomIn() override {}
    void zoomOut() override {}
    void zoomReset() override {}
    double getZoomRatio() const override { return 1.0; }
    void rotateRight() override {}
    void rotateLeft() override {}
    void setMirror(bool) override {}
    void setBrightness(int) override {}
    void setContrast(int) override {}
    void setColorEffect(int) override {}
    void setDocCamMode(int) override {}
    void increaseExposure() override {}
    void decreaseExposure() override {}
    void setAutoExposure(bool) override {}
    bool isAutoExposure() const override { return true; }
    void setWhiteBalanceLevel(int) override {}
    void increaseRed() override {}
    void decreaseRed() override {}
    void increaseBlue() override {}
    void decreaseBlue() override {}
    void setAutoWhiteBalance(bool) override {}
    bool isAutoWhiteBalance() const override { return true; }
    void setDeskewDegree(int) override {}
    // Reports success and overwrites the caller's variable with 0, so no deskew is ever in effect.
    int getDeskewDegree(int& degrees) const override { degrees = 0; return 0; }
    bool hasHighResolutionFormat() const override { return hasHighRes; }
    bool isHighResolutionFormat() const override { return highRes; }
    int getVideoSetting() const override { return videoSetting; }
    // Recorded and not applied: setVideoFormat(2) adds "format 2", while getVideoSetting still
    // returns the field the test set.
    void setVideoFormat(int format) override { commands << QStringLiteral("format %1").arg(format); }
    void setResolution(int index) override { commands << QStringLiteral("resolution %1").arg(index); }
    void setQuality(int index) override { commands << QStringLiteral("quality %1").arg(index); }
    void startVideoRecording() override {}
    void stopVideoRecording() override {}
    int getVideoSize(int* width, int* height) const override;
    // Fails without touching the image, so code under test gets no still picture from this camera.
    int getCurrentImage(QImage*) const override { return -1; }
};

// A controller reduced to three camera slots and one view. The test does the work of connecting by
// writing the slots itself, since connectAndSetCamera and the replace and hold calls do nothing.
class FakeVisionMain : public VisionMainIntf
{
    Q_OBJECT
public:
    FakeVisionMain();
    ~FakeVisionMain() override;

    // Indexed directly by CameraPriority, so a priority passed to getCameraObject must lie in 0 to
    // 2. The pointers are borrowed: the destructor does not delete the cameras.
    CameraObjectIntf* cameras[3] = {nullptr, nullptr, nullptr};
    // The main camera's view, made through the real camera base like the
    // controller's; the fake frees it once, at its end.
    QPointer<QWidget> mainView;
    // Keeps order and repeats, so stopping the same priority twice leaves two entries.
    QList<int> stopped;
    // One answer for all priorities; a test cannot have the main camera connecting and the second
    // one idle.
    bool connecting = false;

    void release() override {}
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
    void connectAndSetCamera(CameraObjectIntf*, VisionMainIntf::CameraPriority) override {}
    // Records the request and leaves the slot filled, so getCameraObject still returns the camera
    // after a stop.
    void stopCamera(VisionMainIntf::CameraPriority priority) override { stopped << priority; }
    QWidget* getMainVisionComparisonWidget() override { return nullptr; }
    QWidget* getCameraVisionWidget(VisionMainIntf::CameraPriority priority) override;
    // An empty slot gives null, which is how the stage sees that no camera has that priority.
    CameraObjectIntf* getCameraObject(VisionMainIntf::CameraPriority priority) override { return cameras[priority]; }
    void replaceMainWithSub() override {}
    void replaceSubWithThird() override {}
    void replaceMainWithSubAndThird() override {}
    void holdMainCamera(CameraObjectIntf*) override {}
    void holdPipWebCamera(CameraObjectIntf*) override {}
    bool isConnecting(VisionMainIntf::CameraPriority) override { return connecting; }
    void syncSelectPanelLocation() override {}
    // Stays 0 however many slots are filled; the slots are the place to look for cameras.
    int getNumberOfCameras() override { return 0; }
};

// Records every call on the annotation service that the stage makes.
class FakeAnnotation : public AnnotationIntf
{
public:
    static FakeAnnotation& instance();
    // Gets an entry only from the overrides that append one. Undo, opacity, pen settings and the
    // shape, line and text tools pass without a trace, so their absence from the list says
    // nothing.
    QStringList calls;
    // Grows with each allocation. An entry turns null once its widget is deleted, and liveSurfaces
    // counts the others.
    QList<QPointer<QWidget>> surfaces;
    int liveSurfaces() const;

    void release() override {}
    QWidget* allocateCanvasWidget(QSize size, QWidget* parent, int, bool) override;
    void releaseCanvasWidget(QWidget* surface) override;
    void showCanvasWidgetScrollBar(QWidget*, bool) override {}
    void setStateUpdater(UpdateAnnoStateIntf*) override { calls << QStringLiteral("setStateUpdater"); }
    void setActiveCanvasWidget(QWidget*) override {}
    // Fully opaque for any surface, whatever setCanvasOpacity was given.
    int getCanvasOpacity(QWidget*) const override { return 100; }
    void setCanvasOpacity(QWidget*, int) override {}
    void setCanvasSize(QWidget*, int, int) override {}
    void insertImage(QString) override {}
    QImage snapshot(QWidget*) override { return {}; }
    double getCanvasScale(QWidget*) override { return 1.0; }
    // The factor is written in QString's short number form: 1.5 is recorded as "scale 1.5" and 2.0
    // as "scale 2".
    void scaleCanvas(QWidget*, double f) override { calls << QStringLiteral("scale %1").arg(f); }
    double getCanvasRotation(QWidget*) override { return 0; }
    void rotateCanvas(QWidget*, double d) override { calls << QStringLiteral("rotate %1").arg(d); }
    bool getCanvasMirror(QWidget*) override { return false; }
    // The flag is written as a number, so mirroring on gives "mirror 1" and off gives "mirror 0".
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
    void clearAll(QWidget*, bool clearUndo, bool flag) override
    {
        // Both flags appear as 0 or 1: clearUndo true and flag false give "clearAll 1 0". The
        // overload without a widget records nothing, so a test can see that the call named a
        // surface.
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
    unsigned int getHighlighterWidth() override { return 1; }
    void setHighlighterWidth(unsigned int) override {}
    QColor getHighlighterColor() override { return {}; }
    void setHighlighterColor(QColor) override {}
    void setHighlighterStyle(AnnotationIntf::STYLE) override {}
    AnnotationIntf::STYLE getHighlighterStyle() override { return StylePlain; }
    bool openFile(QWidget&, QString) override { return false; }
    bool saveFile(QWidget const&, QString) override { return false; }
    // Also true after strokes were sent to a surface, since the surfaces are plain widgets that
    // hold no drawing.
    bool isCanvasEmpty(QWidget const&) const override { return true; }
};

// Visor and spotlight overlays: plain widgets, counted.
class FakeVisor : public VisorIntf
{
    Q_OBJECT
public:
    static FakeVisor& instance();
    // Goes up in acquireVisorImpl and down in release. Above the starting value, someone still
    // holds the module; below it, someone released it too often.
    int uses = 0;
    // Remembers each overlay handed out; a null entry is one that has been deleted.
    QList<QPointer<QWidget>> overlays;
    QStringList calls;
    void release() override { --uses; }
    QWidget* allocateVisorWidget(QWidget* parent) override;
    // Deleting null is harmless in C++, and deleting a live overlay also clears its entry in the
    // list.
    void releaseVisorWidget(QWidget* overlay) override { delete overlay; }
    void showVisorWidget(QWidget* overlay) override;
    // Unlike showVisorWidget, this sends no signal and accepts null.
    void hideVisorWidget(QWidget* overlay) override { if (overlay) overlay->hide(); }
    // Notes that a reset was asked, but not for which overlay.
    void resetVisorArguments(QWidget*) override { calls << QStringLiteral("reset"); }
    QImage snapshot(QWidget*, bool, float) override { return {}; }
    void updateLanguageUI(QWidget*) override {}
    void updateVisionRect(QWidget*, QRect, QRect) override {}
    void zoom(QWidget*, double) override {}
    void setResizeMode(QWidget*, bool) override {}
    // QWidget counts as visible only when its ancestors are visible too. An overlay that was shown
    // inside a hidden page is therefore reported as not shown.
    bool isVisorWidgetShowed(QWidget* overlay) override { return overlay && overlay->isVisible(); }
};

// Differs from the visor fake in one respect that matters to tests: asking it to show an overlay
// neither shows the widget nor sends a signal.
class FakeSpotlight : public SpotlightIntf
{
    Q_OBJECT
public:
    static FakeSpotlight& instance();
    int uses = 0;
    QList<QPointer<QWidget>> overlays;
    QStringList calls;
    void release() override { --uses; }
    QWidget* allocateSpotlightWidget(QWidget* parent) override;
    void releaseSpotlightWidget(QWidget* overlay) override { delete overlay; }
    void showSpotlightWidget(QWidget*) override {}
    void hideSpotlightWidget(QWidget* overlay) override { if (overlay) overlay->hide(); }
    void resetSpotlightArgument(QWidget*) override { calls << QStringLiteral("reset"); }
    QImage snapshot(QWidget*, bool, float) override { return {}; }
    void updateLanguageUI(QWidget*) override {}
    void updateVisionRect(QWidget*, QRect, QRect) override {}
    void zoom(QWidget*, double) override {}
    void setResizeMode(QWidget*, bool) override {}
    // Becomes true when the widget is made visible by other means, such as a direct show() or the
    // first showing of its parent with the overlay not explicitly hidden.
    bool isSpotlightWidgetShowed(QWidget* overlay) override { return overlay && overlay->isVisible(); }
};

class FakeComparison : public ImageComparsionIntf
{
    Q_OBJECT
public:
    static FakeComparison& instance();
    int uses = 0;
    // Set by the test to pretend that a comparison is running. The start functions do not touch
    // it.
    bool started = false;
    void release() override { --uses; }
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
    void startTwoCamComparison() override {}
    bool getHasVision(int) override { return false; }
};

// A class module with no class and no students. Pushing is reported as off even after
// setPushDataEnabled(true), because that call is ignored.
class FakeClass : public ClassIntf
{
    Q_OBJECT
public:
    static FakeClass& instance();
    int uses = 0;
    void release() override { --uses; }
    // Returns 0 and leaves the caller's class object as it was passed in.
    int getSelectClass(KiruVisionClass&) override { return 0; }
    // The list is left as passed, in line with a total of 0.
    int getTotalStudents(KiruVisionClass, QList<KiruVisionStudent>&) override { return 0; }
    int createEvaluate(KiruVisionClass, KiruVisionStudent, KiruVisionEvaluation) override { return 0; }
    int checkStudentStatus(KiruVisionStudent) override { return 0; }
    void pushDataToStudents(QImage) override {}
    void setPushDataEnabled(bool) override {}
    bool isPushDataEnabled() override { return false; }
    bool isHeadShot() override { return false; }
    void lockToPush() override {}
    void refreshStatus(KiruVisionStudent, QImage) override {}
    int updateStudentHeadShot(KiruVisionStudent, QImage) override { return 0; }
};
