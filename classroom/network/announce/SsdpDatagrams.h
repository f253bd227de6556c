#pragma once
// The SSDP datagrams that announce an open class, and the test for a search
// that asks for it. docs/class-protocol.md lists them; the student-device
// simulator reads them with the same constants.

#include <QByteArray>
#include <QString>

namespace Ssdp {

// The one maker's domain that the class URN and header carry; devices match
// it exactly.
inline constexpr char DOMAIN[] = "kiruvision-org";
inline constexpr char MulticastGroup[] = "239.255.255.250";
inline constexpr quint16 Port = 1900;
inline constexpr quint16 SecondPort = 19000;
// Receive buffer; longer datagrams are cut to it.
inline constexpr int DatagramMax = 1500;

// "urn:" DOMAIN ":device:KiruClass:1"
QByteArray urn();
// "KiruClass." DOMAIN
QByteArray classHeaderName();

// Heads of the three datagrams (every line up to the class header's ": "),
// and the footer that ends the class header line and the datagram.
extern const QByteArray SSDP_ALIVE;
extern const QByteArray SSDP_BYEBYE;
extern const QByteArray SSDP_REPLY;
extern const QByteArray SSDP_FOOTER;

// The class text as its UTF-16 little-endian bytes, uuencoded with ':'
// written as 'a'.
QByteArray encodedClassText(const QString& classText);
// The reverse, for devices; a null string when the text does not decode.
QString decodeClassText(const QByteArray& encoded);

// Whether a received datagram (read as ASCII up to its first zero byte)
// holds "M-SEARCH" and "urn:" DOMAIN ":device:KiruClass", both with letter
// case.
bool isClassSearch(const QByteArray& datagram);

} // namespace Ssdp
