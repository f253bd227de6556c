#include "VisorImpl.h"

#include "VisorWidget.h"

#include <QMutexLocker>

namespace {
using Instance = ModuleInstance<VisorImpl>;

VisorWidget* visorOf(QWidget* overlay)
{
    return qobject_cast<VisorWidget*>(overlay);
}
}

VisorIntf* acquireVisorImpl()
{
    return Instance::acquire();
}

VisorImpl::VisorImpl() = default;
VisorImpl::~VisorImpl() = default;

void VisorImpl::release()
{
    Instance::release();
}

QWidget* VisorImpl::allocateVisorWidget(QWidget* parent)
{
    QMutexLocker locker(&Instance::mutex());
    auto* overlay = new VisorWidget(*this, parent);
    connect(overlay, &VisorWidget::showVisorWidget, this, &VisorImpl::doShowVisorWidget);
    list.append(overlay);
    return overlay;
}

void VisorImpl::releaseVisorWidget(QWidget* overlay)
{
    QMutexLocker locker(&Instance::mutex());
    if (list.take(overlay))
        delete overlay;
}

void VisorImpl::showVisorWidget(QWidget* overlay)
{
    if (!overlay)
        return;
    emit visorWidgetShowed(overlay);
    overlay->show();
}

void VisorImpl::hideVisorWidget(QWidget* overlay)
{
    if (!overlay)
        return;
    emit visorWidgetHidden(overlay);
    overlay->hide();
}

void VisorImpl::resetVisorArguments(QWidget* overlay)
{
    if (VisorWidget* w = visorOf(overlay))
        w->setVisorProperty(true);
}

QImage VisorImpl::snapshot(QWidget* overlay, bool adapt, float ratio)
{
    VisorWidget* w = visorOf(overlay);
    return w ? w->getSnapshot(adapt, ratio) : QImage();
}

void VisorImpl::updateLanguageUI(QWidget* overlay)
{
    if (VisorWidget* w = visorOf(overlay))
        w->updateString();
}

void VisorImpl::updateVisionRect(QWidget* overlay, QRect picture, QRect stage)
{
    if (VisorWidget* w = visorOf(overlay))
        w->updateVisionRect(picture, stage);
}

void VisorImpl::zoom(QWidget* overlay, double factor)
{
    if (VisorWidget* w = visorOf(overlay))
        w->zoom(factor);
}

void VisorImpl::setResizeMode(QWidget* overlay, bool originalSize)
{
    if (VisorWidget* w = visorOf(overlay))
        w->setResizeMode(originalSize);
}

bool VisorImpl::isVisorWidgetShowed(QWidget* overlay)
{
    return overlay && !overlay->isHidden();
}

void VisorImpl::doShowVisorWidget(bool shown)
{
    auto* from = qobject_cast<QWidget*>(sender());
    QWidget* overlay = list.widgets().contains(from) ? from : list.first();
    if (shown)
        emit visorWidgetShowed(overlay);
    else
        emit visorWidgetHidden(overlay);
}
