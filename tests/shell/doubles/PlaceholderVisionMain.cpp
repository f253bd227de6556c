// Kept in its own file so that a program linking the real live view never
// pulls this stand-in in.
#include "PlaceholderVisionMain.h"

#include "PlaceholderSupport.h"

using namespace PlaceholderSupport;

// --- Live view -----------------------------------------------------------------

PlaceholderVisionMain::PlaceholderVisionMain() = default;
PlaceholderVisionMain::~PlaceholderVisionMain() = default;

void PlaceholderVisionMain::release()
{
    note("release", "VisionMain");
    ModuleInstance<PlaceholderVisionMain>::release();
}

QWidget* PlaceholderVisionMain::allocateVisionMainWidget(QWidget* parent)
{
    // Held until the function returns, so the note and the new list entry are made under one lock.
    QMutexLocker locker(&ModuleInstance<PlaceholderVisionMain>::mutex());
    note("allocate", "VisionMain");
    QWidget* widget = makePage(QStringLiteral("Live view"), parent);
    m_widgets.append(widget);
    return widget;
}

void PlaceholderVisionMain::releaseVisionMainWidget(QWidget* page)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderVisionMain>::mutex());
    note("releaseWidget", "VisionMain");
    // Only a page that take() finds in the list is deleted; other pointers are left untouched.
    if (m_widgets.take(page))
        delete page;
}

void PlaceholderVisionMain::printVisionImage(QWidget*)
{
    note("print", "VisionMain");
}

void PlaceholderVisionMain::updateLanguageUI(QWidget*)
{
    note("updateLanguageUI", "VisionMain");
}

void PlaceholderVisionMain::enterFullScreen(QWidget*)
{
    note("enterFullScreen", "VisionMain");
}

void PlaceholderVisionMain::leaveFullScreen(QWidget*)
{
    note("leaveFullScreen", "VisionMain");
}

void PlaceholderVisionMain::setVisionDisplayMode(QWidget*, bool original)
{
    // Setting the current mode again emits nothing, so a slot that echoes the mode back does not
    // start a loop.
    if (original == originalSize)
        return;
    // Stored before the signal, so a directly connected slot already reads the new mode.
    originalSize = original;
    emit currentDisplayModeChange(original);
}

void PlaceholderVisionMain::connectAndSetCamera(CameraObjectIntf* camera, VisionMainIntf::CameraPriority priority)
{
    note("connectAndSetCamera", "VisionMain");
    // A camera of another priority is noted but not kept. The pointer is only borrowed: this
    // double does not delete the camera, and a later main camera replaces it.
    if (priority == MainCamera)
        mainCamera = camera;
}

CameraObjectIntf* PlaceholderVisionMain::getCameraObject(VisionMainIntf::CameraPriority priority)
{
    // Null for other priorities, even after connectAndSetCamera was called with one, and whatever
    // mainCamera holds for the main one.
    return priority == MainCamera ? mainCamera : nullptr;
}

VisionMainIntf* acquireVisionMainImpl()
{
    return acquireRecorded<PlaceholderVisionMain>("VisionMain");
}

#include "moc_PlaceholderVisionMain.cpp"
