/*
 * Notes the host's requests to the whiteboard module in the shared log and keeps the pages it
 * hands out in a list. Allocating and releasing a page hold the module instance's mutex while they
 * touch that list. Starting the mode first lets the host supply a page if the list is empty, and
 * only then notes the start.
 */
#include "PlaceholderWhiteboardUI.h"

#include "PlaceholderLog.h"
#include "PlaceholderSupport.h"

using namespace PlaceholderSupport;

PlaceholderWhiteboardUI::PlaceholderWhiteboardUI() = default;
PlaceholderWhiteboardUI::~PlaceholderWhiteboardUI() = default;

void PlaceholderWhiteboardUI::release()
{
    note("release", "WhiteboardUI");
    ModuleInstance<PlaceholderWhiteboardUI>::release();
}

QWidget* PlaceholderWhiteboardUI::allocateWhiteboardWidget(QWidget* parent)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderWhiteboardUI>::mutex());
    note("allocate", "WhiteboardUI");
    QWidget* widget = makePage(QStringLiteral("Whiteboard"), parent);
    m_widgets.append(widget);
    return widget;
}

void PlaceholderWhiteboardUI::releaseWhiteboardWidget(QWidget* widget)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderWhiteboardUI>::mutex());
    note("releaseWidget", "WhiteboardUI");
    if (m_widgets.take(widget))
        delete widget;
}

void PlaceholderWhiteboardUI::startWhiteboardMode(WhiteboardUIIntf::FROMMODE)
{
    // No lock is held here, since the provider leads back into allocateWhiteboardWidget(), which
    // takes the mutex itself.
    if (m_widgets.isEmpty() && m_provider)
        m_provider();
    note("start", "WhiteboardUI");
}

void PlaceholderWhiteboardUI::enterFullScreen()
{
    note("enterFullScreen", "WhiteboardUI");
}

void PlaceholderWhiteboardUI::leaveFullScreen()
{
    note("leaveFullScreen", "WhiteboardUI");
}

void PlaceholderWhiteboardUI::updateLanguageUI()
{
    note("updateLanguageUI", "WhiteboardUI");
}

void PlaceholderWhiteboardUI::printWhiteboardImage()
{
    note("print", "WhiteboardUI");
}

WhiteboardUIIntf* acquireWhiteboardUIImpl()
{
    return acquireRecorded<PlaceholderWhiteboardUI>("WhiteboardUI");
}
