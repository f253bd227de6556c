/*
 * Gets one picture of the desktop, passing the request to the portal object when there is one and
 * otherwise grabbing the primary screen on the spot.
 */
#include "DesktopGrabber.h"

#include "PortalScreenshot.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

DesktopGrabber::DesktopGrabber(ScreenBackend backend, const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , chosen(backend)
{
    // Stays null for another backend; the methods below choose their way by this pointer.
    if (chosen == ScreenBackend::Portal)
        portal = new PortalScreenshot(bus, this);
}

DesktopGrabber::~DesktopGrabber() = default;

bool DesktopGrabber::busy() const
{
    return portal && portal->busy();
}

void DesktopGrabber::setAnswerTime(int ms)
{
    if (portal)
        portal->setAnswerTime(ms);
}

void DesktopGrabber::grab(std::function<void(const ScreenPicture&)> done)
{
    if (portal) {
        portal->take(std::move(done));
        return;
    }
    // Without the portal, `done` runs before grab() returns, with a picture or an error.
    ScreenPicture picture;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        picture.image = screen->grabWindow(0).toImage();
    if (picture.image.isNull()) {
        picture.error = ScreenError::NoPicture;
        picture.detail = screen ? QStringLiteral("the root window gave no picture") : QStringLiteral("no screen");
    }
    done(picture);
}
