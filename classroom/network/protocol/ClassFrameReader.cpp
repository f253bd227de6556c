/*
 * Splits a connection's bytes into frames with a state machine whose fields carry over between
 * feed() calls. The header's length and command, checked against the command's cap, decide whether
 * the payload is buffered or skipped, or whether the reader goes Dead for good. Payload and Skip
 * count down the same m_remaining and both lead back to Header.
 */
#include "ClassFrameReader.h"

#include "ClassProtocol.h"

#include <algorithm>
#include <cstring>

ClassFrameReader::Status ClassFrameReader::feed(const char* data, qint64 size, QList<Frame>& out)
{
    qint64 at = 0;
    while (true) {
        if (m_expect == Expect::Dead)
            return Status::Oversized;
        if (m_expect == Expect::Header) {
            if (at >= size)
                return Status::Ok;
            // With 4 header bytes held from an earlier call, at most 2 are taken now; what follows
            // belongs to the payload.
            const int take = int(std::min<qint64>(ClassProtocol::HeaderSize - m_headFill, size - at));
            std::memcpy(m_head + m_headFill, data + at, size_t(take));
            m_headFill += take;
            at += take;
            if (m_headFill < ClassProtocol::HeaderSize)
                return Status::Ok;
            m_headFill = 0;
            m_length = ClassProtocol::readU32(m_head);
            m_command = ClassProtocol::readU16(m_head + 4);
            m_remaining = m_length;
            m_payload.clear();
            const qint64 cap = ClassProtocol::payloadCap(m_command);
            // Tested before the cap comparison: every length exceeds -1, so an unknown command
            // would otherwise count as oversized and end a connection not yet checked in.
            if (cap < 0) {
                out.append(Frame{Kind::Unknown, m_command, m_length, {}});
                m_expect = Expect::Skip;
            } else if (qint64(m_length) > cap) {
                if (!m_checkedIn) {
                    m_expect = Expect::Dead;
                    return Status::Oversized;
                }
                out.append(Frame{Kind::Oversized, m_command, m_length, {}});
                m_expect = Expect::Skip;
            } else {
                // Reached only within the cap, so an announced length reserves 65541 bytes at
                // most, the cap of an image chunk.
                m_payload.reserve(qsizetype(m_length));
                m_expect = Expect::Payload;
            }
        } else {
            const qint64 take = std::min<qint64>(qint64(m_remaining), size - at);
            if (m_expect == Expect::Payload && take > 0)
                m_payload.append(data + at, qsizetype(take));
            at += take;
            m_remaining -= quint64(take);
            if (m_remaining > 0)
                return Status::Ok;
            if (m_expect == Expect::Payload)
                out.append(Frame{Kind::Complete, m_command, m_length, m_payload});
            m_payload = QByteArray();
            m_expect = Expect::Header;
        }
        // A zero-length payload completes its frame without further bytes,
        // so the loop goes round even when the input is used up.
    }
}
