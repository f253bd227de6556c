/*
 * Decodes through a 256-entry table of six-bit values. Each line opens with its byte count,
 * followed by groups of four characters that give three bytes each. Replacements must be declared
 * before decode is called.
 */
#include "UudecodeMachine.h"

#include "UuencodeMachine.h"

UudecodeMachine::UudecodeMachine()
{
    for (signed char& v : m_values)
        v = -1;
    for (int c = 0x20; c < 0x60; ++c)
        m_values[c] = static_cast<signed char>(c - 0x20);
    m_values[static_cast<unsigned char>('`')] = 0;
}

void UudecodeMachine::replaceDecodeChar(unsigned int written, unsigned char original)
{
    if (written > 0xFF)
        return;
    // The value is copied, so `original` itself stays readable.
    m_values[written] = m_values[original];
}

bool UudecodeMachine::decode(QByteArrayView text, QByteArray& out) const
{
    out.clear();
    auto value = [this](char c) { return int(m_values[static_cast<unsigned char>(c)]); };
    qsizetype at = 0;
    while (at < text.size()) {
        // The next line's count follows directly; a line break is outside the initial alphabet and
        // fails.
        const int n = value(text[at++]);
        if (n < 0 || n > UuencodeMachine::BytesPerLine) {
            out.clear();
            return false;
        }
        // Rounds up to whole groups: 4 bytes need 8 characters, 0 bytes none.
        const qsizetype chars = (n + 2) / 3 * 4;
        if (text.size() - at < chars) {
            out.clear();
            return false;
        }
        int produced = 0;
        for (qsizetype g = 0; g < chars; g += 4) {
            int v[4];
            for (int k = 0; k < 4; ++k) {
                v[k] = value(text[at + g + k]);
                if (v[k] < 0) {
                    out.clear();
                    return false;
                }
            }
            // Values 16, 54, 5, 52 give bytes 67, 97, 116.
            const char bytes[3] = {char((v[0] << 2) | (v[1] >> 4)), char(((v[1] & 0x0F) << 4) | (v[2] >> 2)),
                                   char(((v[2] & 0x03) << 6) | v[3])};
            // Stops at n, dropping the last group's padding.
            for (int k = 0; k < 3 && produced < n; ++k, ++produced)
                out.append(bytes[k]);
        }
        at += chars;
    }
    return true;
}
