/*
 * Gives the host plain empty widgets as class-management pages and logs the calls it receives.
 * Allocation and release of a page both take the module instance's mutex and go through m_widgets,
 * which decides whether a widget may be deleted here.
 */
#include "PlaceholderClassManagement.h"

#include "PlaceholderLog.h"

#include <QWidget>

PlaceholderClassManagement::PlaceholderClassManagement() = default;
PlaceholderClassManagement::~PlaceholderClassManagement() = default;

void PlaceholderClassManagement::release()
{
    PlaceholderLog::record(QStringLiteral("release ClassManagement"));
    ModuleInstance<PlaceholderClassManagement>::release();
}

QWidget* PlaceholderClassManagement::allocateClassManagementWidget(QWidget* parent)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderClassManagement>::mutex());
    PlaceholderLog::record(QStringLiteral("allocate ClassManagement"));
    auto* widget = new QWidget(parent);
    m_widgets.append(widget);
    return widget;
}

void PlaceholderClassManagement::releaseClassManagementWidget(QWidget* widget)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderClassManagement>::mutex());
    PlaceholderLog::record(QStringLiteral("releaseWidget ClassManagement"));
    // A widget is deleted only if take() finds it in the list, so a pointer that was not handed
    // out here is left alone.
    if (m_widgets.take(widget))
        delete widget;
}

void PlaceholderClassManagement::showClassManagement(QWidget*, int mode)
{
    PlaceholderLog::record(QStringLiteral("show ClassManagement %1").arg(mode));
}

void PlaceholderClassManagement::updateLanguageUI()
{
    PlaceholderLog::record(QStringLiteral("updateLanguageUI ClassManagement"));
}

ClassManagementIntf* acquireClassManagementImpl()
{
    PlaceholderLog::record(QStringLiteral("acquire ClassManagement"));
    return ModuleInstance<PlaceholderClassManagement>::acquire();
}

#include "moc_PlaceholderClassManagement.cpp"
