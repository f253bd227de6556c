/*
 * Stands in for the comparison module with simple titled pages and notes of the calls made to it.
 * Pages are listed in m_widgets under the instance's mutex, and that list also tells a two-camera
 * start whether a screen exists.
 */
#include "PlaceholderImageComparsion.h"

#include "PlaceholderLog.h"
#include "PlaceholderSupport.h"

using namespace PlaceholderSupport;

PlaceholderImageComparsion::PlaceholderImageComparsion() = default;
PlaceholderImageComparsion::~PlaceholderImageComparsion() = default;

void PlaceholderImageComparsion::release()
{
    note("release", "ImageComparsion");
    ModuleInstance<PlaceholderImageComparsion>::release();
}

QWidget* PlaceholderImageComparsion::allocateComparsioWidget(QWidget* parent)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderImageComparsion>::mutex());
    note("allocate", "ImageComparsion");
    QWidget* widget = makePage(QStringLiteral("Image comparison"), parent);
    m_widgets.append(widget);
    return widget;
}

void PlaceholderImageComparsion::releaseComparsionWidget(QWidget* widget)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderImageComparsion>::mutex());
    note("releaseWidget", "ImageComparsion");
    if (m_widgets.take(widget))
        delete widget;
}

void PlaceholderImageComparsion::startTwoCamComparison()
{
    // An empty std::function throws when called, hence the test of m_provider. The mutex is not
    // held here, because a provider that answers by allocating a page takes it in
    // allocateComparsioWidget.
    if (m_widgets.isEmpty() && m_provider)
        m_provider();
    // Noted last, so any allocation the provider causes is logged before the start.
    note("start", "ImageComparsion");
}

void PlaceholderImageComparsion::enterFullScreen()
{
    note("enterFullScreen", "ImageComparsion");
}

void PlaceholderImageComparsion::leaveFullScreen()
{
    note("leaveFullScreen", "ImageComparsion");
}

void PlaceholderImageComparsion::updateLanguageUI()
{
    note("updateLanguageUI", "ImageComparsion");
}

void PlaceholderImageComparsion::printImageComparsion()
{
    note("print", "ImageComparsion");
}

ImageComparsionIntf* acquireImageComparsionImpl()
{
    return acquireRecorded<PlaceholderImageComparsion>("ImageComparsion");
}
