#pragma once
// A student device's view of the class announcement: listens on the SSDP
// group (ports 1900 and 19000), sends searches, and reads the notices and
// replies with their class text decoded.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QUdpSocket;

class SsdpProbe : public QObject
{
    Q_OBJECT
public:
    struct Message
    {
        // "alive", "byebye", "reply" or "other".
        QString kind;
        // The port the datagram reached: 1900, 19000, or the search socket's.
        quint16 port = 0;
        // The decoded class text; null when the header is missing or bad.
        QString classText;
        QByteArray raw;
    };

    // Joins the group on `interfaceName` (e.g. "lo").
    explicit SsdpProbe(const QString& interfaceName, QObject* parent = nullptr);
    ~SsdpProbe() override;

    bool listen();
    // Sends `datagram` from the search socket to the group at `port`.
    void send(const QByteArray& datagram, quint16 port = 1900);
    // A search as devices send it; `target` defaults to the class URN.
    static QByteArray search(const QByteArray& target = QByteArray(), const QByteArray& method = "M-SEARCH");
    static Message parse(const QByteArray& datagram, quint16 port);

    const QList<Message>& messages() const { return m_messages; }
    QList<Message> messagesOf(const QString& kind) const;
    void clear() { m_messages.clear(); }

signals:
    void received(SsdpProbe::Message message);

private:
    void drain(QUdpSocket* socket, quint16 port);

    QString m_interface;
    QUdpSocket* m_1900 = nullptr;
    QUdpSocket* m_19000 = nullptr;
    QUdpSocket* m_search = nullptr;
    QList<Message> m_messages;
};
