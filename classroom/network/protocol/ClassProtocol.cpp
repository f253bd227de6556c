#include "ClassProtocol.h"

namespace ClassProtocol {

qint64 payloadCap(quint16 command)
{
    switch (command) {
    case KIRU_CLASS_CMD_HELLO:
    case KIRU_CLASS_CMD_PASSWORD_CHECK:
    case KIRU_CLASS_CMD_CHECK_IN:
        return 1024;
    case KIRU_CLASS_CMD_PING:
        return 64 * 1024;
    case KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION:
    case KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION:
    // The commands below have no or a short fixed payload; 256 bytes leave
    // room for fields a later protocol version may add.
    case KIRU_CLASS_CMD_CHECK_OUT:
    case KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK:
    case KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID:
    case KIRU_CLASS_CMD_T_IMG_RESEND_REQUEST:
        return 256;
    case KIRU_CLASS_CMD_S_IMG_CHUNK:
        // Id and index, then at most a 16-bit chunk.
        return ChunkMinPayload + 65535;
    default:
        return -1;
    }
}

bool acceptedBeforeCheckIn(quint16 command)
{
    return command == KIRU_CLASS_CMD_HELLO || command == KIRU_CLASS_CMD_PASSWORD_CHECK
        || command == KIRU_CLASS_CMD_CHECK_IN;
}

QByteArray frame(quint16 command, const QByteArray& payload)
{
    QByteArray out;
    out.reserve(HeaderSize + payload.size());
    appendU32(out, quint32(payload.size()));
    appendU16(out, command);
    out.append(payload);
    return out;
}

} // namespace ClassProtocol
