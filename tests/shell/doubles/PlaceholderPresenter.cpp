/*
 * Builds and deletes the overlays of the spotlight and visor doubles, both through one helper.
 * Overlays are kept in no list, so the caller's pointer is all that identifies one.
 */
#include "PlaceholderPresenter.h"

#include "PlaceholderSupport.h"

#include <QWidget>

using namespace PlaceholderSupport;

namespace {
// Mouse events pass through to what lies beneath. The explicit hide() matters because Qt would
// otherwise show a child together with its parent.
QWidget* makeOverlay(QWidget* parent)
{
    auto* overlay = new QWidget(parent);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->hide();
    return overlay;
}
}

void PlaceholderSpotlight::release()
{
    note("release", "Spotlight");
    ModuleInstance<PlaceholderSpotlight>::release();
}

QWidget* PlaceholderSpotlight::allocateSpotlightWidget(QWidget* parent)
{
    return makeOverlay(parent);
}

void PlaceholderSpotlight::releaseSpotlightWidget(QWidget* overlay)
{
    // Null is harmless to delete, but an overlay may be released only once, and not after its
    // parent has deleted it.
    delete overlay;
}

void PlaceholderSpotlight::hideSpotlightWidget(QWidget* overlay)
{
    if (overlay)
        overlay->hide();
}

SpotlightIntf* acquireSpotlightImpl()
{
    return acquireRecorded<PlaceholderSpotlight>("Spotlight");
}

void PlaceholderVisor::release()
{
    note("release", "Visor");
    ModuleInstance<PlaceholderVisor>::release();
}

QWidget* PlaceholderVisor::allocateVisorWidget(QWidget* parent)
{
    return makeOverlay(parent);
}

void PlaceholderVisor::releaseVisorWidget(QWidget* overlay)
{
    delete overlay;
}

void PlaceholderVisor::hideVisorWidget(QWidget* overlay)
{
    if (overlay)
        overlay->hide();
}

VisorIntf* acquireVisorImpl()
{
    return acquireRecorded<PlaceholderVisor>("Visor");
}

#include "moc_PlaceholderPresenter.cpp"
