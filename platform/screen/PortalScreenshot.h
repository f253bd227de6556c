#pragma once
// A still picture of the whole desktop from the portal's Screenshot
// interface, asked without the portal's dialog where the portal allows it.
// The portal writes the picture to a file of its own; it is read and then
// removed, since the caller saves the picture where its settings say.

#include "ScreenTypes.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>

class PortalRequest;

class PortalScreenshot : public QObject
{
    Q_OBJECT
public:
    explicit PortalScreenshot(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalScreenshot() override;

    // Asks for one picture; `done` is called once, in this thread. A request
    // made while one is under way is answered at once with Failed.
    void take(std::function<void(const ScreenPicture&)> done);
    bool busy() const { return request != nullptr; }
    // How long the portal may take to answer (PortalRequest::DefaultAnswerMs).
    void setAnswerTime(int ms) { answerMs = ms; }

private:
    void finish(const ScreenPicture& picture);

    QDBusConnection bus;
    PortalRequest* request = nullptr;
    std::function<void(const ScreenPicture&)> pending;
    int answerMs;
};
