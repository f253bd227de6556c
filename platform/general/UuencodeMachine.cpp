/*
 * Turns bytes into printable text through a 64-entry table that the constructor fills and
 * replaceEncodeChar() edits. The length calculation and the encoder divide the input in the same
 * way, so a caller sizes the buffer with the one and fills it with the other. Changing the table
 * affects later encodes but not their length.
 */
#include "UuencodeMachine.h"

#include <climits>
#include <cstdint>

UuencodeMachine::UuencodeMachine()
{
    m_alphabet[0] = '`';
    for (int v = 1; v < 64; ++v)
        m_alphabet[v] = char(0x20 + v);
}

void UuencodeMachine::replaceEncodeChar(unsigned char from, unsigned int to)
{
    if (to > 0xFF)
        return;
    // Compares with the table as it stands now, so successive replacements build on each other.
    for (char& c : m_alphabet)
        if (static_cast<unsigned char>(c) == from)
            c = char(to);
}

int UuencodeMachine::countRequiredEncodeBufLen(int sourceLength) const
{
    if (sourceLength <= 0)
        return 0;
    const long long fullLines = sourceLength / BytesPerLine;
    const int rest = sourceLength % BytesPerLine;
    // 50 bytes make one full line of 61 characters plus 1 + 2 * 4 = 9 for the remaining 5 bytes,
    // 70 in total.
    long long total = fullLines * (1 + BytesPerLine / 3 * 4);
    if (rest > 0)
        total += 1 + (rest + 2) / 3 * 4;
    return total > INT_MAX ? 0 : int(total);
}

int UuencodeMachine::encode(const void* source, void* destination, int sourceLength) const
{
    if (!source || !destination || countRequiredEncodeBufLen(sourceLength) == 0)
        return 0;
    const auto* in = static_cast<const uint8_t*>(source);
    auto* out = static_cast<char*>(destination);
    int written = 0;
    for (int line = 0; line < sourceLength; line += BytesPerLine) {
        const int n = sourceLength - line < BytesPerLine ? sourceLength - line : BytesPerLine;
        // The length character comes from the same table, so a replacement changes it too.
        out[written++] = m_alphabet[n];
        for (int at = 0; at < n; at += 3) {
            // The last group of a line is padded with zero bytes.
            const uint8_t a = in[line + at];
            const uint8_t b = at + 1 < n ? in[line + at + 1] : 0;
            const uint8_t c = at + 2 < n ? in[line + at + 2] : 0;
            out[written++] = m_alphabet[a >> 2];
            out[written++] = m_alphabet[((a & 0x03) << 4) | (b >> 4)];
            out[written++] = m_alphabet[((b & 0x0F) << 2) | (c >> 6)];
            out[written++] = m_alphabet[c & 0x3F];
        }
    }
    return written;
}
