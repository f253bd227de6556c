#include "PlaceholderMediaLibrary.h"

#include "PlaceholderLog.h"
#include "PlaceholderSupport.h"

using namespace PlaceholderSupport;

PlaceholderMediaLibrary::PlaceholderMediaLibrary() = default;
PlaceholderMediaLibrary::~PlaceholderMediaLibrary() = default;

void PlaceholderMediaLibrary::release()
{
    note("release", "MediaLibrary");
    ModuleInstance<PlaceholderMediaLibrary>::release();
}

QWidget* PlaceholderMediaLibrary::allocateMediaLibraryWidget(QWidget* parent)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderMediaLibrary>::mutex());
    note("allocate", "MediaLibrary");
    QWidget* widget = makePage(QStringLiteral("Media library"), parent);
    widget->setVisible(m_shown);
    m_widgets.append(widget);
    return widget;
}

void PlaceholderMediaLibrary::releaseMediaLibraryWidget(QWidget* widget)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderMediaLibrary>::mutex());
    note("releaseWidget", "MediaLibrary");
    if (m_widgets.take(widget))
        delete widget;
}

void PlaceholderMediaLibrary::showMediaLibrary()
{
    if (m_shown)
        return;
    for (QWidget* widget : m_widgets.widgets())
        widget->show();
    m_shown = true;
    emit mediaLibraryShowed();
}

void PlaceholderMediaLibrary::hideMediaLibrary()
{
    if (!m_shown)
        return;
    for (QWidget* widget : m_widgets.widgets())
        widget->hide();
    m_shown = false;
    emit mediaLibraryHidden();
}

void PlaceholderMediaLibrary::updateLanguageUI()
{
    note("updateLanguageUI", "MediaLibrary");
}

MediaLibraryIntf* acquireMediaLibraryImpl()
{
    return acquireRecorded<PlaceholderMediaLibrary>("MediaLibrary");
}

// Its meta-object in this object file, not in the library's shared moc
// object: a test that takes only this double from the archive must not pull
// the other doubles (and their acquire functions) in with it.
#include "moc_PlaceholderMediaLibrary.cpp"
