/*
 * Runs a reading from picture to speech: a frame from the main camera is cropped to the speech
 * view's selection, recognised into words and text, and the text is handed to the speech engine.
 * While the engine speaks, it reports text positions, which are looked up in the word list and
 * turned into highlights in the view. The word list, the picture and the selection link the two
 * halves and have to describe the same frame. Both engines are acquired at the first start and
 * kept for later ones.
 */
#include "ReadAloudController.h"

#include "CameraObjectIntf.h"
#include "FirstLayerWidget.h"
#include "ModuleLogs.h"
#include "OCRIntf.h"
#include "OverlappedWidget.h"
#include "Prompt.h"
#include "SecondLayerWidget.h"
#include "SpeechView.h"
#include "StagePorts.h"
#include "TtsHighlightOptions.h"
#include "VelorDataManager.h"
#include "VelorTTSIntf.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QMutexLocker>
#include <QProgressDialog>
#include <QShortcut>
#include <QTransform>

namespace {
// Texts of the read-aloud, translated in the stage's context.
const char* const NoRuntimeText = QT_TRANSLATE_NOOP(
    "OverlappedWidget", "Unable to start Text-to-Speech because the OCR runtime cannot be initialized.");
const char* const NoPictureText = QT_TRANSLATE_NOOP(
    "OverlappedWidget", "Unable to start Text-to-Speech because there is no camera picture.");
const char* const NoMemoryText = QT_TRANSLATE_NOOP(
    "OverlappedWidget", "There is not enough memory to run Text-to-Speech.");
const char* const PleaseWaitText = QT_TRANSLATE_NOOP("OverlappedWidget", "Please Wait");
const char* const RecognizingText = QT_TRANSLATE_NOOP("OverlappedWidget", "Recognizing...");
const char* const OcrErrorText = QT_TRANSLATE_NOOP(
    "OverlappedWidget",
    "Unable to start Text-to-Speech because there is error reported from the OCR runtime.");
const char* const NoTextText = QT_TRANSLATE_NOOP("OverlappedWidget", "No text was found in the picture.");
const char* const BusyText = QT_TRANSLATE_NOOP(
    "OverlappedWidget", "Unable to start Text-to-Speech because another Text-to-Speech is running.");

// The constants above are only marked for translation; the lookup happens here at each call, so a
// message follows the language in force when it is shown.
QString translated(const char* text)
{
    return QCoreApplication::translate("OverlappedWidget", text);
}

// Calls a slot of the speech page when the page has it (the presenter's
// page does; the stand-in does not).
template <typename T>
void callPage(QObject* page, const char* slot, const char* type, T value)
{
    if (!page)
        return;
    // Builds the form in which Qt stores a slot, such as ttsStatusChanged(uint). The match is by
    // exact text, so `type` has to be spelled as in the page's declaration; a page without the
    // slot is passed over silently.
    const QByteArray signature = QByteArray(slot) + '(' + type + ')';
    if (page->metaObject()->indexOfSlot(signature.constData()) >= 0)
        QMetaObject::invokeMethod(page, slot, Qt::DirectConnection, QArgument<T>(type, value));
}
}

ReadAloudController::ReadAloudController(OverlappedWidget* stage)
    : stage(stage)
{
    // Wherever the focus is in the stage's window, as the speech page's stop
    // button; off while nothing is spoken, so Escape keeps its other uses.
    if (stage) {
        // The stage is the shortcut's parent and owns it; the controller only switches it on and
        // off.
        escape = new QShortcut(QKeySequence(Qt::Key_Escape), stage);
        escape->setEnabled(false);
        connect(escape, &QShortcut::activated, this, &ReadAloudController::stopSpeech);
    }
}

ReadAloudController::~ReadAloudController()
{
    // Null when no reading was ever started, as startTTS() acquires the engine on demand.
    if (ocrEngine)
        ocrEngine->release();
    ocrEngine = nullptr;
    // The speech engine is shared and never released; our connections end
    // with this object.
}

SpeechView* ReadAloudController::view() const
{
    // Null also when the stage's speech view is of another class, so each caller tests the result
    // before using it.
    return stage ? qobject_cast<SpeechView*>(stage->speechView) : nullptr;
}

void ReadAloudController::tell(int icon, const QString& text)
{
    const QString title = QCoreApplication::applicationName();
    if (icon == QMessageBox::Critical)
        Prompt::critical(stage, title, text);
    else if (icon == QMessageBox::Warning)
        Prompt::warning(stage, title, text);
    else
        Prompt::information(stage, title, text);
}

