#pragma once
// One call to the desktop portal that answers through a Request object: the
// call gives the request's path at once, the answer comes later as the
// request's Response signal (0 done, 1 cancelled by the user, 2 failed). The
// Response is subscribed before the call, at the path the portal will use
// (made from our bus name and a token of our own), so a quick answer is not
// missed. A portal that does not answer within the answer time (its
// dialog left open, or the portal itself stuck) has the request closed
// (Request.Close) and is told as NoAnswer, so the caller may ask again.

#include "ScreenTypes.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

class PortalRequest : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* Service = "org.freedesktop.portal.Desktop";
    static constexpr const char* ObjectPath = "/org/freedesktop/portal/desktop";

    // The answer time unless the caller sets another.
    static constexpr int DefaultAnswerMs = 30000;

    explicit PortalRequest(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalRequest() override;

    // Calls `interface`.`method`(arguments..., options) on the portal; the
    // options get the request's handle_token. Answers once, by `answered`
    // or `failed`.
    void call(const QString& interface, const QString& method, const QVariantList& arguments,
              QVariantMap options);
    // How long the portal may take from call() to its Response; set before call().
    void setAnswerTime(int ms) { answerMs = ms; }

    // A token unique in this process, as the portal wants it (letters,
    // digits and "_").
    static QString newToken();

signals:
    void answered(const QVariantMap& results);
    void failed(ScreenError error, const QString& detail);

private slots:
    void response(uint code, const QVariantMap& results);

private:
    void listen(const QString& path);
    void unlisten();
    void giveUp();

    QDBusConnection bus;
    QString requestPath;
    bool done = false;
    int answerMs = DefaultAnswerMs;
    QTimer answerTimer;
};
