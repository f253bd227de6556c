/*
 * Turns camera frames into finished captures. A frame is merged with the overlay layers on the GUI
 * thread and stored in the stage's lastOverlayImage under overlayMutex; callers on other threads
 * queue a merge and take whatever picture is stored at that moment. The save slots then put the
 * merged picture on the clipboard and either push it to the students or play the sound and write a
 * file through targetPath, saveMerged and saveImageAndView. A push is only a flag on the stage,
 * set by pushImage and cleared by the next single capture in saveOverlayImage, by the timeout or
 * by cancelPush.
 */
#include "LiveStageFeatures.h"

#include "AnnotationIntf.h"
#include "CameraObjectIntf.h"
#include "CaptureFile.h"
#include "CaptureMerge.h"
#include "CaptureSound.h"
#include "ClassIntf.h"
#include "KiruVisionCameraBase.h"
#include "FirstLayerWidget.h"
#include "ModuleLogs.h"
#include "OverlappedWidget.h"
#include "PipWidget.h"
#include "PlatformUtils.h"
#include "Prompt.h"
#include "PushImageProgressBar.h"
#include "ReadAloudController.h"
#include "SpotlightIntf.h"
#include "StagePorts.h"
#include "SuitePaths.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"
#include "VisorIntf.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QThread>

namespace {
// Only marked for translation here; saveMerged looks it up at run time, so the context
// "OverlappedWidget" must be the same in both places.
const char* const SaveFailedText = QT_TRANSLATE_NOOP(
    "OverlappedWidget",
    "Unable to save image because the destination directory does not exist or disk space is full.");
}

// Without a stage only the timers are wired up. The methods that merge, save or push use the stage
// unchecked and need a real one.
LiveStageFeatures::LiveStageFeatures(OverlappedWidget* stage)
    : StageFeatures(stage)
    , sound(new CaptureSound(this))
    , reader(std::make_unique<ReadAloudController>(stage))
    , printer([](const QImage& picture) { printQImage(picture); })
{
    pushTimeout.setSingleShot(true);
    pushTimeout.setInterval(PushPendingTimeoutMs);
    // If the picture never came, pushPending would stay set and a later ordinary capture would go
    // to the students instead of into a file.
    connect(&pushTimeout, &QTimer::timeout, this, [this] {
        _visionWidgetLog::log(3, "Push picture did not arrive; push cancelled.");
        cancelPush();
    });
    mergeBufferIdle.setSingleShot(true);
    mergeBufferIdle.setInterval(KeptMergesIdleMs);
    connect(&mergeBufferIdle, &QTimer::timeout, this, [this] { mergeBuffer.release(); });
    if (!stage)
        return;
    // Merges asked for from other threads come back here through the stage,
    // which queues its emitOverlayImageWithCanvasInMainThread to itself.
    if (stage->classModule)
        connect(stage->classModule, &ClassIntf::pushDataEnabledChanged, this, [this](bool enabled) {
            // Once the class stops accepting pushed data, a waiting push is dropped, so the next
            // capture is saved as usual.
            if (!enabled)
                cancelPush();
        });
}

// Defined here because destroying the reader needs the full ReadAloudController type, which this
// file includes.
LiveStageFeatures::~LiveStageFeatures() = default;

// --- merge ----------------------------------------------------------------------

