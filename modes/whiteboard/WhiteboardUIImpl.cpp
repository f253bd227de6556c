/*
 * Turns calls on the module into calls on one screen of a list. allocateWhiteboardWidget() wires a
 * new screen's signals to the module and appends it, and releaseWhiteboardWidget() takes it out
 * again. Between the two, the forwarding methods look up the first entry afresh on each call, so
 * once that screen is released they reach the next one.
 */
#include "WhiteboardUIImpl.h"

#include "WhiteboardWidget.h"

using Instance = ModuleInstance<WhiteboardUIImpl>;

WhiteboardUIIntf* acquireWhiteboardUIImpl()
{
    return Instance::acquire();
}

WhiteboardUIImpl::WhiteboardUIImpl() = default;

// The screens belong to their parents and their own counts, not to us.
WhiteboardUIImpl::~WhiteboardUIImpl() = default;

void WhiteboardUIImpl::release()
{
    Instance::release();
}

WhiteboardWidget* WhiteboardUIImpl::screen() const
{
    return list.first();
}

void WhiteboardUIImpl::setScreenProvider(std::function<void()> provider)
{
    list.setProvider(std::move(provider));
}

QWidget* WhiteboardUIImpl::allocateWhiteboardWidget(QWidget* parent)
{
    QMutexLocker locker(&Instance::mutex());
    auto* made = new WhiteboardWidget(this, parent);
    connect(made, &WhiteboardWidget::whiteboardModeStarted, this, &WhiteboardUIIntf::whiteboardModeStarted);
    connect(made, &WhiteboardWidget::whiteboardModeEnd, this, &WhiteboardUIIntf::whiteboardModeEnd);
    connect(made, &WhiteboardWidget::requestEnterFullScreenMode, this, &WhiteboardUIIntf::requestEnterFullScreenMode);
    connect(made, &WhiteboardWidget::requestLeaveFullScreenMode, this, &WhiteboardUIIntf::requestLeaveFullScreenMode);
    // Has to run before the append, while screen() is still null for the first screen. The
    // optional separates "never reported", which leaves the screen as built, from a reported
    // false, which is passed on.
    if (!screen() && recording)
        made->recordStatusChanged(*recording);
    list.append(made);
    return made;
}

void WhiteboardUIImpl::releaseWhiteboardWidget(QWidget* widget)
{
    QMutexLocker locker(&Instance::mutex());
    auto* made = static_cast<WhiteboardWidget*>(widget);
    // Taken off the list before decRef(), which may delete the screen. A second release of the
    // same pointer finds no entry and drops no further use.
    const bool ours = list.remove(made);
    if (made && ours)
        made->decRef();
}

void WhiteboardUIImpl::showViewBar(bool show)
{
    if (auto* s = screen())
        s->showViewBar(show);
}

void WhiteboardUIImpl::enterFullScreen()
{
    if (auto* s = screen())
        s->enterFullScreen();
}

void WhiteboardUIImpl::leaveFullScreen()
{
    if (auto* s = screen())
        s->leaveFullScreen();
}

bool WhiteboardUIImpl::addNewPage()
{
    auto* s = screen();
    return s && s->addNewPage();
}

bool WhiteboardUIImpl::removeCurrentPage()
{
    auto* s = screen();
    return s && s->removeCurrentPage();
}

bool WhiteboardUIImpl::gotoNextPage()
{
    auto* s = screen();
    return s && s->gotoNextPage();
}

bool WhiteboardUIImpl::gotoPrevPage()
{
    auto* s = screen();
    return s && s->gotoPrevPage();
}

void WhiteboardUIImpl::startWhiteboardMode(WhiteboardUIIntf::FROMMODE from)
{
    // The provider returns nothing, so a screen it makes gets into the list through
    // allocateWhiteboardWidget().
    if (auto* s = list.firstOrProvided())
        s->startWhiteboardMode(from);
}

void WhiteboardUIImpl::updateLanguageUI()
{
    if (auto* s = screen())
        s->updateLanguageUI();
}

bool WhiteboardUIImpl::isWhiteboardStart()
{
    auto* s = screen();
    return s && s->isWhiteboardStart();
}

void WhiteboardUIImpl::recordStatusChanged(bool on)
{
    // Stored even when a screen takes it at once, so that a screen made after the list has emptied
    // starts from the latest state.
    recording = on;
    if (auto* s = screen())
        s->recordStatusChanged(on);
}

void WhiteboardUIImpl::printWhiteboardImage()
{
    if (auto* s = screen())
        s->printWhiteboardImage();
}
