/*
 * Feeds hand-built byte streams to the frame reader and compares the frames that come out, then
 * checks the class text and the password proof against fixed inputs. Each stream row states
 * whether the sender counts as checked in, which frames must appear, and whether the reader must
 * give up on the stream. The same row is replayed in several piece sizes, so the result must not
 * depend on where reads happen to split. The other two tests pin a length limit and a byte layout.
 */
#include "ClassFrameReader.h"
#include "ClassProtocol.h"
#include "ClassText.h"
#include "PasswordProof.h"

#include <QTest>

using namespace ClassProtocol;
using Kind = ClassFrameReader::Kind;


namespace {
// "code:kind:length" per frame, for compact expectations.
QStringList describe(const QList<ClassFrameReader::Frame>& frames)
{
    QStringList out;
    for (const auto& f : frames) {
        const char* kind = f.kind == Kind::Complete ? "ok" : f.kind == Kind::Unknown ? "unknown" : "oversized";
        // The code is padded to four hex digits, so 0x22 prints as "0022". The length is the one
        // declared in the header, which can be far more than the bytes that arrived.
        out << QStringLiteral("%1:%2:%3").arg(f.command, 4, 16, QLatin1Char('0')).arg(QLatin1String(kind)).arg(f.length);
    }
    return out;
}

// Builds a bare six-byte header, so a row can declare a length without supplying that many payload
// bytes.
QByteArray header(quint32 length, quint16 code)
{
    QByteArray out;
    appendU32(out, length);
    appendU16(out, code);
    return out;
}
} // namespace

class TestClassProtocol : public QObject
{
    Q_OBJECT

private slots:
    // The same stream cut into pieces of different sizes gives the same frames.
    void framesInAnyPieces_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<bool>("checkedIn");
        QTest::addColumn<QStringList>("expected");
        // True when feed() must end the stream. This is separate from an "oversized" entry in the
        // expected frames, after which the stream goes on.
        QTest::addColumn<bool>("oversized");