void ReadAloudController::fullVisionTTS()
{
    SpeechView* v = view();
    if (!v)
        return;
    if (v->isHidden())
        v->show();
    // A selection left from an earlier area reading would otherwise be found by startTTS() and
    // crop the picture.
    v->clearSelection();
    v->setToolMode(SpeechView::ToolNone);
    startTTS();
}

void ReadAloudController::areaTTS()
{
    SpeechView* v = view();
    if (!v)
        return;
    if (v->isHidden())
        v->show();
    // Nothing is read yet: in this mode the view emits its own startTTS signal once a large enough
    // area has been dragged. A selection already present stays until the next press replaces it.
    v->setToolMode(SpeechView::ToolArea);
}

// Has to run once for an acquired engine: a second run would repeat the connections and deliver
// each report twice. startTTS() therefore calls it only in the start that acquired the engine.
void ReadAloudController::connectSpeechEngine()
{
    if (!ttsEngine)
        return;
    if (stage && stage->dataManager) {
        int voice = 0;
        int speed = 0;
        // Only an answer of 0 is taken as valid settings; otherwise the engine keeps the voice and
        // speed it has.
        if (stage->dataManager->getVisionTtsVars(voice, speed) == 0) {
            ttsEngine->setVoice(voice);
            ttsEngine->setSpeed(speed);
        }
    }
    QObject* page = stage && stage->firstLayer ? stage->firstLayer->ttsCtrl.get() : nullptr;
    if (page) {
        // With the page as context object the connection ends when the page is destroyed, so the
        // lambda does not run with a dangling pointer.
        connect(ttsEngine, &VelorTTSIntf::actionStatusChanged, page,
                [page](uint status) { callPage<uint>(page, "ttsStatusChanged", "uint", status); });
        connect(ttsEngine, &VelorTTSIntf::speechEnded, page,
                [page](int reason) { callPage<int>(page, "ttsSpeechEnded", "int", reason); });
    }
    connect(ttsEngine, &VelorTTSIntf::willSpeakIndexInString, this, &ReadAloudController::ttsProgressChanged);
    // Covers speech that ends without stopSpeech(), so that Escape is given back then too.
    connect(ttsEngine, &VelorTTSIntf::speechEnded, this, [this] {
        if (escape)
            escape->setEnabled(false);
    });
    if (SpeechView* v = view())
        connect(ttsEngine, &VelorTTSIntf::speechEnded, v, &SpeechView::speechEnded);
}