void LiveStageFeatures::overlayImageWithCanvasInMainThread(QImage picture, bool keepAspect)
{
    // The next merge from another thread may be queued from now on.
    mergeQueued = false;
    // Without an annotation layer the bare frame is stored as the result, so callers still get a
    // picture, only without any overlays.
    if (!stage->annotation || !stage->canvasWidget) {
        _visionWidgetLog::log(3, "Cannot render canvas image, annotationIntf or annotationWidget is null!");
        QMutexLocker lock(&stage->overlayMutex);
        stage->lastOverlayImage = picture;
        return;
    }
    // Storing the null picture replaces the previous merge, so a caller on this thread sees the
    // failure and stops instead of saving an old capture.
    if (picture.isNull()) {
        _visionWidgetLog::log(3, "Source image  is null, cannot overlay!");
        QMutexLocker lock(&stage->overlayMutex);
        stage->lastOverlayImage = picture;
        return;
    }

    CaptureMerge::Layers layers;
    if (stage->pipCamera && stage->pipWidget) {
        QImage inset;
        // When the inset camera has no picture, layers.inset stays null and paintLayers leaves
        // that layer out; the rest of the merge goes on.
        if (stage->pipCamera->getCurrentImage(&inset) >= 0 && !inset.isNull()) {
            layers.inset = inset;
            layers.insetViewRect = stage->pipWidget->getPipViewGeometry();
            layers.visionRect = stage->visionRect;
        }
    }
    // The null check above guarantees a height above zero. A 1920 x 1080 frame gives about 1.78.
    const float ratio = float(picture.width()) / float(picture.height());
    // A canvas that is a graphics view is drawn straight onto the frame at
    // its resolution; any other surface gives its snapshot.
    layers.canvasView = qobject_cast<QGraphicsView*>(stage->canvasWidget);
    if (!layers.canvasView)
        layers.canvas = stage->annotation->snapshot(stage->canvasWidget);
    if (!layers.canvasView && layers.canvas.isNull())
        _visionWidgetLog::log(5, "Canvas image is null, skip annotation layer!");
    if (stage->visor && stage->visor->isVisorWidgetShowed(stage->visorWidget)) {
        layers.visor = stage->visor->snapshot(stage->visorWidget, keepAspect, ratio);
        if (layers.visor.isNull())
            _visionWidgetLog::log(5, "Visor image is null, skip visor layer!");
    }
    if (stage->spotlight && stage->spotlight->isSpotlightWidgetShowed(stage->spotlightWidget)) {
        layers.spotlight = stage->spotlight->snapshot(stage->spotlightWidget, keepAspect, ratio);
        if (layers.spotlight.isNull())
            _visionWidgetLog::log(5, "Spotlight image is null, skip spotlight layer!");
    }
    // The frame is shared with the camera and the view: painted on a copy,
    // made in memory an earlier merge left free where there is some.
    picture = mergeBuffer.copyOf(picture);
    CaptureMerge::paintLayers(picture, layers, keepAspect);
    mergeBuffer.keep(picture);
    // Each merge restarts the countdown, so the kept memory is released only after
    // KeptMergesIdleMs without a merge.
    mergeBufferIdle.start();

    // The lock covers just the assignment. Painting is finished by then, so threads reading the
    // last picture never wait for a merge.
    QMutexLocker lock(&stage->overlayMutex);
    stage->lastOverlayImage = picture;
}

// On the GUI thread the merge runs at once and the result belongs to `picture`. On any other
// thread the result is the last stored merge, which may come from an earlier frame or be null
// before the first one. If a recorder asks three times while one merge waits, only the first
// request is queued and the other two frames are skipped.
QImage LiveStageFeatures::overlayImageWithCanvas(const QImage& picture, bool keepAspect)
{
    if (QThread::currentThread() == qApp->thread())
        overlayImageWithCanvasInMainThread(picture, keepAspect);
    else if (!mergeQueued.exchange(true))
        // One merge waits at a time: a recorder asking for every frame must
        // not queue merges faster than the GUI thread makes them.
        emit stage->emitOverlayImageWithCanvasInMainThread(picture, keepAspect);
    // Shared, not copied: the stored picture is only ever replaced whole,
    // so a caller changing its own copy detaches it.
    QMutexLocker lock(&stage->overlayMutex);
    return stage->lastOverlayImage;
}

// Callers on other threads get a null picture after this until another merge is stored. A merge
// already queued still runs and fills it again.
void LiveStageFeatures::resetLastOverlayImage()
{
    QMutexLocker lock(&stage->overlayMutex);
    stage->lastOverlayImage = QImage();
}

QImage LiveStageFeatures::cropToVisible(const QImage& merged)
{
    if (!stage->originalMode || merged.isNull())
        return merged;
    // The visible part is computed for the merged picture's own size, so the rectangle can be used
    // directly as pixel coordinates in copy().
    const QRect visible = stage->getOrigianlSizeBaseVisionRect(merged.size());
    // An empty part means the stage knows no picture size yet: keep it all.
    if (!visible.isEmpty() && visible != merged.rect())
        return merged.copy(visible);
    return merged;
}

QImage LiveStageFeatures::getCurrentVisionWithCanvas()
{
    if (!stage->annotation || !stage->canvasWidget || !stage->visionMain)
        return QImage();
    CameraObjectIntf* camera = stage->visionMain->getCameraObject(VisionMainIntf::MainCamera);
    if (!camera)
        return QImage();
    QImage frame;
    // On an error code the frame goes back unmerged, just as the camera left it, which is null if
    // nothing was written to it.
    if (camera->getCurrentImage(&frame) != 0)
        return frame;
    const QImage merged = overlayImageWithCanvas(frame, false);
    if (merged.isNull())
        return merged;
    return cropToVisible(merged);
}