        const QByteArray two = frame(KIRU_CLASS_CMD_HELLO, QByteArray::fromHex("64000000"))
            + frame(KIRU_CLASS_CMD_PING, "abcd");
        QTest::newRow("two frames") << two << false << QStringList{"0000:ok:4", "0022:ok:4"} << false;
        // The last frame ends the stream, so the reader has to emit it as soon as its header is
        // complete, with no later byte to prompt it.
        QTest::newRow("zero-length frames are complete")
            << frame(KIRU_CLASS_CMD_CHECK_OUT) + frame(KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID) + frame(KIRU_CLASS_CMD_T_IMG_RESEND_REQUEST)
            << true << QStringList{"0021:ok:0", "1005:ok:0", "1006:ok:0"} << false;
        // Exactly five bytes must be skipped, or the PING header would be read from the wrong
        // offset.
        QTest::newRow("unknown code reported at once, payload skipped")
            << header(5, 0x7777) + "xxxxx" + frame(KIRU_CLASS_CMD_PING, "1234") << false
            << QStringList{"7777:unknown:5", "0022:ok:4"} << false;
        QTest::newRow("unknown code with a 4 GiB length is never buffered")
            << header(0xFFFFFFFFu, 0x4242) + QByteArray(3000, 'z') << true << QStringList{"4242:unknown:4294967295"} << false;
        // The refused header adds no frame of its own: the list ends with the PING and the stop is
        // seen in the last column.
        QTest::newRow("over the cap before check-in ends the stream")
            << frame(KIRU_CLASS_CMD_PING, "abcd") + header(1025, KIRU_CLASS_CMD_HELLO) + QByteArray(1025, 'h')
            << false << QStringList{"0022:ok:4"} << true;
        QTest::newRow("over the cap after check-in is skipped")
            << header(0xFFFFFFFFu, KIRU_CLASS_CMD_PING) + QByteArray(100, 'p') << true
            << QStringList{"0022:oversized:4294967295"} << false;
        QTest::newRow("a chunk at its largest is buffered")
            << frame(KIRU_CLASS_CMD_S_IMG_CHUNK, QByteArray(6 + 65535, 'c')) << true << QStringList{"1013:ok:65541"} << false;
        // Ten payload bytes follow, so the verdict has to come from the declared length alone.
        QTest::newRow("a chunk one byte larger is not")
            << header(6 + 65536, KIRU_CLASS_CMD_S_IMG_CHUNK) + QByteArray(10, 'c') << true
            << QStringList{"1013:oversized:65542"} << false;
        QTest::newRow("an announcement over 256 bytes is not")
            << header(257, KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION) << true << QStringList{"1011:oversized:257"} << false;
    }
    void framesInAnyPieces()
    {
        QFETCH(QByteArray, stream);
        QFETCH(bool, checkedIn);
        QFETCH(QStringList, expected);
        QFETCH(bool, oversized);
        // Piece size 1 splits all fields, 5 and 7 fall out of step with the six-byte header, and
        // the last size delivers the stream in one call.
        for (int piece : {1, 2, 5, 7, 4096, int(stream.size())}) {
            // A reader holds partial frames between calls, so a fresh one is needed for each piece
            // size.
            ClassFrameReader reader;
            reader.setCheckedIn(checkedIn);
            QList<ClassFrameReader::Frame> frames;
            bool stopped = false;
            for (qsizetype at = 0; at < stream.size() && !stopped; at += piece) {
                // The last piece may be short: the 20 bytes of "two frames" go in as 7, 7 and 6.
                const qsizetype n = std::min<qsizetype>(piece, stream.size() - at);
                stopped = reader.feed(stream.constData() + at, n, frames) == ClassFrameReader::Status::Oversized;
                QVERIFY2(reader.bufferedBytes() <= 6 + 65535, "buffer past the largest cap");
            }
            QCOMPARE(describe(frames), expected);
            QCOMPARE(stopped, oversized);
        }
        // Payloads arrive whole.
        ClassFrameReader reader;
        reader.setCheckedIn(checkedIn);
        QList<ClassFrameReader::Frame> frames;
        reader.feed(stream.constData(), stream.size(), frames);
        for (const auto& f : frames)
            if (f.kind == Kind::Complete)
                QCOMPARE(quint32(f.payload.size()), f.length);
    }

    void classTextIsCapped_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short") << "Math" << "Ann Lee" << "MathccKiruAnn Lee";
        const QString longName(300, QLatin1Char('n'));
        // "MathccKiru" takes 10 units, which leaves 190 for the name.
        QTest::newRow("cut at 200 units") << "Math" << longName << QString(QStringLiteral("MathccKiru") + longName).left(200);
        // 199 units, then a surrogate pair that would straddle the limit.
        const QString pairs = QString(189, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80");
        // The expected text stops at 199 units, because a cut at exactly 200 would keep half of
        // the pair.
        QTest::newRow("pair not split") << "Math" << pairs << QString(QStringLiteral("MathccKiru") + QString(189, QLatin1Char('x')));
    }
    void classTextIsCapped()
    {
        QFETCH(QString, subject);
        QFETCH(QString, teacher);
        QFETCH(QString, expected);
        QCOMPARE(ClassText::make(subject, teacher), expected);
    }

    void passwordProof()
    {
        const QByteArray nonce(32, '\x11');
        const QByteArray proof = PasswordProof::make("tulip", nonce);
        QCOMPARE(proof.size(), 24);
        QVERIFY(PasswordProof::verify("tulip", nonce + proof));
        QVERIFY(PasswordProof::verify("tulip", nonce + proof + "trailing bytes are ignored"));
        QVERIFY(!PasswordProof::verify("Tulip", nonce + proof));
        QVERIFY(!PasswordProof::verify("tulip", QByteArray(32, '\x12') + proof));
        // Nonce and proof take 32 + 24 = 56 bytes, so 55 is one byte too few.
        QVERIFY(!PasswordProof::verify("tulip", (nonce + proof).left(55)));
        // The key is password + nonce: the proof differs with either.
        QVERIFY(PasswordProof::make("tulip", QByteArray(32, '\x12')) != proof);
        QVERIFY(PasswordProof::make("tulips", nonce) != proof);
    }
};

// No application object is created, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestClassProtocol)
#include "tst_classprotocol.moc"
