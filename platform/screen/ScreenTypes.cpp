/*
 * Names the errors for logs and picks the backend: chooseScreenBackend() decides from its
 * arguments alone, and currentScreenBackend() feeds it this program's platform name and
 * environment.
 */
#include "ScreenTypes.h"

#include <QGuiApplication>

const char* screenErrorName(ScreenError error)
{
    switch (error) {
    case ScreenError::None:
        return "none";
    case ScreenError::NoPortal:
        return "no portal";
    case ScreenError::Cancelled:
        return "cancelled";
    case ScreenError::Failed:
        return "portal failed";
    case ScreenError::NoPicture:
        return "no picture";
    case ScreenError::NoPipeWire:
        return "no PipeWire stream";
    case ScreenError::StreamEnded:
        return "stream ended";
    case ScreenError::NoFrame:
        return "no picture in the stream";
    case ScreenError::NoAnswer:
        return "no answer";
    }
    // Reached by a value outside the enumeration. The switch has no default, so a compiler can
    // warn about an error added without a name.
    return "?";
}

ScreenBackend chooseScreenBackend(const QString& platformName, const QProcessEnvironment& environment)
{
    // Lower-cased, so "X11" counts too. Another value, such as "auto", forces nothing and the
    // checks below decide.
    const QString forced = environment.value(QStringLiteral("KIRU_SCREEN_BACKEND")).toLower();
    if (forced == QLatin1String("x11"))
        return ScreenBackend::X11Grab;
    if (forced == QLatin1String("portal"))
        return ScreenBackend::Portal;
    if (platformName.startsWith(QLatin1String("wayland")))
        return ScreenBackend::Portal;
    // Platform "xcb" with WAYLAND_DISPLAY set to "wayland-0" gives Portal, even when
    // XDG_SESSION_TYPE is unset.
    if (environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")
        || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return ScreenBackend::Portal;
    return ScreenBackend::X11Grab;
}

ScreenBackend currentScreenBackend()
{
    return chooseScreenBackend(QGuiApplication::platformName(), QProcessEnvironment::systemEnvironment());
}