// --- capture slots --------------------------------------------------------------------

void LiveStageFeatures::toClipboard(const QImage& picture)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Setting replaces the whole content; clearing first would cost the
    // window system one more ownership change per capture.
    clipboard->setImage(picture, QClipboard::Clipboard);
}

// Has three outcomes: `problem` set means the capture cannot be saved, `save` false without a
// problem means nothing is to be written, and `save` true comes with a path. saveMerged relies on
// this to tell a failure from a deliberate skip.
LiveStageFeatures::Target LiveStageFeatures::targetPath(bool inSeries)
{
    Target target;
    VelorDataManager* broker = stage->dataManager;
    if (!broker) {
        target.problem = QStringLiteral("no settings broker");
        return target;
    }
    QString prefix;
    QString folder;
    QString storedFormat;
    bool alwaysSave = false;
    bool openViewer = false;
    int suffixStyle = 0;
    if (broker->getVisionCaptureData(prefix, folder, alwaysSave, openViewer, storedFormat, suffixStyle) != 0) {
        target.problem = QStringLiteral("capture settings unavailable");
        return target;
    }
    QString format;
    // A missing format setting does not stop the capture, unlike the missing capture data above.
    if (!broker->getVisionCapturedFileFormat(format) || format.isEmpty()) {
        _visionWidgetLog::log(3, "Cannot get current capture format setting! Use JPEG as default format!");
        format = QStringLiteral("JPEG");
    }
    target.format = format;
    target.openViewer = openViewer;

    // Pictures of a series skip this branch and go to the configured folder even when alwaysSave
    // is off. For a single capture with only openViewer on and format "JPEG", the path ends in
    // "/capture.jpeg"; if that name is taken, writeExclusive goes on to "capture_1.jpeg".
    if (!alwaysSave && !inSeries) {
        if (!openViewer)
            return target; // nothing to write
        // Copies only made for viewing stay in the private temporary folder.
        target.save = true;
        target.path = SuitePaths::privateTempFolder() + QStringLiteral("/capture.") + format.toLower();
        return target;
    }
    // captureFileName drops everything up to the last slash, so the path built below stays
    // directly inside the configured folder.
    const QString name = CaptureFile::captureFileName(broker->getCurVisionCaptureName());
    if (name.isEmpty()) {
        target.problem = QStringLiteral("no valid file name for the capture");
        return target;
    }
    target.save = true;
    target.path = folder + QLatin1Char('/') + name;
    return target;
}

void LiveStageFeatures::saveMerged(const QImage& merged, bool inSeries, bool hq)
{
    const Target target = targetPath(inSeries);
    SaveResult result = SaveResult::Saved;
    if (!target.problem.isEmpty()) {
        _visionWidgetLog::log(3, "Save image failed! %s", qUtf8Printable(target.problem));
        result = SaveResult::BadPath;
    } else if (!target.save) {
        return;
    } else {
        QString written;
        // Series pictures are neither opened in the viewer nor checked interactively, since they
        // arrive without the teacher asking for each one.
        result = saveImageAndView(merged, target.path, target.format, target.openViewer && !inSeries, !inSeries,
                                  &written);
        if (result == SaveResult::Saved)
            lastSaved = written;
    }
    if (result == SaveResult::Saved)
        return;
    // A failed series picture ends the whole series, before the warning is shown, so that the
    // following pictures do not fail and warn in turn. `hq` selects which of the two time-lapse
    // captures is stopped.
    if (inSeries && stage->cameraBase) {
        if (hq)
            stage->cameraBase->stopTimeLapseHQCapture();
        else
            stage->cameraBase->stopTimeLapseCapture();
    }
    // A picture that was to be written and was not is always reported: the
    // storage checker itself tells nobody.
    Prompt::warning(stage, QCoreApplication::applicationName(),
                    QCoreApplication::translate("OverlappedWidget", SaveFailedText));
}

// The clipboard receives the picture whether it is then pushed or saved.
void LiveStageFeatures::saveOverlayImage(QImage picture, bool inSeries)
{
    if (picture.isNull() || !stage->annotation || !stage->canvasWidget)
        return;
    QImage merged = overlayImageWithCanvas(picture, false);
    if (merged.isNull())
        return;
    merged = cropToVisible(merged);
    toClipboard(merged);
    // Series pictures never use up a pending push; it waits for a single capture.
    if (stage->pushPending && !inSeries) {
        const bool sent = stage->classModule != nullptr;
        if (sent)
            stage->classModule->pushDataToStudents(merged);
        // The push is over even when there is no class module to send to. In that case the picture
        // falls through and is saved like an ordinary capture.
        cancelPush();
        if (sent)
            return;
    }
    sound->play();
    saveMerged(merged, inSeries, false);
}

