/*
 * Checks that uuencoding gives known texts and that decoding brings back the original bytes. Bytes
 * pass through the encoded helper into one text without line breaks, where each stretch of up to
 * 45 bytes starts with its own length character. Encoder and decoder share no state, so a
 * character swapped in one has to be swapped back in the other. Damaged texts must be refused.
 */
#include "UudecodeMachine.h"
#include "UuencodeMachine.h"

#include <QTest>

namespace {
// Sizes the buffer with the machine's own prediction, then cuts the text to what encode says it
// wrote, so a wrong prediction shows up in the compares.
QByteArray encoded(const UuencodeMachine& machine, const QByteArray& bytes)
{
    QByteArray text(machine.countRequiredEncodeBufLen(int(bytes.size())), '\0');
    const int written = machine.encode(bytes.constData(), text.data(), int(bytes.size()));
    text.truncate(written);
    return text;
}
} // namespace

class TestUuencode : public QObject
{
    Q_OBJECT

private slots:
    // Lines of the classic uuencode examples (one line each, without its
    // line break), and how longer input continues.
    void knownText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("swapColon");
        QTest::addColumn<QByteArray>("text");
        // The length 3 becomes '#' (32 + 3). The 24 bits of "Cat" split into 16, 54, 5 and 52, and
        // adding 32 to each gives "0V%T".
        QTest::newRow("Cat") << QByteArray("Cat") << false << QByteArray("#0V%T");
        QTest::newRow("a URL") << QByteArray("http://www.wikipedia.org\r\n") << false
                               << QByteArray("::'1T<#HO+W=W=RYW:6MI<&5D:6$N;W)G#0H`");
        QTest::newRow("zero bytes are backquotes") << QByteArray(3, '\0') << false << QByteArray("#````");
        QTest::newRow("empty") << QByteArray() << false << QByteArray();
        QTest::newRow("Math in UTF-16, colon swapped") << QByteArray("M\0a\0t\0h\0", 8) << true
                                                        << QByteArray("(30!A`'0`a```");
        QTest::newRow("46 bytes make a full line and a line of one")
            << QByteArray(46, 'x') << false
            << QByteArray("M") + QByteArray(">'AX").repeated(15) + QByteArray("!>```");
    }
    void knownText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, swapColon);
        QFETCH(QByteArray, text);
        UuencodeMachine machine;
        UudecodeMachine reader;
        if (swapColon) {
            // 58 is the colon and 97 is 'a', which the alphabet does not otherwise use. The reader
            // needs the same pair in the opposite direction.
            machine.replaceEncodeChar(58, 97);
            reader.replaceDecodeChar(97, 58);
        }
        QCOMPARE(machine.countRequiredEncodeBufLen(int(bytes.size())), int(text.size()));
        QCOMPARE(encoded(machine, bytes), text);
        QByteArray back;
        QVERIFY(reader.decode(text, back));
        QCOMPARE(back, bytes);
    }

    void lengthsAndRoundTrips()
    {
        UuencodeMachine machine;
        machine.replaceEncodeChar(58, 97);
        UudecodeMachine reader;
        reader.replaceDecodeChar(97, 58);
        QCOMPARE(machine.countRequiredEncodeBufLen(0), 0);
        QCOMPARE(machine.countRequiredEncodeBufLen(-5), 0);
        QCOMPARE(machine.countRequiredEncodeBufLen(45), 61);
        // 400 bytes are eight full lines of 45 and a rest of 40. The rest takes a length character
        // and 14 groups of four, as 40 / 3 is rounded up.
        QCOMPARE(machine.countRequiredEncodeBufLen(400), 8 * 61 + 1 + 14 * 4);
        // The text would need about 2.7 billion characters, more than an int can hold, so the
        // answer is 0.
        QCOMPARE(machine.countRequiredEncodeBufLen(2000000000), 0);
        // Every byte value at every position of a group, lines of each length.
        for (int size : {1, 2, 3, 44, 45, 46, 89, 90, 91, 400}) {
            QByteArray bytes(size, '\0');
            for (int k = 0; k < size; ++k)
                bytes[k] = char((k * 37 + size) & 0xFF);
            const QByteArray text = encoded(machine, bytes);
            QVERIFY2(!text.contains(':') && !text.contains(' ') && !text.contains('\n'), text.constData());
            QByteArray back;
            QVERIFY(reader.decode(text, back));
            QCOMPARE(back, bytes);
        }
        // Text that is not a whole encoding.
        QByteArray back = "stale";
        QVERIFY(!reader.decode("#0V%", back));      // line cut short
        // A failed decode must also clear what the caller's array held before.
        QVERIFY(back.isEmpty());
        QVERIFY(!reader.decode("#0V%\x7f", back));  // outside the alphabet
        // 'N' stands for 46 bytes, one above the line limit. The 64 characters are enough for 48
        // bytes, so the text is not refused for being short.
        QVERIFY(!reader.decode("N" + QByteArray(64, '!'), back)); // 46 bytes in a line
        // Without the declared swap the colon's stand-in is not readable.
        UudecodeMachine plain;
        QVERIFY(!plain.decode(encoded(machine, QByteArray("M\0a\0t\0h\0", 8)), back));
    }
};

QTEST_APPLESS_MAIN(TestUuencode)
#include "tst_uuencode.moc"
