#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The wireless cameras' protocol (docs/wireless-camera-protocol.md): line
// messages on the control channel, the discovery datagrams, the password
// proof and the MJPEG stream's framing. Shared by the camera backend and the
// camera simulator.
namespace WirelessProtocol {

constexpr quint16 DiscoveryPort = 5152;
constexpr quint16 DefaultControlPort = 5150;
constexpr int Version = 1;
constexpr int MaxLineLength = 1024;
constexpr qsizetype MaxJpegBytes = 16 * 1024 * 1024;
inline constexpr const char* DiscoverRequest = "KIRUCAM-DISCOVER 1\n";
inline constexpr const char* DiscoverAnswerVerb = "KIRUCAM-HERE";
inline constexpr const char* Boundary = "kirucamframe";

// One control line: a verb, optional positional words, then key=value fields
// whose values are percent-encoded.
struct Message
{
    QByteArray verb;
    QList<QByteArray> words;
    QMap<QByteArray, QString> fields;

    QString field(const char* key) const { return fields.value(QByteArray(key)); }
    bool has(const char* key) const { return fields.contains(QByteArray(key)); }
};

// The wire form, ending in "\n".
QByteArray format(const Message& message);
QByteArray format(const QByteArray& verb, const QList<QByteArray>& words = {},
                  const QList<QPair<QByteArray, QString>>& fields = {});
// Parses one line without its "\n"; nullopt when it breaks the grammar.
std::optional<Message> parse(const QByteArray& line);

// A camera id: six upper-case hex pairs separated by ":" (the MAC text).
bool isValidCameraId(const QString& id);
// Owner words of HELLO and EVENT OWNER.
enum class Owner { Free, You, Other };
std::optional<Owner> parseOwner(const QString& word);
QString ownerWord(Owner owner);
// The optional `holder` field of HELLO and EVENT OWNER: the IPv4 address of
// the computer that holds the camera. Absent is fine; present it must be an
// IPv4 literal.
bool isValidHolder(const QString& text);
// A firmware version of HELLO and EVENT FIRMWARE (`firmware`, `update`): 1 to
// 32 characters of letters, digits, "." and "-".
bool isValidFirmwareVersion(const QString& text);

// Proof of the access password for one connection's nonce (hex of
// HMAC-SHA256 keyed with the password), so that the password never crosses
// the network.
QByteArray passwordProof(const QString& password, const QByteArray& nonce);
QByteArray newNonce();

// Parses "host" or "host:port" (IPv4 or IPv6 literal, "[v6]:port");
// false when it is not an address.
bool parseAddress(const QString& text, QString* host, quint16* port, quint16 defaultPort);

// Splits an MJPEG HTTP response into JPEG pictures as bytes arrive.
class MjpegParser
{
public:
    enum class State { Header, Parts, Failed };

    // Feeds bytes; appends every complete picture's bytes to `pictures`.
    // Answers false (and stays failed) once the stream breaks the framing.
    bool feed(const QByteArray& bytes, QList<QByteArray>* pictures);
    State state() const { return m_state; }
    QString error() const { return m_error; }

private:
    bool fail(const QString& why);

    State m_state = State::Header;
    QByteArray m_buffer;
    qsizetype m_partLength = -1;
    QString m_error;
};

} // namespace WirelessProtocol
