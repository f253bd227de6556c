#pragma once
// The class command protocol between the teacher's program and the student
// devices: command codes, connection states, fixed texts and the
// little-endian field helpers. docs/class-protocol.md describes the wire
// format; the student-device simulator speaks it from the same constants.

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

// Commands the teacher accepts.
inline constexpr quint16 KIRU_CLASS_CMD_HELLO = 0x0000;
inline constexpr quint16 KIRU_CLASS_CMD_PASSWORD_CHECK = 0x0010;
inline constexpr quint16 KIRU_CLASS_CMD_CHECK_IN = 0x0020;
inline constexpr quint16 KIRU_CLASS_CMD_CHECK_OUT = 0x0021;
inline constexpr quint16 KIRU_CLASS_CMD_PING = 0x0022;
inline constexpr quint16 KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK = 0x1002;
inline constexpr quint16 KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID = 0x1005;
inline constexpr quint16 KIRU_CLASS_CMD_T_IMG_RESEND_REQUEST = 0x1006;
inline constexpr quint16 KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION = 0x1011;
inline constexpr quint16 KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION = 0x1012;
inline constexpr quint16 KIRU_CLASS_CMD_S_IMG_CHUNK = 0x1013;

// Messages the teacher sends. Replies carry their command's code with bit 15 set.
inline constexpr quint16 KIRU_CLASS_REPLY_BIT = 0x8000;
inline constexpr quint16 KIRU_CLASS_CMD_HELLO_REPLY = 0x8000;
inline constexpr quint16 KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY = 0x8010;
inline constexpr quint16 KIRU_CLASS_CMD_CHECK_IN_REPLY = 0x8020;
inline constexpr quint16 KIRU_CLASS_CMD_PING_REPLY = 0x8022;
inline constexpr quint16 KIRU_CLASS_CMD_T_IMG_CHUNK_ERROR = 0x9003;
inline constexpr quint16 KIRU_CLASS_CMD_T_IMG_CHUNK_DATA = 0x9004;
inline constexpr quint16 KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID_REPLY = 0x9005;
inline constexpr quint16 KIRU_CLASS_CMD_S_IMG_ERROR = 0x9014;
inline constexpr quint16 KIRU_CLASS_CMD_T_IMG_PUSH_INDICATION = 0xD000;
inline constexpr quint16 KIRU_CLASS_CMD_T_IMG_PUSH_DONE = 0xD001;
inline constexpr quint16 KIRU_CLASS_CMD_S_PUSH_PERMISSION = 0xD010;
inline constexpr quint16 KIRU_CLASS_CMD_ADMIRE = 0xE000;

// Connection states, the teacher's view of one connection.
inline constexpr int STATE_INIT = 0;
inline constexpr int STATE_HELLOED = 1;
inline constexpr int STATE_PASSWD_CHECKED = 2;
inline constexpr int STATE_CHECKED_IN = 3;

// Separator between the class subject and the teacher's name in the class text.
inline constexpr char MAGIC_SPILIT[] = "ccKiru";

namespace ClassProtocol {

inline constexpr quint16 DefaultPort = 3669;
inline constexpr char MulticastGroup[] = "239.255.255.250";
inline constexpr quint16 MulticastPort = 3669;

inline constexpr int HeaderSize = 6;
inline constexpr quint32 ProtocolVersion = 100;

// The teacher's pushed picture: chunk size and format.
inline constexpr int TeacherChunkSize = 1280;
inline constexpr quint16 FormatJpeg = 0;
// Multicast datagram head: id, size, data length, index, reserved 0.
inline constexpr int DatagramHeadSize = 14;

// The authenticity constant of the password proof: 24 ASCII characters,
// enciphered by the device with RC4 under (class password + nonce). Every
// student program must use exactly this text.
inline constexpr char PasswordCheckText[] = "KiruClassProofText-v100!";
inline constexpr int PasswordCheckTextSize = 24;
static_assert(sizeof(PasswordCheckText) == PasswordCheckTextSize + 1);
inline constexpr int NonceSize = 32;
inline constexpr int PasswordCheckSize = NonceSize + PasswordCheckTextSize;

// Least payloads (shorter ones are ignored, or answered -1 for the password).
inline constexpr int PingMinPayload = 4;
inline constexpr int CheckInMinPayload = 4;
inline constexpr int FetchMinPayload = 6;
inline constexpr int ImageIndicationMinPayload = 12;
inline constexpr int HeadIndicationMinPayload = 20;
inline constexpr int ChunkMinPayload = 6;

// Student ids: UTF-8, at most this many bytes.
inline constexpr int MaxStudentIdBytes = 256;

// Student image refusals (0x9014).
inline constexpr int SImgUnknownImage = -1;
inline constexpr int SImgBadChunkLength = -2;
inline constexpr int SImgOutOfOrder = -3;
inline constexpr int SImgPushForbidden = -4;
inline constexpr int SImgUndecodable = -5;
inline constexpr int SImgBadAnnouncement = -6;
// The class is receiving as many pictures as the teacher's computer holds at
// once: nothing of the picture is kept; the device announces it again later.
inline constexpr int SImgBusy = -7;

// Largest payload buffered for a command; larger frames are not buffered
// (see ClassFrameReader). -1: a code the teacher does not know, never
// buffered.
qint64 payloadCap(quint16 command);
// Whether a command may arrive before check-in at all.
bool acceptedBeforeCheckIn(quint16 command);

// --- little-endian fields ---------------------------------------------------
inline void appendU16(QByteArray& out, quint16 v)
{
    const char b[2] = {char(v & 0xFF), char(v >> 8)};
    out.append(b, 2);
}
inline void appendU32(QByteArray& out, quint32 v)
{
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    out.append(b, 4);
}
inline void appendI32(QByteArray& out, qint32 v) { appendU32(out, quint32(v)); }

// Readers of raw memory take a pointer the caller has checked; readers of a
// byte array answer 0 for a field that does not lie wholly inside it.
inline quint16 readU16(const char* p)
{
    return quint16(quint8(p[0]) | (quint16(quint8(p[1])) << 8));
}
inline quint32 readU32(const char* p)
{
    return quint32(quint8(p[0])) | (quint32(quint8(p[1])) << 8) | (quint32(quint8(p[2])) << 16)
        | (quint32(quint8(p[3])) << 24);
}
inline quint16 readU16(const QByteArray& data, qsizetype offset)
{
    return offset >= 0 && offset + 2 <= data.size() ? readU16(data.constData() + offset) : quint16(0);
}
inline quint32 readU32(const QByteArray& data, qsizetype offset)
{
    return offset >= 0 && offset + 4 <= data.size() ? readU32(data.constData() + offset) : quint32(0);
}
inline qint32 readI32(const QByteArray& data, qsizetype offset) { return qint32(readU32(data, offset)); }

// One whole frame: payload length, command code, payload.
QByteArray frame(quint16 command, const QByteArray& payload = QByteArray());

// Number of 1280-byte chunks of a teacher picture of `size` bytes.
inline quint32 teacherChunkCount(quint32 size)
{
    return quint32((quint64(size) + TeacherChunkSize - 1) / TeacherChunkSize);
}

} // namespace ClassProtocol