void LiveStageFeatures::saveHQOverlayImage(QImage picture, bool inSeries)
{
    // An empty starter passes as our own request, and without a settings broker the check is
    // skipped.
    if (stage->dataManager) {
        const QString starter = stage->dataManager->getLastHqCaptureAp();
        if (!starter.isEmpty() && starter != QLatin1String("Corvik"))
            return; // another program asked for this picture
    }
    // Missing visor or spotlight overlays only leave their layer out.
    if (picture.isNull() || !stage->canvasWidget)
        return;
    QImage merged;
    {
        // The high-quality frame is merged at zoom 1.0; nobody may change
        // the zoom half-way.
        QMutexLocker zoomLock(&stage->zoomMutex);
        if (stage->annotation)
            stage->annotation->scaleCanvas(stage->canvasWidget, 1.0);
        stage->forEachOverlay([](OverlayIntf& module, QWidget* overlay) { module.zoom(overlay, 1.0); });
        // This must run on the GUI thread, where the merge happens at once while the zoom is still
        // 1.0. With keepAspect the layers are fitted and centred: a 1600 x 900 canvas on a 4000 x
        // 3000 picture is drawn 4000 x 2250, starting 375 pixels down.
        merged = overlayImageWithCanvas(picture, true);
        // The zoom is put back before the null check below, so a failed merge does not leave the
        // overlays at 1.0.
        if (stage->annotation)
            stage->annotation->scaleCanvas(stage->canvasWidget, stage->zoomFactor);
        const double zoom = stage->zoomFactor;
        stage->forEachOverlay([zoom](OverlayIntf& module, QWidget* overlay) { module.zoom(overlay, zoom); });
    }
    if (merged.isNull())
        return;
    // The high-quality picture is kept whole, without cropToVisible, and leaves a pending push
    // alone.
    toClipboard(merged);
    sound->play();
    saveMerged(merged, inSeries, true);
}

void LiveStageFeatures::saveOverlayImageWithArea(QImage picture, QRect area)
{
    if (picture.isNull())
        return;
    const QImage merged = overlayImageWithCanvas(picture, false);
    // The area is cut after merging, because the layers are placed relative to the full frame. It
    // is in picture pixels, and a null rectangle makes copy() return the whole picture.
    const QImage cropped = merged.copy(area);
    if (cropped.isNull())
        return;
    toClipboard(cropped);
    sound->play();
    saveMerged(cropped, false, false);
}

// The checks run from cheap to costly and the first failure returns its own result, so no file is
// created before the folder and the free space have been accepted.
LiveStageFeatures::SaveResult LiveStageFeatures::saveImageAndView(const QImage& picture, const QString& path,
                                                                  const QString& format, bool openAfterSave,
                                                                  bool interactive, QString* writtenPath)
{
    if (picture.isNull() || path.isEmpty() || format.isEmpty()) {
        _visionWidgetLog::log(3, "Save image failed! Some parameter is empty!");
        return SaveResult::BadArguments;
    }
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || path.endsWith(QLatin1Char('/'))) {
        _visionWidgetLog::log(3, "Save image failed! File path is not in a legal format!");
        return SaveResult::BadPath;
    }
    const QString folder = path.left(slash);
    // A file directly under the root, such as "/a.jpg", ends here because its folder part is
    // empty; a bare "a.jpg" was already refused above for having no slash.
    if (folder.isEmpty()) {
        _visionWidgetLog::log(3, "Save image failed! Sub folder path is empty!");
        return SaveResult::BadPath;
    }
    if (!QFileInfo::exists(folder)) {
        _visionWidgetLog::log(5, "Save folder is not exist. Try to ceate it.");
        // The result is not looked at: if the folder still does not exist, writeExclusive cannot
        // create a file in it and reports the failure.
        QDir().mkpath(folder);
    }
    VelorCheck4ProjectIntf* checker = stage->checker;
    if (!checker) {
        _visionWidgetLog::log(3, "Save image failed. velorCheck4ProjectIntf is null.");
        return SaveResult::NoChecker;
    }
    int result = 0;
    if (checker->checkFolderAccess(folder, interactive, &result) != 0) {
        _visionWidgetLog::log(3, "Save image failed. Acess file folder denied.");
        return SaveResult::FolderRefused;
    }
    result = 0;
    if (checker->checkFreeSpace(folder, RequiredFreeBytes, &result, interactive) != 0) {
        _visionWidgetLog::log(3, "Save image failed. Disk is full.");
        return SaveResult::NoSpace;
    }
    QString written;
    const CaptureFile::WriteResult wrote = CaptureFile::writeExclusive(picture, path, format, &written);
    // A failed encode, a write error and running out of free names all become WriteFailed for the
    // caller.
    if (wrote != CaptureFile::WriteResult::Written) {
        _visionWidgetLog::log(3, "Save image failed. Write image data error.");
        return SaveResult::WriteFailed;
    }
    if (writtenPath)
        *writtenPath = written;
    if (openAfterSave) {
        // Opens the name really used, which differs from `path` when that was taken.
        openWithDefaultViewer(written);
        if (stage->firstLayer)
            stage->firstLayer->macOpenUrlPatch();
    }
    return SaveResult::Saved;
}

