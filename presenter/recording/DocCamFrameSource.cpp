#include "DocCamFrameSource.h"

#include "CameraObjectIntf.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPainter>

DocCamFrameSource::DocCamFrameSource(QWidget* liveViewWidget, VisionMainIntf* controller,
                                     KiruVisionCameraBase* base)
    : liveView(liveViewWidget)
{
    cameraBase.hold(base, [] { return acquireKiruVisionCameraBaseImpl(QString()); });
    visionMain.hold(controller, [] { return acquireVisionMainImpl(); });
}

DocCamFrameSource::~DocCamFrameSource()
{
    QMutexLocker lock(&frameLock);
    enabled = false;
}

void DocCamFrameSource::setVisionEnabled(bool on)
{
    for (;;) {
        if (!frameLock.tryLock(BusyWaitMs))
            continue;
        if (!busy)
            break;
        // A fetch is under way; it may need the GUI thread to finish.
        frameLock.unlock();
        QCoreApplication::processEvents(QEventLoop::AllEvents, BusyWaitMs);
    }
    enabled = on;
    const QSize cameraSize(cameraWidth, cameraHeight);
    const unsigned int turned = rotation;
    frameLock.unlock();
    if (!on)
        return;
    // The first frame: from the engine's thread the live view answers only
    // a picture it merged before, and none is merged when a recording
    // starts; here, in the GUI thread, it merges one, so the movie does not
    // open on black.
    QImage first = visionMain && liveView ? visionMain->getVisionImage(liveView) : QImage();
    if (turned % 180 != 0)
        first = fitUpright(first, cameraSize);
    QMutexLocker lock(&frameLock);
    latest = first;
}

bool DocCamFrameSource::isVisionEnabled() const
{
    QMutexLocker lock(&frameLock);
    return enabled;
}

QImage DocCamFrameSource::getFrame()
{
    QSize cameraSize;
    unsigned int turned = 0;
    {
        QMutexLocker lock(&frameLock);
        if (!enabled)
            return QImage();
        busy = true;
        cameraSize = QSize(cameraWidth, cameraHeight);
        turned = rotation;
    }
    // The live view never waits here: from another thread it answers the
    // picture it merged last.
    QImage picture = visionMain && liveView ? visionMain->getVisionImage(liveView) : QImage();
    QMutexLocker lock(&frameLock);
    busy = false;
    // Nothing new merged yet: the picture before (the first one at the start).
    if (picture.isNull())
        return latest.copy();
    lock.unlock();
    if (turned % 180 != 0)
        picture = fitUpright(picture, cameraSize);
    lock.relock();
    latest = picture;
    return latest.copy();
}

QImage DocCamFrameSource::fitUpright(const QImage& picture, QSize cameraSize)
{
    if (picture.isNull() || cameraSize.width() <= 0 || cameraSize.height() <= 0)
        return picture;
    QImage frame(cameraSize, picture.format() == QImage::Format_Invalid ? QImage::Format_RGB32 : picture.format());
    frame.fill(0);
    QSize fitted = picture.size();
    fitted.scale(cameraSize, Qt::KeepAspectRatio);
    const QRect target((cameraSize.width() - fitted.width()) / 2, (cameraSize.height() - fitted.height()) / 2,
                       fitted.width(), fitted.height());
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, picture);
    return frame;
}

void DocCamFrameSource::videoInfo(int& width, int& height)
{
    CameraObjectIntf* camera = visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
    if (!camera || camera->getVideoSize(&width, &height) == NoVideoSize) {
        width = 0;
        height = 0;
    }
}

void DocCamFrameSource::updateFrame(QImage frame)
{
    QMutexLocker lock(&frameLock);
    latest = frame;
}

void DocCamFrameSource::setRotateDegree(unsigned int degrees)
{
    int width = 0;
    int height = 0;
    videoInfo(width, height);
    QMutexLocker lock(&frameLock);
    rotation = degrees;
    // A camera that tells no size keeps the size known before.
    if (width != 0 && height != 0) {
        cameraWidth = width;
        cameraHeight = height;
    }
}

unsigned int DocCamFrameSource::rotateDegree() const
{
    QMutexLocker lock(&frameLock);
    return rotation;
}
