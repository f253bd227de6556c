/*
 * Checks the RC4 stream cipher against published values and against itself. Each machine is built
 * from a key and then encrypts buffers in place, moving along its key stream with every call. The
 * order of calls therefore matters: a machine that has already processed data cannot restart, so
 * each comparison begins with a new one.
 */
#include "Rc4Machine.h"

#include <QByteArray>
#include <QTest>

class TestRc4 : public QObject
{
    Q_OBJECT

private slots:
    // Key stream bytes at an offset (RFC 6229) or ciphertexts of a known
    // plaintext (the classic short vectors).
    void publishedVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray key40 = QByteArray::fromHex("0102030405");
        // Encrypting zeros yields the key stream itself, since XOR with zero changes nothing; this
        // lets the key stream vectors share one test with the ciphertext rows.
        const QByteArray zeros(16, '\0');
        QTest::newRow("RFC 6229 40-bit, offset 0") << key40 << zeros << 0
                                                   << QByteArray::fromHex("b2396305f03dc027ccc3524a0a1118a8");
        QTest::newRow("RFC 6229 40-bit, offset 16") << key40 << zeros << 16
                                                    << QByteArray::fromHex("6982944f18fc82d589c403a47a0d0919");
        QTest::newRow("RFC 6229 40-bit, offset 240") << key40 << zeros << 240
                                                     << QByteArray::fromHex("28cb1132c96ce286421dcaadb8b69eae");
        QTest::newRow("RFC 6229 40-bit, offset 4096") << key40 << zeros << 4096
                                                      << QByteArray::fromHex("ff25b58995996707e51fbdf08b34d875");
        QTest::newRow("64-bit key") << QByteArray::fromHex("0123456789abcdef") << QByteArray::fromHex("0123456789abcdef")
                                    << 0 << QByteArray::fromHex("75b7878099e0c596");
        QTest::newRow("Key / Plaintext") << QByteArray("Key") << QByteArray("Plaintext") << 0
                                         << QByteArray::fromHex("bbf316e8d940af0ad3");
        QTest::newRow("Secret / Attack at dawn") << QByteArray("Secret") << QByteArray("Attack at dawn") << 0
                                                 << QByteArray::fromHex("45a01f645fc35b383552544b9bf5");
    }
    void publishedVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plain);
        QFETCH(int, offset);
        QFETCH(QByteArray, expected);
        Rc4Machine machine(key.constData(), unsigned(key.size()));
        // Encrypting a throwaway buffer of this length moves the machine to the wanted offset; for
        // offset 4096, the next byte processed uses key stream byte 4096. At offset 0 this is a
        // call of length zero, which must leave the stream where it is.
        QByteArray skipped(offset, '\0');
        machine.crypt(skipped.data(), int(skipped.size()));
        QByteArray buffer = plain;
        machine.crypt(buffer.data(), int(buffer.size()));
        QCOMPARE(buffer.toHex(), expected.toHex());
    }

    // The stream continues across calls: pieces of any size give the bytes
    // of one call, and a second machine with the same key deciphers.
    void piecesAndRoundTrip()
    {
        const QByteArray key = QByteArray("class password") + QByteArray(32, '\x5a');
        QByteArray whole(1000, '\0');
        // The char conversion keeps the low eight bits, so k = 37 gives 259 - 256 = 3. As 7 is
        // odd, all 256 byte values occur.
        for (int k = 0; k < whole.size(); ++k)
            whole[k] = char(k * 7);
        const QByteArray plain = whole;
        Rc4Machine once(key.constData(), unsigned(key.size()));
        once.crypt(whole.data(), int(whole.size()));

        QByteArray pieces = plain;
        Rc4Machine stepwise(key.constData(), unsigned(key.size()));
        int at = 0;
        // The steps add up to 1000, the size of the buffer, and must keep doing so if changed.
        // They include an empty piece, and the first five end at byte 256, where RC4's one-byte
        // counter wraps.
        for (int step : {0, 1, 2, 3, 250, 44, 700}) {
            stepwise.crypt(pieces.data() + at, step);
            at += step;
        }
        QCOMPARE(at, int(pieces.size()));
        QCOMPARE(pieces, whole);

        // RC4 deciphers by applying the same XOR again, which works only if the key stream starts
        // from the beginning, so neither of the used machines would do.
        Rc4Machine back(key.constData(), unsigned(key.size()));
        back.crypt(whole.data(), int(whole.size()));
        QCOMPARE(whole, plain);

        // Degenerate calls touch nothing.
        QByteArray untouched("abc");
        // A negative length and a null pointer are tried separately, each with the other argument
        // usable, so that one check cannot hide the lack of the other.
        back.crypt(untouched.data(), -1);
        back.crypt(nullptr, 5);
        QCOMPARE(untouched, QByteArray("abc"));
    }
};

QTEST_APPLESS_MAIN(TestRc4)
#include "tst_rc4.moc"