void ReadAloudController::startTTS()
{
    SpeechView* v = view();
    if (!v)
        return;
    // Held until the method returns, so also while messages are shown, events are processed and
    // the page is recognised.
    QMutexLocker layoutLock(&stage->layoutMutex);

    bool acquiredSpeech = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A failed acquisition leaves the pointer null and is tried again at the next start.
    if (!ocrEngine)
        ocrEngine = acquireOCREngine(QCoreApplication::applicationDirPath());
    if (!ttsEngine) {
        ttsEngine = acquireTTSImpl();
        // Notes that a new engine still has to be connected. Each way out below has to see to it,
        // because the next start finds ttsEngine set and would not connect it any more.
        acquiredSpeech = ttsEngine != nullptr;
    }
    QApplication::restoreOverrideCursor();

    const QString noRuntime = translated(NoRuntimeText);
    if (!ocrEngine || !ttsEngine) {
        tell(QMessageBox::Critical, noRuntime);
        _visionWidgetLog::log(2, "acquireOCREngine() or acquireTTSImpl() failed.");
        if (acquiredSpeech)
            connectSpeechEngine();
        return;
    }
    // Asked at every start, not just after the acquisition; the engine is kept when it fails, so a
    // later start can try again.
    const int loaded = ocrEngine->loadEngine();
    if (loaded != 0) {
        tell(QMessageBox::Critical, noRuntime);
        _visionWidgetLog::log(2, "OCRIntf::loadEngine() failed: %d", loaded);
        if (acquiredSpeech)
            connectSpeechEngine();
        return;
    }
    if (acquiredSpeech)
        connectSpeechEngine();

    // Ends a reading in progress before its words and picture are replaced; its progress reports
    // would otherwise be looked up in the new word list.
    ttsEngine->stop();
    v->clearHighlights();
    // The text is recognised in the language the speech engine reports, the one it will be spoken
    // in.
    ocrEngine->setLanguage(ttsEngine->getLanguage());
    ocrEngine->setResolution(OcrResolutionDpi);

    // Without a main camera, or without a frame from it, there is nothing to
    // read; the teacher is told instead of being shown a memory message.
    CameraObjectIntf* camera = stage->visionMain ? stage->visionMain->getCameraObject(VisionMainIntf::MainCamera)
                                                 : nullptr;
    QImage frame;
    if (!camera || camera->getCurrentImage(&frame) != 0 || frame.isNull()) {
        tell(QMessageBox::Critical, translated(NoPictureText));
        _visionWidgetLog::log(3, "No main camera or no frame for Text-to-Speech.");
        return;
    }
    ocrImage = frame;

    QRectF scene = v->scene()->sceneRect();
    ttsSelection = v->getSelection();
    // The scene takes the size of the new frame, and the selection is scaled with it: with a scene
    // of 640 by 480 and a frame of 1280 by 960, a selection at (100, 50) of 200 by 100 becomes
    // (200, 100) of 400 by 200. An empty scene gives no ratio, so the selection is then left as it
    // is.
    if (int(scene.width()) != ocrImage.width() || int(scene.height()) != ocrImage.height()) {
        if (ttsSelection.isValid() && scene.width() > 0 && scene.height() > 0)
            ttsSelection = QTransform::fromScale(ocrImage.width() / scene.width(), ocrImage.height() / scene.height())
                               .mapRect(ttsSelection);
        // The order matters: fitInView() computes the stretch from the scene rectangle, so the new
        // size has to be set first.
        v->scene()->setSceneRect(0, 0, ocrImage.width(), ocrImage.height());
        v->resetTx();
        v->fitInView();
        if (ttsSelection.isValid())
            v->setSelection(ttsSelection);
    }
    // From here ocrImage may hold just the selected part, with its origin at the selection's
    // corner. Word boxes are therefore shifted after the recognition, and shifted back when a
    // word's picture is cut out.
    if (ttsSelection.isValid())
        ocrImage = ocrImage.copy(ttsSelection);
    // A null frame was turned away above, so a null picture here means that the copy failed.
    if (ocrImage.isNull()) {
        tell(QMessageBox::Critical, translated(NoMemoryText));
        _visionWidgetLog::log(3, "No doccam image or copy failed.");
        return;
    }

    auto* dialog = new QProgressDialog(QString(), QString(), 0, 100, stage,
                                       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowTitle(translated(PleaseWaitText));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    dialog->setLabelText(translated(RecognizingText));
    dialog->resize(ProgressDialogWidth, dialog->height());
    dialog->show();
    // Lets the box be painted before the recognition, which does not return until it has finished.
    QCoreApplication::processEvents();

    // Emptied first, so that a failed recognition does not leave the words of the former reading
    // behind. The recogniser gets its own copy of the picture; ocrImage is needed unchanged for
    // the bulge highlights.
    synthWords.clear();
    QString text;
    const int recognised = ocrEngine->recognizeSinglePage(ocrImage.copy(), &synthWords, &text, dialog);
    // The keys (Escape among them) come back to the stage's window with the
    // progress box gone, also where no window manager hands them back.
    const bool boxActive = dialog->isActiveWindow();
    delete dialog;
    // The window is activated only when the box had the keys, so a user who went elsewhere
    // meanwhile is not pulled back.
    if (boxActive && stage->window()->isVisible())
        stage->window()->activateWindow();
    if (recognised != 0) {
        tell(QMessageBox::Critical,
             translated(OcrErrorText));
        _visionWidgetLog::log(3, "recognizeSinglePage() failed: %d", recognised);
        return;
    }
    // The boxes come back relative to the cropped picture and are moved into frame pixels, which
    // the scene uses: with a selection at (200, 100), a word at (10, 5) moves to (210, 105).
    if (ttsSelection.isValid()) {
        const QPoint offset = ttsSelection.topLeft();
        for (SynthWord& word : synthWords) {
            word.wordRect.translate(offset);
            word.highlightRect.translate(offset);
        }
    }
    if (text.trimmed().isEmpty()) {
        tell(QMessageBox::Information, translated(NoTextText));
        _visionWidgetLog::log(5, "Text-to-Speech found no text.");
        return;
    }

    // Read before speaking starts, so that the first word is already marked in the style now
    // chosen.
    updateTTSOptions();
    const int spoken = ttsEngine->speak(text);
    if (spoken == VelorTTSIntf::SpeakAccepted) {
        if (escape)
            escape->setEnabled(true);
        if (stage->firstLayer && stage->firstLayer->ttsCtrl)
            stage->firstLayer->ttsCtrl->setSpeechText(text);
    } else if (spoken == VelorTTSIntf::SpeakBusy) {
        tell(QMessageBox::Warning, translated(BusyText));
        _visionWidgetLog::log(3, "Another speech is on-going");
    }
}

// Relies on the words being in ascending order of begin. With begins 0, 6 and 12 and a last end of
// 16, index 6 gives word 1; index 8 stops at word 2, which starts later, and gives word 1; index
// 14 gives word 2 and index 17 gives -1. An index before the first begin gives word 0.
int ReadAloudController::pickWord(const QList<SynthWord>& words, int index)
{
    for (int i = 0; i < words.size(); ++i) {
        if (words.at(i).begin >= index)
            return (words.at(i).begin == index || i == 0) ? i : i - 1;
    }
    if (words.isEmpty())
        return -1;
    const SynthWord& last = words.constLast();
    return (last.begin <= index && index <= last.end) ? int(words.size()) - 1 : -1;
}

void ReadAloudController::ttsProgressChanged(int index)
{
    SpeechView* v = view();
    // Reports that arrive after resetTts() find no words and mark nothing.
    if (!v || synthWords.isEmpty())
        return;
    const int found = pickWord(synthWords, index);
    if (found < 0)
        return;
    const SynthWord& word = synthWords.at(found);
    // The word's begin serves as the highlight's id, so further reports from within the same word
    // do not add a second highlight.
    if (highlightEffect == TtsHighlightOptions::Glass) {
        v->addHighlight(word.begin, QRectF(word.highlightRect));
    } else if (highlightEffect == TtsHighlightOptions::Bulge && !ocrImage.isNull()) {
        // The cut-out is taken from the cropped picture, but the view gets the word's box in frame
        // pixels. With a selection at (200, 100), a word at (210, 105) of 40 by 12 grows to (208,
        // 103) of 44 by 16 and is cut out at (8, 3).
        QRect box = word.wordRect.adjusted(-BulgeMargin, -BulgeMargin, BulgeMargin, BulgeMargin);
        if (ttsSelection.isValid())
            box.translate(-ttsSelection.topLeft());
        v->addHighlight(word.begin, ocrImage.copy(box), QRectF(word.wordRect));
    }
}

// Leaves the engine alone: speech still running goes on, without marks, until stopSpeech() is
// called or it ends.
void ReadAloudController::resetTts()
{
    if (SpeechView* v = view()) {
        v->clearSelection();
        v->clearHighlights();
    }
    // Asks for the page only if it exists, so that a reset does not build one just to empty its
    // text.
    if (stage && stage->firstLayer && stage->firstLayer->ttsCtrl.madeOrNull())
        stage->firstLayer->ttsCtrl->setSpeechText(QString());
    synthWords.clear();
    ocrImage = QImage();
    ttsSelection = QRect();
}

void ReadAloudController::updateTTSOptions()
{
    SpeechView* v = view();
    QWidget* panel = stage && stage->secondLayer ? stage->secondLayer->getWidget(SecondLayerWidget::TtsOptions)
                                                 : nullptr;
    // The interface is not a QObject, so a dynamic_cast is needed to reach it from the widget. A
    // panel without it leaves both the effect and the view's style unchanged.
    auto* options = dynamic_cast<TtsHighlightOptions*>(panel);
    if (!v || !options)
        return;
    highlightEffect = options->getEffect();
    // The argument types choose the getSettings() overload. Percentages become factors: an opacity
    // of 40 gives 0.4, and a bulge scale of 50 gives 1.5 times the word's size.
    if (highlightEffect == TtsHighlightOptions::Glass) {
        QColor colour;
        unsigned opacity = 0;
        options->getSettings(colour, opacity);
        v->setHighlightStyle(QPen(colour), QBrush(colour, Qt::SolidPattern), opacity * 0.01);
    } else {
        unsigned scale = 0;
        bool invert = false;
        options->getSettings(scale, invert);
        v->setHighlightStyle(scale * 0.01 + 1.0, invert);
    }
}

bool ReadAloudController::stopSpeech()
{
    // Switched off at once, without waiting for the engine to report the end.
    if (escape)
        escape->setEnabled(false);
    if (!ttsEngine)
        return false;
    ttsEngine->stop();
    return true;
}
