#pragma once
// Reads the text UuencodeMachine writes (see there). Both the classic space
// and '`' read as 0. A replaced character is declared with
// replaceDecodeChar(), the mirror of UuencodeMachine::replaceEncodeChar().

#include <QByteArray>
#include <QByteArrayView>

class UudecodeMachine
{
public:
    UudecodeMachine();

    // `written` is read as the alphabet character `original`.
    void replaceDecodeChar(unsigned int written, unsigned char original);

    // The bytes of `text`; false (and `out` emptied) when the text is not a
    // whole encoding: a character outside the alphabet, a line length over
    // 45 or a line cut short.
    bool decode(QByteArrayView text, QByteArray& out) const;

private:
    // 6-bit value of each character, -1 outside the alphabet.
    signed char m_values[256];
};
