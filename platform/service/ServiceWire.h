#pragma once
// The packet format of the suite's local messaging (docs/recorder-protocol.md):
// a 24-byte header (magic "KTRL", payload length, kind, service, message,
// sequence, result; all big-endian) and a payload of at most MaxPayload
// bytes. Payloads are written with QDataStream in its default big-endian
// form. Plain functions, shared by both sides and the fuzz target.

#include <QByteArray>
#include <QtGlobal>

namespace KiruTrellis {

constexpr quint32 Magic = 0x4B54524C; // "KTRL"
constexpr int HeaderSize = 24;
constexpr int MaxPayload = 1024 * 1024;

enum class Kind : quint8 {
    Hello = 1,
    HelloReply = 2,
    Request = 3,
    Reply = 4,
    Event = 5,
};

// The built-in service every server answers: a ping that tells a client the
// session is alive.
constexpr quint16 DiagnoseService = 0x0001;
constexpr quint16 DiagnosePing = 0x0001;

// Result codes of replies. Only Ok carries a meaningful payload.
namespace Result {
constexpr quint32 Ok = 0xA020;
constexpr quint32 UnknownMessage = 0xA021;
constexpr quint32 BadPayload = 0xA022;
constexpr quint32 TimedOut = 0xA023;     // client side: no reply in time
constexpr quint32 NotConnected = 0xA024; // client side: no session
constexpr quint32 ConnectionLost = 0xA025; // client side: the session ended while waiting
constexpr quint32 HelloRefused = 0xA026; // no common service or version
constexpr quint32 PeerRefused = 0xA027;  // the other end belongs to another user
}

struct Packet
{
    Kind kind = Kind::Event;
    quint16 service = 0;
    quint16 message = 0;
    quint32 sequence = 0;
    quint32 result = 0;
    QByteArray payload;
};

// The bytes of `packet`; a payload longer than MaxPayload is not encodable
// (empty result).
QByteArray encode(const Packet& packet);

// Splits a byte stream into packets. Feed what arrived, then take packets
// while next() answers Ready. Once the stream is Malformed (bad magic or
// kind, payload over MaxPayload) it stays so: the connection is to end.
class PacketReader
{
public:
    enum class Status { NeedMore, Ready, Malformed };

    void feed(const QByteArray& bytes);
    Status next(Packet* packet);
    bool isMalformed() const { return malformed; }
    qsizetype buffered() const { return buffer.size(); }

private:
    QByteArray buffer;
    bool malformed = false;
};

}
