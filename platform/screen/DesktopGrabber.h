#pragma once
// The desktop's picture for a capture, whichever way this session allows:
// the X11 root window grabbed at once, or the portal's Screenshot answered
// later. Either way the answer comes through the callback.

#include "ScreenTypes.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

class PortalScreenshot;

class DesktopGrabber : public QObject
{
    Q_OBJECT
public:
    // `bus` is where the portal is asked (tests hand a private bus).
    explicit DesktopGrabber(ScreenBackend backend, const QDBusConnection& bus = QDBusConnection::sessionBus(),
                            QObject* parent = nullptr);
    ~DesktopGrabber() override;

    ScreenBackend backend() const { return chosen; }
    // The whole primary screen (X11) or desktop (portal); `done` once.
    void grab(std::function<void(const ScreenPicture&)> done);
    bool busy() const;
    // How long the portal may take to answer; an unanswered request is
    // closed and told as NoAnswer (ScreenPicture.error). No effect on X11.
    void setAnswerTime(int ms);

private:
    ScreenBackend chosen;
    PortalScreenshot* portal = nullptr;
};
