/*
 * Decides which factory supplies the stage's pages, panels and features, and implements the
 * default one, whose pages are plain rows of named buttons. Callers go through instance(), and a
 * program with its own widgets overrides the create methods it needs. Created widgets get their
 * parent from the caller, while the features object gets the stage. The button names matter,
 * because other code finds the buttons by them.
 */
#include "StagePartsFactory.h"

#include "AreaCaptureWidget.h"
#include "LiveStageFeatures.h"
#include "OverlappedWidget.h"
#include "PushImageProgressBar.h"
#include "SpeechView.h"
#include "StagePorts.h"

namespace {
StagePartsFactory* s_factory = nullptr;

StagePartsFactory* defaultFactory()
{
    // Built on first use, so it does not depend on the order in which static objects of different
    // files are initialised.
    static StagePartsFactory factory;
    return &factory;
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* n : list)
        result << QString::fromLatin1(n);
    return result;
}
}

void StageFeatures::endAreaCapture()
{
    // Does nothing for a stage without an overlay. Area mode is left as well as the overlay
    // hidden, so that it is not still in that mode when next shown.
    if (stage && stage->areaCapture) {
        stage->areaCapture->leaveAreaCaptureMode();
        stage->areaCapture->hide();
    }
}

StagePartsFactory* StagePartsFactory::instance()
{
    return s_factory ? s_factory : defaultFactory();
}

// Takes effect for later calls of instance(). A row that stored the earlier factory keeps making
// its panels with that one, while translation and hover calls go to the one in force at the time.
void StagePartsFactory::setInstance(StagePartsFactory* factory)
{
    s_factory = factory;
}

QWidget* StagePartsFactory::createCameraControlBar(QWidget* parent)
{
    return new StagePanel(parent, names({"btnFreeze", "btnAutoFocus", "btnZoomIn", "btnZoomOut", "btnImageAdjust"}));
}

QWidget* StagePartsFactory::createImageAdjustMenu(QWidget* parent)
{
    // After btnReturn the names follow SecondLayerWidget::WIDGET_INDEX, from Brightness to
    // Straighten.
    return new StagePanel(parent, names({"btnReturn", "btnBrightness", "btnContrast", "btnEffect", "btnManualFocus",
                                         "btnMisc", "btnWhiteBalance", "btnExposure", "btnStraighten"}));
}

StageAnnotationBar* StagePartsFactory::createAnnotationBar(QWidget* parent)
{
    // StageAnnotationBar looks up its tool buttons and the undo and redo buttons by these names;
    // one that is renamed here only is silently left unwired.
    return new StageAnnotationBar(parent, names({"btnSelect", "btnFreehand", "btnHightLighter", "btnLine", "btnText",
                                                 "btnShape", "btnEraser", "btnRemoveAll", "btnColor", "btnLineStyle",
                                                 "btnUndo", "btnRedo"}));
}

StageRecordPage* StagePartsFactory::createRecordPage(QWidget* parent, QWidget*)
{
    return new StageRecordPage(parent, names({"btnRecord"}));
}

StageCapturePage* StagePartsFactory::createCapturePage(QWidget* parent)
{
    return new StageCapturePage(parent, names({"btnCapture", "btnHqCapture", "btnAreaCapture", "btnContCapture"}));
}

StageSpeechPage* StagePartsFactory::createSpeechPage(QWidget* parent)
{
    return new StageSpeechPage(parent,
                               names({"btnReturn", "btnFullTTS", "btnAreaTTS", "btnSwitchPlay", "btnOptions"}));
}

StageTeachToolPage* StagePartsFactory::createTeachToolPage(QWidget* parent)
{
    return new StageTeachToolPage(parent, names({"btnTTS", "btnSpotlight", "btnVisor"}));
}

// The index is ignored, so all adjustment pages look alike here; an override can use it to tell
// them apart.
QWidget* StagePartsFactory::createAdjustmentPanel(int, QWidget* parent)
{
    return new StagePanel(parent, names({"btnDefault"}));
}

StageStylePanel* StagePartsFactory::createStylePanel(int, QWidget* parent)
{
    return new StageStylePanel(parent, names({"btnDefault"}));
}

StageContCapturePanel* StagePartsFactory::createContCapturePanel(QWidget* parent)
{
    return new StageContCapturePanel(parent, names({"btnStart"}));
}

QWidget* StagePartsFactory::createTtsOptionsPanel(QWidget* parent)
{
    return new StagePanel(parent, names({"btnDefault"}));
}

StageViewBar* StagePartsFactory::createViewBar(VisionMainIntf*, OverlappedWidget* stage)
{
    return new StageViewBar(stage, true);
}

StageRecTimer* StagePartsFactory::createRecTimer(QWidget* parent)
{
    return new StageRecTimer(parent);
}

StageTimeLapseStatus* StagePartsFactory::createTimeLapseStatus(QWidget* parent)
{
    return new StageTimeLapseStatus(parent);
}

StageAreaCapture* StagePartsFactory::createAreaCapture(QWidget* parent)
{
    return new AreaCaptureWidget(parent);
}

StageSpeechView* StagePartsFactory::createSpeechView(QWidget* parent)
{
    return new SpeechView(parent);
}

PushImageProgressBar* StagePartsFactory::createPushProgressBar(QWidget* parent)
{
    return new PushImageProgressBar(parent);
}

StageFeatures* StagePartsFactory::createFeatures(OverlappedWidget* stage)
{
    return new LiveStageFeatures(stage);
}

void StagePartsFactory::updatePanelString(QWidget* panel)
{
    // Other widget types are left untouched, so a factory that makes them has to override this to
    // have them translated.
    if (auto* p = qobject_cast<StagePanel*>(panel))
        p->updateString();
}

void StagePartsFactory::patchPanelHover(QWidget* panel)
{
    if (auto* p = qobject_cast<StagePanel*>(panel))
        p->macOpenUrlPatch();
    else if (panel)
        StagePanels::postLeaveToButtons(panel);
}

// Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside the
// anonymous one above.
static void initStageResourcesOnce()
{
    Q_INIT_RESOURCE(stage);
}

void ensureStageResources()
{
    // The initialiser of a local static runs once, even with several threads; the comma expression
    // only supplies a value to store.
    static const bool done = (initStageResourcesOnce(), true);
    Q_UNUSED(done);
}
