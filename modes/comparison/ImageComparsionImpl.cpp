/*
 * Connects the host to the comparison screens through a list that is changed under the module's
 * mutex. Most operations look up the list's first entry and pass the call on, while the four start
 * operations may first have one provided. Both recording states are stored as they arrive, so they
 * outlive the screen that showed them.
 */
#include "ImageComparsionImpl.h"

#include "ImageComparsionWidget.h"

using Instance = ModuleInstance<ImageComparsionImpl>;

// Adds one use of the shared module, which the caller gives back with release().
ImageComparsionIntf* acquireImageComparsionImpl()
{
    return Instance::acquire();
}

ImageComparsionImpl::ImageComparsionImpl() = default;

// The screens belong to their parents and their own counts, not to us.
ImageComparsionImpl::~ImageComparsionImpl() = default;

void ImageComparsionImpl::release()
{
    Instance::release();
}

// Null while the list is empty, so callers test the result before using it.
ImageComparsionWidget* ImageComparsionImpl::screen() const
{
    return list.first();
}

ImageComparsionWidget* ImageComparsionImpl::startingScreen()
{
    return list.firstOrProvided();
}

// The provider returns nothing: it delivers a screen by way of allocateComparsioWidget, which
// appends it to the list that startingScreen reads.
void ImageComparsionImpl::setScreenProvider(std::function<void()> provider)
{
    list.setProvider(std::move(provider));
}

QWidget* ImageComparsionImpl::allocateComparsioWidget(QWidget* parent)
{
    QMutexLocker locker(&Instance::mutex());
    auto* made = new ImageComparsionWidget(this, parent);
    // Signals are joined to signals, so the host connects once to the module and need not know
    // which screen sent one.
    connect(made, &ImageComparsionWidget::startImageComparsion, this, &ImageComparsionIntf::imageComparsionStarted);
    connect(made, &ImageComparsionWidget::endImageComparsion, this, &ImageComparsionIntf::imageComparsionEnd);
    connect(made, &ImageComparsionWidget::endImageComparsion2, this, &ImageComparsionIntf::imageComparsionEnd2);
    connect(made, &ImageComparsionWidget::requestEnterFullScreen, this,
            &ImageComparsionIntf::requestEnterFullScreenMode);
    connect(made, &ImageComparsionWidget::requestLeaveFullScreen, this,
            &ImageComparsionIntf::requestLeaveFullScreenMode);
    // A screen made after a recording began shows it as the first would.
    if (!screen()) {
        // An unset value means no state was ever reported; a stored false is still passed on.
        if (recording)
            made->recordStatusChanged(*recording);
        if (visionRecording)
            made->visionRecordingStatusChanged(*visionRecording);
    }
    // Must follow the test above, because screen() would otherwise already return this screen and
    // the stored states would not reach it.
    list.append(made);
    return made;
}

void ImageComparsionImpl::releaseComparsionWidget(QWidget* widget)
{
    QMutexLocker locker(&Instance::mutex());
    auto* made = static_cast<ImageComparsionWidget*>(widget);
    // The entry goes before decRef, which may delete the screen and would leave a dangling pointer
    // in the list.
    const bool ours = list.remove(made);
    // Only screens made here are ours to give back.
    if (made && ours)
        made->decRef();
}

void ImageComparsionImpl::showViewBar(bool show)
{
    if (auto* s = screen())
        s->showViewBar(show);
}

void ImageComparsionImpl::enterFullScreen()
{
    if (auto* s = screen())
        s->enterFullScreen();
}

void ImageComparsionImpl::leaveFullScreen()
{
    if (auto* s = screen())
        s->leaveFullScreen();
}

void ImageComparsionImpl::startNewComparsion(QList<QImage> images)
{
    // Tested before startingScreen, so an empty list does not make the provider create a screen.
    if (images.isEmpty())
        return;
    if (auto* s = startingScreen())
        s->startNewImageComparsion(images);
}

bool ImageComparsionImpl::addNewImage(QImage image)
{
    auto* s = screen();
    return s && s->addNewImage(image);
}

void ImageComparsionImpl::updateLanguageUI()
{
    if (auto* s = screen())
        s->updateString();
}

bool ImageComparsionImpl::isImageComparsionStart()
{
    auto* s = screen();
    return s && s->isImageComparsionStart();
}

void ImageComparsionImpl::printImageComparsion()
{
    if (auto* s = screen())
        s->printImageComparsion();
}

void ImageComparsionImpl::startKiruCamComparison()
{
    if (auto* s = startingScreen())
        s->startKiruCamComparison();
}

void ImageComparsionImpl::startWebCamComparison()
{
    if (auto* s = startingScreen())
        s->startWebCamComparison();
}

int ImageComparsionImpl::getCurrentItemNum()
{
    auto* s = screen();
    return s ? s->getCurrentItemNum() : 0;
}

bool ImageComparsionImpl::insertImage(QImage image)
{
    auto* s = screen();
    return s && s->insertImage(image);
}

void ImageComparsionImpl::resetVision()
{
    if (auto* s = screen())
        s->resetVision();
}

void ImageComparsionImpl::recordStatusChanged(bool on)
{
    // Kept even when a screen takes the state at once, so that a screen made after that one is
    // released starts with the latest value.
    recording = on;
    if (auto* s = screen())
        s->recordStatusChanged(on);
}

void ImageComparsionImpl::visionRecordingStatusChanged(bool on)
{
    visionRecording = on;
    if (auto* s = screen())
        s->visionRecordingStatusChanged(on);
}

void ImageComparsionImpl::updateVisionItemNum(int count)
{
    if (auto* s = screen())
        s->updateVisionItemNum(count);
}

void ImageComparsionImpl::startTwoCamComparison()
{
    if (auto* s = startingScreen())
        s->startTwoCamComparison();
}

bool ImageComparsionImpl::getHasVision(int priority)
{
    auto* s = screen();
    return s && s->getHasVision(priority);
}
