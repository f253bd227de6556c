#pragma once

#include "WirelessProtocol.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QTcpSocket;

// One control connection to a wireless camera (GUI thread). It frames and
// checks lines: the first must be a valid HELLO, then only the replies to
// our commands, in order, and the known events. Anything else closes the
// connection with a reason; nothing a camera sends can do more than that.
class WirelessControlChannel : public QObject
{
    Q_OBJECT
public:
    static constexpr int HelloTimeoutMs = 3000;
    static constexpr int ReplyTimeoutMs = 1500;

    explicit WirelessControlChannel(QObject* parent = nullptr);
    ~WirelessControlChannel() override;

    void connectTo(const QString& host, quint16 port);
    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    bool isOpen() const;
    const WirelessProtocol::Message& hello() const { return m_hello; }

    // Sends a command; its reply arrives as replyReceived().
    void send(const QByteArray& verb, const QList<QPair<QByteArray, QString>>& fields = {});
    // Sends a command and waits (at most `timeoutMs`) for its reply; nullopt
    // on time-out or when the connection ends meanwhile. A reply that comes
    // after the time-out arrives as replyReceived().
    std::optional<WirelessProtocol::Message> request(const QByteArray& verb,
                                                     const QList<QPair<QByteArray, QString>>& fields = {},
                                                     int timeoutMs = ReplyTimeoutMs);
    void close(const QString& reason);

signals:
    void helloReceived();
    void eventReceived(WirelessProtocol::Message event);
    // A reply to `verb` that nobody waited for.
    void replyReceived(QByteArray verb, WirelessProtocol::Message reply);
    void closed(QString reason);

private:
    void readLines();
    void handleLine(const QByteArray& line);
    bool checkHello(const WirelessProtocol::Message& m) const;
    bool checkEvent(const WirelessProtocol::Message& m) const;
    // The optional `firmware` and `update` fields of HELLO and EVENT FIRMWARE.
    static bool firmwareFieldsValid(const WirelessProtocol::Message& m);

    QTcpSocket* m_socket = nullptr;
    QString m_host;
    quint16 m_port = 0;
    bool m_gotHello = false;
    bool m_closed = false;
    WirelessProtocol::Message m_hello;
    QList<QByteArray> m_pending; // verbs awaiting replies, oldest first
    QByteArray m_waitVerb;
    std::optional<WirelessProtocol::Message> m_waited;
    QTimer m_helloTimer;
};
