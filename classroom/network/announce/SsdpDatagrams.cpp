/*
 * Builds the text of the SSDP class announcements and recognises searches for the class. A full
 * datagram is one of the three heads, the output of encodedClassText() and then SSDP_FOOTER.
 * encodedClassText() and decodeClassText() mirror each other in byte order and in the swapped
 * character, so a change to one needs the same change in the other.
 */
#include "SsdpDatagrams.h"

#include "UudecodeMachine.h"
#include "UuencodeMachine.h"

namespace {
constexpr char Usn[] = "USN: uuid:6e274c04-3d4d-11e3-8e7a-ce3f5508acd9\r\n";
// The class header's colon stand-in: 58 ':' is written as 97 'a'.
constexpr unsigned char Colon = 58;
constexpr unsigned char SmallA = 97;
} // namespace

namespace Ssdp {

QByteArray urn()
{
    return QByteArray("urn:") + DOMAIN + ":device:KiruClass:1";
}

QByteArray classHeaderName()
{
    return QByteArray("KiruClass.") + DOMAIN;
}

// These constants are built during static initialisation, so static initialisers in other source
// files must not rely on them.
const QByteArray SSDP_ALIVE = QByteArray("NOTIFY * HTTP/1.1\r\nCACHE-CONTROL: max-age=30\r\nNT: ") + urn()
    + "\r\nNTS: ssdp:alive\r\n" + Usn + classHeaderName() + ": ";
const QByteArray SSDP_BYEBYE = QByteArray("NOTIFY * HTTP/1.1\r\nNT: ") + urn() + "\r\nNTS: ssdp:byebye\r\n" + Usn
    + classHeaderName() + ": ";
const QByteArray SSDP_REPLY = QByteArray("HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=30\r\nST: ") + urn() + "\r\n" + Usn
    + classHeaderName() + ": ";
const QByteArray SSDP_FOOTER = "\r\n\r\n";

QByteArray encodedClassText(const QString& classText)
{
    QByteArray bytes;
    bytes.reserve(classText.size() * 2);
    // Works by UTF-16 unit, low byte first: U+0E01 becomes 01 0E, and a surrogate pair takes four
    // bytes.
    for (QChar unit : classText) {
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    static const UuencodeMachine encoder = [] {
        UuencodeMachine machine;
        machine.replaceEncodeChar(Colon, SmallA);
        return machine;
    }();
    // Sized by the encoder's bound first, then cut to the length encode() returns.
    QByteArray text(encoder.countRequiredEncodeBufLen(int(bytes.size())), '\0');
    text.truncate(encoder.encode(bytes.constData(), text.data(), int(bytes.size())));
    return text;
}

QString decodeClassText(const QByteArray& encoded)
{
    UudecodeMachine decoder;
    decoder.replaceDecodeChar(SmallA, Colon);
    QByteArray bytes;
    // An odd byte count cannot form whole UTF-16 units.
    if (!decoder.decode(encoded, bytes) || bytes.size() % 2 != 0)
        return QString();
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype k = 0; k < text.size(); ++k)
        text[k] = QChar(char16_t(quint8(bytes[2 * k]) | (quint8(bytes[2 * k + 1]) << 8)));
    return text;
}

bool isClassSearch(const QByteArray& datagram)
{
    const qsizetype end = datagram.indexOf('\0');
    const QByteArrayView text = end < 0 ? QByteArrayView(datagram) : QByteArrayView(datagram).first(end);
    // Leaves out the ":1" that urn() ends with, so a search for another version of the device
    // matches too.
    static const QByteArray device = QByteArray("urn:") + DOMAIN + ":device:KiruClass";
    return text.contains("M-SEARCH") && text.contains(device);
}

} // namespace Ssdp
