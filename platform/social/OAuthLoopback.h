#pragma once
// The one-shot listener on 127.0.0.1 that receives the browser's redirect at
// the end of an authorisation in the browser: it answers the first request
// for "/callback" with a short page, reports its code and state, and closes.

#include <QObject>
#include <QTcpServer>
#include <QUrl>

class OAuthLoopback : public QObject
{
    Q_OBJECT
public:
    explicit OAuthLoopback(QObject* parent = nullptr);
    // Listens on an ephemeral port of 127.0.0.1; false when it cannot.
    bool start();
    // "http://127.0.0.1:<port>/callback".
    QUrl redirectUri() const;
    void close();

signals:
    // The redirect arrived: `code` (empty when the user refused), `state` as
    // sent back, `error` the service's error word if any.
    void received(QString code, QString state, QString error);

private:
    void onConnection();

    QTcpServer m_server;
    bool m_done = false;
};
