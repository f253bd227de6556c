/*
 * Keeps a recent picture of the screen ready for the recording engine. Without a stream, a timer
 * grabs the area into `latest`, which a lock guards between threads; with one, getFrame asks the
 * stream and start() does nothing.
 */
#include "ScreenFrameSource.h"

#include "PipeWireStream.h"

#include <QGuiApplication>
#include <QMutexLocker>
#include <QPixmap>
#include <QScreen>

ScreenFrameSource::ScreenFrameSource(const QRect& screenArea, int frameRate, QObject* parent)
    : QObject(parent)
    , area(screenArea)
{
    // 15 frames a second give 66 ms. The inner qMax prevents division by zero, the outer an
    // interval of 0.
    grabber.setInterval(qMax(1, 1000 / qMax(1, frameRate)));
    grabber.setTimerType(Qt::PreciseTimer);
    connect(&grabber, &QTimer::timeout, this, &ScreenFrameSource::grab);
}

ScreenFrameSource::ScreenFrameSource(PipeWireStream* cast, QObject* parent)
    : QObject(parent)
    , area(QPoint(0, 0), cast->latestFrame().size())
    , stream(cast)
{
}

ScreenFrameSource::~ScreenFrameSource() = default;

void ScreenFrameSource::start()
{
    if (stream)
        return;
    grab();
    grabber.start();
}

void ScreenFrameSource::stop()
{
    grabber.stop();
}

void ScreenFrameSource::grab()
{
    // The area's centre decides which screen is grabbed.
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // grabWindow(0) takes the desktop; its coordinates are the screen's own.
    const QRect local = area.translated(-screen->geometry().topLeft());
    const QImage picture =
        screen->grabWindow(0, local.x(), local.y(), local.width(), local.height()).toImage();
    // A failed grab keeps the previous picture.
    if (picture.isNull())
        return;
    QMutexLocker guard(&lock);
    latest = picture;
}

QImage ScreenFrameSource::getFrame()
{
    if (stream)
        return stream->latestFrame();
    QMutexLocker guard(&lock);
    return latest;
}

void ScreenFrameSource::videoInfo(int& width, int& height)
{
    // The size stays as constructed, even if later pictures differ.
    width = area.width();
    height = area.height();
}

void ScreenFrameSource::updateFrame(QImage frame)
{
    QMutexLocker guard(&lock);
    latest = frame;
}
