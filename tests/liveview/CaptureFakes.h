/*
 * Answers the module interfaces with settable values and records the calls that tests look at. A
 * test sets a camera, an image or an answer first, runs the code under test, then reads the lists.
 * The overlay and class modules are shared objects, so their images and lists carry over from one
 * test to the next until they are cleared. CaptureVisionMain and SetChecker are made by the test
 * itself and start fresh. The remaining overrides do nothing or give a fixed answer.
 */
#pragma once
// Stand-ins for the neighbours of the capture and read-aloud tests: a
// controller whose main camera the test sets (its view made by the real
// camera base), visor and spotlight overlays whose snapshot the test sets, a
// class module that keeps what is pushed, a comparison module that is never
// started, and a storage checker with set answers. The annotation module and
// the camera base are the real ones.

#include "CameraObjectIntf.h"
#include "ClassIntf.h"
#include "ImageComparsionIntf.h"
#include "SpotlightIntf.h"
#include "VelorCheck4ProjectIntf.h"
#include "VisionMainIntf.h"
#include "VisorIntf.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class CaptureVisionMain : public VisionMainIntf
{
    Q_OBJECT
public:
    CaptureVisionMain();
    ~CaptureVisionMain() override;

    // Not owned: the destructor leaves it alone, so the test keeps the camera alive while the view
    // uses it. Set it before the first getCameraVisionWidget call, which binds the view to it.
    CameraObjectIntf* mainCamera = nullptr;
    // Goes null by itself when a parent widget deletes the view, so the destructor does not
    // release it twice and the next request makes a new one.
    QPointer<QWidget> mainView;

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
    void stopCamera(VisionMainIntf::CameraPriority) override {}
    QWidget* getMainVisionComparisonWidget() override { return nullptr; }
    QWidget* getCameraVisionWidget(VisionMainIntf::CameraPriority priority) override;
    CameraObjectIntf* getCameraObject(VisionMainIntf::CameraPriority priority) override
    {
        return priority == VisionMainIntf::MainCamera ? mainCamera : nullptr;
    }
    void replaceMainWithSub() override {}
    void replaceSubWithThird() override {}
    void replaceMainWithSubAndThird() override {}
    void holdMainCamera(CameraObjectIntf*) override {}
    void holdPipWebCamera(CameraObjectIntf*) override {}
    bool isConnecting(VisionMainIntf::CameraPriority) override { return false; }
    void syncSelectPanelLocation() override {}
    // Follows mainCamera directly: 0 while it is null, 1 once the test sets it.
    int getNumberOfCameras() override { return mainCamera ? 1 : 0; }
};

// An overlay module (visor or spotlight) whose snapshot the test sets.
struct OverlayState
{
    // Handed out by snapshot as it is. Until a test sets it, it is a null image, which lets a test
    // check the case of an overlay without a picture.
    QImage image;
    // Factors in the order of the zoom calls: zoom by 1.5 and then by 2 leaves 1.5, 2.
    QList<double> zooms;
    // One entry per snapshot call, so its size also tells how often the overlay was asked for its
    // picture.
    QList<bool> keepAspects;
};

class CaptureVisor : public VisorIntf
{
    Q_OBJECT
public:
    static CaptureVisor& instance();
    OverlayState state;
    void release() override {}
    // A plain widget owned by its parent. Added to a parent that is already visible, it stays
    // hidden until showVisorWidget.
    QWidget* allocateVisorWidget(QWidget* parent) override { return new QWidget(parent); }
    // Deleting the widget also takes it out of its parent's children, so the parent does not
    // delete it again; null is harmless here.
    void releaseVisorWidget(QWidget* overlay) override { delete overlay; }
    void showVisorWidget(QWidget* overlay) override { if (overlay) overlay->show(); }
    void hideVisorWidget(QWidget* overlay) override { if (overlay) overlay->hide(); }
    void resetVisorArguments(QWidget*) override {}
    // The float is ignored: the image comes back at the size the test gave it, whatever scale the
    // caller passes.
    QImage snapshot(QWidget*, bool keepAspect, float) override
    {
        state.keepAspects << keepAspect;
        return state.image;
    }
    void updateLanguageUI(QWidget*) override {}
    void updateVisionRect(QWidget*, QRect, QRect) override {}
    void zoom(QWidget*, double factor) override { state.zooms << factor; }
    void setResizeMode(QWidget*, bool) override {}
    // Qt counts a widget as visible only when its ancestors are too, so this answers false after
    // showVisorWidget while the parent window is still hidden.
    bool isVisorWidgetShowed(QWidget* overlay) override { return overlay && overlay->isVisible(); }
};