// --- area capture, print, push -----------------------------------------------------------

void LiveStageFeatures::switchAreaCapture()
{
    StageAreaCapture* overlay = stage->areaCapture;
    if (!overlay) {
        _visionWidgetLog::log(2, "areaCaptureWidget is not exist!!");
        return;
    }
    if (overlay->isAreaCaptureMode()) {
        overlay->leaveAreaCaptureMode();
        overlay->hide();
    } else {
        overlay->enterAreaCaptureMode();
        overlay->show();
        overlay->raise();
    }
}

// Does nothing outside area-capture mode, so it can be called without checking the mode first.
void LiveStageFeatures::endAreaCapture()
{
    StageAreaCapture* overlay = stage->areaCapture;
    if (!overlay) {
        _visionWidgetLog::log(2, "areaCaptureWidget is not exist!!");
        return;
    }
    if (overlay->isAreaCaptureMode()) {
        overlay->leaveAreaCaptureMode();
        overlay->hide();
    }
}

void LiveStageFeatures::captureOneVisionArea(QRect area)
{
    if (!stage->cameraBase || !stage->cameraView) {
        _visionWidgetLog::log(2, "VisionCameraBaseIntf or VisionWidget is not exist!!");
        return;
    }
    // The mode is left before the area is checked, so an unusable selection ends it too.
    if (stage->areaCapture)
        endAreaCapture();
    // QRect's right edge is left + width - 1. A width of 0 at left 10 gives right 9 and is
    // refused, while a width of 1 gives right 10 and passes.
    if (area.left() > area.right() || area.top() > area.bottom()) {
        _visionWidgetLog::log(2, "Selecting area is not a valid rect!");
        return;
    }
    stage->cameraBase->captureVisionArea(stage->cameraView->width(), stage->cameraView->height(), area);
}

void LiveStageFeatures::printCurrentVision()
{
    const QImage picture = getCurrentVisionWithCanvas();
    if (!picture.isNull() && printer)
        printer(picture);
}

bool LiveStageFeatures::isPushPending() const
{
    return stage->pushPending;
}

// Only forgets the push; the request to the camera is not withdrawn, and saveOverlayImage treats
// whatever arrives next as an ordinary capture.
void LiveStageFeatures::cancelPush()
{
    stage->pushPending = false;
    pushTimeout.stop();
}

void LiveStageFeatures::pushImage()
{
    // Set before the camera is asked, so a picture delivered during that very call already counts
    // as the push. A second push restarts the timeout.
    stage->pushPending = true;
    pushTimeout.start();
    // What the capture page's push request does: ask the camera base for a
    // push picture and leave area capture.
    if (stage->cameraBase)
        stage->cameraBase->getPushImage(nullptr);
    if (stage->areaCapture)
        endAreaCapture();

    if (PushImageProgressBar* bar = stage->pushProgressBar) {
        bar->show();
        bar->centreOn(stage->geometry());
    }
}

// --- read aloud ------------------------------------------------------------------------------

void LiveStageFeatures::fullVisionTTS() { reader->fullVisionTTS(); }
// The reader is created in the constructor and lives as long as this object, so these forwarding
// calls need no null check.
void LiveStageFeatures::areaTTS() { reader->areaTTS(); }
void LiveStageFeatures::startTTS() { reader->startTTS(); }
void LiveStageFeatures::resetTts() { reader->resetTts(); }
void LiveStageFeatures::updateTTSOptions() { reader->updateTTSOptions(); }
bool LiveStageFeatures::stopSpeech() { return reader->stopSpeech(); }
