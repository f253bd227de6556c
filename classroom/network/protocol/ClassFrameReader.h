#pragma once
// Cuts the byte stream of one class connection into frames. Bytes may come
// in any pieces; several frames may share a piece. Memory stays bounded
// whatever the peer announces: a frame is buffered only up to its
// command's cap (ClassProtocol::payloadCap), never for unknown commands.
//
//  - A known command within its cap becomes a Complete frame once its last
//    byte is in.
//  - An unknown command becomes an Unknown frame (empty payload) as soon as
//    its header is read; its payload is then skipped unread.
//  - A known command over its cap ends the connection before check-in
//    (feed() answers Oversized); after check-in it becomes an Oversized
//    frame at once and its payload is skipped.

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class ClassFrameReader
{
public:
    enum class Kind { Complete, Unknown, Oversized };
    struct Frame
    {
        Kind kind = Kind::Complete;
        quint16 command = 0;
        // The announced payload length (the payload itself for Complete).
        quint32 length = 0;
        QByteArray payload;
    };
    enum class Status { Ok, Oversized };

    // Whether the connection has checked in; decides what an oversized
    // frame does.
    void setCheckedIn(bool checkedIn) { m_checkedIn = checkedIn; }

    // Consumes all `size` bytes and appends the frames they complete to
    // `out`. After Oversized the reader consumes nothing more.
    Status feed(const char* data, qint64 size, QList<Frame>& out);

    // Payload bytes held for the frame being read.
    qint64 bufferedBytes() const { return m_payload.size(); }
    // True between frames (no header or payload byte pending).
    bool atFrameBoundary() const { return m_expect == Expect::Header && m_headFill == 0; }

private:
    enum class Expect { Header, Payload, Skip, Dead };

    Expect m_expect = Expect::Header;
    bool m_checkedIn = false;
    char m_head[6] = {};
    int m_headFill = 0;
    quint16 m_command = 0;
    quint32 m_length = 0;
    quint64 m_remaining = 0;
    QByteArray m_payload;
};
