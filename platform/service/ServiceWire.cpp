/*
 * Turns packets into bytes and a byte stream back into packets. Both directions must keep the same
 * header offsets, since next() reads what encode() wrote. The reader keeps unfinished data between
 * feed() calls and cuts one packet at a time off its front.
 */
#include "ServiceWire.h"

#include <QtEndian>

namespace KiruTrellis {

namespace {
bool knownKind(quint8 kind)
{
    return kind >= quint8(Kind::Hello) && kind <= quint8(Kind::Event);
}
}

QByteArray encode(const Packet& packet)
{
    if (packet.payload.size() > MaxPayload)
        return QByteArray();
    QByteArray bytes(HeaderSize, '\0');
    uchar* h = reinterpret_cast<uchar*>(bytes.data());
    qToBigEndian<quint32>(Magic, h);
    qToBigEndian<quint32>(quint32(packet.payload.size()), h + 4);
    h[8] = quint8(packet.kind);
    h[9] = 0; // flags, none defined
    qToBigEndian<quint16>(packet.service, h + 10);
    qToBigEndian<quint16>(packet.message, h + 12);
    qToBigEndian<quint16>(0, h + 14); // reserved
    qToBigEndian<quint32>(packet.sequence, h + 16);
    qToBigEndian<quint32>(packet.result, h + 20);
    bytes.append(packet.payload);
    return bytes;
}

void PacketReader::feed(const QByteArray& bytes)
{
    if (!malformed)
        buffer.append(bytes);
}

PacketReader::Status PacketReader::next(Packet* packet)
{
    if (malformed)
        return Status::Malformed;
    if (buffer.size() < HeaderSize)
        return Status::NeedMore;
    const uchar* h = reinterpret_cast<const uchar*>(buffer.constData());
    const quint32 magic = qFromBigEndian<quint32>(h);
    const quint32 length = qFromBigEndian<quint32>(h + 4);
    // The header is judged before its payload is waited for, so a huge length is refused at once
    // instead of letting the buffer grow towards it.
    if (magic != Magic || length > quint32(MaxPayload) || !knownKind(h[8])) {
        malformed = true;
        buffer.clear();
        return Status::Malformed;
    }
    // With a length of 10, 34 bytes must be there. Until then the buffer stays as it is and the
    // header is read again next time.
    if (buffer.size() < HeaderSize + qsizetype(length))
        return Status::NeedMore;
    packet->kind = Kind(h[8]);
    packet->service = qFromBigEndian<quint16>(h + 10);
    packet->message = qFromBigEndian<quint16>(h + 12);
    packet->sequence = qFromBigEndian<quint32>(h + 16);
    packet->result = qFromBigEndian<quint32>(h + 20);
    packet->payload = buffer.mid(HeaderSize, length);
    buffer.remove(0, HeaderSize + length);
    return Status::Ready;
}

}
