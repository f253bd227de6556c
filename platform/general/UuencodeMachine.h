#pragma once
// Uuencode-style text for bytes that must travel inside one header line:
// classic uuencode lines (a length character, then four characters for
// every three bytes) written one after the other without line breaks, so
// the text is self-delimiting. Lines hold up to 45 bytes. A 6-bit value v is
// written as the character 0x20 + v, except 0, which is '`'; so the text has
// no spaces. replaceEncodeChar() swaps single characters of that alphabet
// for others (the class announcement swaps ':' for 'a').

class UuencodeMachine
{
public:
    static constexpr int BytesPerLine = 45;

    UuencodeMachine();

    // From now on the alphabet character `from` is written as `to` (a
    // character code up to 255; larger values are ignored).
    void replaceEncodeChar(unsigned char from, unsigned int to);

    // Characters that encode() writes for `sourceLength` bytes; 0 for 0 or
    // less, and for a length whose text would not fit an int.
    int countRequiredEncodeBufLen(int sourceLength) const;

    // Writes the text of `sourceLength` bytes of `source` into
    // `destination`, which holds countRequiredEncodeBufLen(sourceLength)
    // characters (no terminator is written). Answers the characters written.
    int encode(const void* source, void* destination, int sourceLength) const;

private:
    char m_alphabet[64];
};