class CaptureSpotlight : public SpotlightIntf
{
    Q_OBJECT
public:
    static CaptureSpotlight& instance();
    // Separate from the visor's state, so a test can give the two overlays different images and
    // tell which of them was asked.
    OverlayState state;
    void release() override {}
    QWidget* allocateSpotlightWidget(QWidget* parent) override { return new QWidget(parent); }
    void releaseSpotlightWidget(QWidget* overlay) override { delete overlay; }
    void showSpotlightWidget(QWidget* overlay) override { if (overlay) overlay->show(); }
    void hideSpotlightWidget(QWidget* overlay) override { if (overlay) overlay->hide(); }
    void resetSpotlightArgument(QWidget*) override {}
    QImage snapshot(QWidget*, bool keepAspect, float) override
    {
        state.keepAspects << keepAspect;
        return state.image;
    }
    void updateLanguageUI(QWidget*) override {}
    void updateVisionRect(QWidget*, QRect, QRect) override {}
    void zoom(QWidget*, double factor) override { state.zooms << factor; }
    void setResizeMode(QWidget*, bool) override {}
    bool isSpotlightWidgetShowed(QWidget* overlay) override { return overlay && overlay->isVisible(); }
};

class CaptureClass : public ClassIntf
{
    Q_OBJECT
public:
    static CaptureClass& instance();
    // Images in the order they were pushed. Clear it before counting, since the module outlives a
    // single test.
    QList<QImage> pushed;
    void release() override {}
    int getSelectClass(KiruVisionClass&) override { return 0; }
    int getTotalStudents(KiruVisionClass, QList<KiruVisionStudent>&) override { return 0; }
    int createEvaluate(KiruVisionClass, KiruVisionStudent, KiruVisionEvaluation) override { return 0; }
    int checkStudentStatus(KiruVisionStudent) override { return 0; }
    void pushDataToStudents(QImage image) override { pushed << image; }
    // Only the signal carries the value: it goes out on every call, even with the same value
    // twice, and isPushDataEnabled goes on answering false.
    void setPushDataEnabled(bool enabled) override { emit pushDataEnabledChanged(enabled); }
    bool isPushDataEnabled() override { return false; }
    bool isHeadShot() override { return false; }
    void lockToPush() override {}
    void refreshStatus(KiruVisionStudent, QImage) override {}
    int updateStudentHeadShot(KiruVisionStudent, QImage) override { return 0; }
};

class CaptureComparison : public ImageComparsionIntf
{
    Q_OBJECT
public:
    static CaptureComparison& instance();
    void release() override {}
    QWidget* allocateComparsioWidget(QWidget*) override { return nullptr; }
    void releaseComparsionWidget(QWidget*) override {}
    void showViewBar(bool) override {}
    void enterFullScreen() override {}
    void leaveFullScreen() override {}
    void startNewComparsion(QList<QImage>) override {}
    bool addNewImage(QImage) override { return false; }
    void updateLanguageUI() override {}
    bool isImageComparsionStart() override { return false; }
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

// A storage checker with set answers; counts its calls and their flags.
class SetChecker : public VelorCheck4ProjectIntf
{
public:
    // Both answers start as Ok; a test changes one before the call to take the code under test
    // down its failure path.
    int folderAnswer = Ok;
    int spaceAnswer = Ok;
    QList<bool> interactiveFlags;
    QList<qint64> bytesAsked;
    void release() override {}
    int checkFolderAccess(const QString&, bool interactive, int* result) override
    {
        // Recorded before answering, so refused checks are in the list too. The caller gets the
        // same answer through the return value and through result, which may be null.
        interactiveFlags << interactive;
        if (result)
            *result = folderAnswer;
        return folderAnswer;
    }
    int checkFreeSpace(const QString&, qint64 bytes, int* result, bool) override
    {
        // Checks for 1000 and then 2000 bytes leave 1000, 2000 here, whatever the answer was. The
        // last flag is not recorded; interactiveFlags holds those of the folder checks only.
        bytesAsked << bytes;
        if (result)
            *result = spaceAnswer;
        return spaceAnswer;
    }
};
