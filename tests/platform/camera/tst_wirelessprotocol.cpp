// The wireless protocol's parsers (control lines, addresses, ids, MJPEG
// framing) with a seeded mutation run over a small corpus, and the password
// proof against a published HMAC-SHA256 vector.
#include "WirelessProtocol.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>

using namespace WirelessProtocol;

namespace {
QByteArray jpeg(QColor colour)
{
    QImage img(16, 8, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG");
    return bytes;
}

// The defaults describe a stream the parser accepts, and callers override one argument to break
// one thing. The boundary is named here without dashes, while part() writes it with a leading
// "--", as MIME multipart requires.
QByteArray header(const QByteArray& status = "HTTP/1.0 200 OK",
                  const QByteArray& type = "multipart/x-mixed-replace; boundary=kirucamframe")
{
    return status + "\r\nContent-Type: " + type + "\r\n\r\n";
}

// Comparing with toUpper() rules out lower-case letters only, so digits and punctuation still
// pass: "OK" is accepted, while "Ok", "O K" and an empty verb are not.
bool isVerbLike(const QByteArray& verb)
{
    return !verb.isEmpty() && verb.toUpper() == verb && !verb.contains(' ');
}

// A negative declared length means the true body size; anything else is written as given, so a row
// can announce a length that does not match the body. The closing CRLF is not counted in
// Content-Length.
QByteArray part(const QByteArray& body, qsizetype declared = -1, const QByteArray& boundary = "--kirucamframe")
{
    return boundary + "\r\nContent-Type: image/jpeg\r\nContent-Length: "
        + QByteArray::number(declared < 0 ? body.size() : declared) + "\r\n\r\n" + body + "\r\n";
}
} // namespace

// Qt Test runs the private slots in order and pairs each slot with the one of the same name plus
// _data, calling it once per row. A renamed slot therefore needs its _data partner renamed too.
class TestWirelessProtocol : public QObject
{
    Q_OBJECT

private slots:
    void parseLines_data();
    void parseLines();
    void formatRoundTrip();
    void cameraIds_data();
    void cameraIds();
    void addresses_data();
    void addresses();
    void passwordProofVector();
    void mjpegSplitsPictures();
    void mjpegRejectsBrokenFraming_data();
    void mjpegRejectsBrokenFraming();
    void mutatedInputNeverCrashes();
};

void TestWirelessProtocol::parseLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::newRow("greeting") << QByteArray("HELLO version=1 id=02%3A4B%3A00%3A00%3A00%3A01 name=Room%20One") << true;
    QTest::newRow("reply with word and field") << QByteArray("OK STREAM token=ab12") << true;
    QTest::newRow("error reply") << QByteArray("ERR PASSWORD STREAM") << true;
    QTest::newRow("carriage return tolerated") << QByteArray("OK PING\r") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("lower-case verb") << QByteArray("hello version=1") << false;
    QTest::newRow("double space") << QByteArray("OK  STREAM") << false;
    QTest::newRow("duplicate key") << QByteArray("EVENT NAME value=a value=b") << false;
    QTest::newRow("word after field") << QByteArray("EVENT value=a NAME") << false;
    QTest::newRow("upper-case key") << QByteArray("EVENT NAME Value=a") << false;
    // The line itself is printable ASCII; the control character appears only once %01 is decoded,
    // so the check has to cover the decoded value.
    QTest::newRow("control character in value") << QByteArray("EVENT NAME value=%01") << false;
    // The bytes FF and FE never occur in valid UTF-8, so this value decodes from percent form but
    // not to text.
    QTest::newRow("not UTF-8") << QByteArray("EVENT NAME value=%FF%FE") << false;
    // The line is 7 + 1100 = 1107 bytes long and well formed otherwise, so only the length limit
    // can refuse it.
    QTest::newRow("too long") << QByteArray("PING x=") + QByteArray(1100, 'a') << false;
    QTest::newRow("binary") << QByteArray("OK \x01\x02", 5) << false;
}

void TestWirelessProtocol::parseLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QCOMPARE(parse(line).has_value(), valid);
}

void TestWirelessProtocol::formatRoundTrip()
{
    // The name holds the characters that carry meaning in a line, namely space, equals sign and
    // percent sign, along with quotes and a non-ASCII letter.
    const QString name = QStringLiteral("Raum 3 = Ω 100% \"quoted\"");
    const QByteArray wire = format("EVENT", {"NAME"}, {{"value", name}});
    QVERIFY(wire.endsWith('\n'));
    // A raw space in the value would leave " 3" in the line, and the parser would take what
    // follows as a separate word.
    QVERIFY(!wire.chopped(1).contains(' ' + QByteArray("3")));
    const auto m = parse(wire.chopped(1));
    QVERIFY(m);
    QCOMPARE(m->verb, QByteArray("EVENT"));
    QCOMPARE(m->words, QList<QByteArray>{"NAME"});
    QCOMPARE(m->field("value"), name);
    // Formatting the parsed message again must give the same bytes, so escaping has a single form
    // and nothing is lost on the way.
    QCOMPARE(format(*m), wire);
}

void TestWirelessProtocol::cameraIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    QTest::newRow("MAC text") << "02:4B:00:A0:FF:01" << true;
    QTest::newRow("lower case") << "02:4b:00:a0:ff:01" << false;
    QTest::newRow("short") << "02:4B:00:A0:FF" << false;
    QTest::newRow("dashes") << "02-4B-00-A0-FF-01" << false;
    QTest::newRow("empty") << "" << false;
}

void TestWirelessProtocol::cameraIds()
{
    QFETCH(QString, id);
    QFETCH(bool, valid);
    QCOMPARE(isValidCameraId(id), valid);
}

void TestWirelessProtocol::addresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("IPv4, default port") << "192.168.1.20" << true << "192.168.1.20" << 5150;
    QTest::newRow("IPv4 with port") << " 10.0.0.5:8080 " << true << "10.0.0.5" << 8080;
    QTest::newRow("IPv6 bracketed with port") << "[::1]:99" << true << "::1" << 99;
    // Without brackets, the last colon belongs to the address: "fe80::1" must not be split into a
    // host and port 1.
    QTest::newRow("IPv6 bare") << "fe80::1" << true << "fe80::1" << 5150;
    QTest::newRow("host name refused") << "camera.local" << false << "" << 0;
    QTest::newRow("port zero") << "1.2.3.4:0" << false << "" << 0;
    QTest::newRow("port not a number") << "1.2.3.4:http" << false << "" << 0;
    // 70000 does not fit in 16 bits; cut down to a quint16 it would become 4464 and look like a
    // usable port.
    QTest::newRow("port too large") << "1.2.3.4:70000" << false << "" << 0;
    QTest::newRow("empty") << "" << false << "" << 0;
}

void TestWirelessProtocol::addresses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, host);
    QFETCH(int, port);
    QString h;
    quint16 p = 0;
    // Host and port are compared for accepted rows only, so the empty host and zero port in
    // refused rows are placeholders.
    QCOMPARE(parseAddress(text, &h, &p, DefaultControlPort), valid);
    if (valid) {
        QCOMPARE(h, host);
        QCOMPARE(int(p), port);
    }
}

// The password is the HMAC key and the second argument the message. The proof is lower-case hex
// text, so the 32-byte digest appears as 64 characters.
void TestWirelessProtocol::passwordProofVector()
{
    // RFC-style test vector of HMAC-SHA256.
    QCOMPARE(passwordProof(QStringLiteral("key"), "The quick brown fox jumps over the lazy dog"),
             QByteArray("f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8"));
    QVERIFY(newNonce() != newNonce());
    QCOMPARE(newNonce().size(), 32);
}

void TestWirelessProtocol::mjpegSplitsPictures()
{
    const QByteArray red = jpeg(Qt::red);
    const QByteArray blue = jpeg(Qt::blue);
    const QByteArray stream = header() + part(red) + part(blue);

    MjpegParser whole;
    QList<QByteArray> pictures;
    QVERIFY(whole.feed(stream, &pictures));
    // The comparison is byte for byte, so a delivered picture holds exactly the declared body,
    // without the CRLF that follows it.
    QCOMPARE(pictures, (QList<QByteArray>{red, blue}));

    MjpegParser trickle; // one byte at a time, as a slow network delivers
    pictures.clear();
    for (char c : stream)
        QVERIFY(trickle.feed(QByteArray(1, c), &pictures));
    // The list was handed to every one-byte call, so feed() must append to it and keep partial
    // headers and bodies between calls.
    QCOMPARE(pictures.size(), 2);
    // JPEG is lossy, so the decoded colour is tested against a threshold and not for equality with
    // pure blue.
    QCOMPARE(QImage::fromData(pictures[1], "JPEG").pixelColor(4, 4).blue() > 200, true);
}

void TestWirelessProtocol::mjpegRejectsBrokenFraming_data()
{
    QTest::addColumn<QByteArray>("stream");
    const QByteArray body = jpeg(Qt::green);
    QTest::newRow("refused token") << QByteArray("HTTP/1.0 403 Forbidden\r\n\r\n");
    QTest::newRow("not multipart") << header("HTTP/1.0 200 OK", "image/jpeg");
    QTest::newRow("other boundary") << header("HTTP/1.0 200 OK", "multipart/x-mixed-replace; boundary=x");
    QTest::newRow("missing boundary line") << header() + part(body, -1, "--wrong");
    // The declared length ends ten bytes before the picture does, so picture data stands where the
    // part should have ended. The cut-off body must not be delivered either.
    QTest::newRow("length too small") << header() + part(body, body.size() - 10);
    // 1LL << 40 announces a body of 1 TiB. The refusal has to come from the header, since a parser
    // that waited for the body would not report failure here.
    QTest::newRow("absurd length") << header() + part(body, 1LL << 40);
    QTest::newRow("no length") << header() + "--kirucamframe\r\nContent-Type: image/jpeg\r\n\r\n" + body;
    // The 9000 bytes never reach a line end, so the parser must give up on an unfinished header
    // instead of buffering on.
    QTest::newRow("endless header") << QByteArray("HTTP/1.0 200 OK\r\nX: ") + QByteArray(9000, 'a');
}

void TestWirelessProtocol::mjpegRejectsBrokenFraming()
{
    QFETCH(QByteArray, stream);
    MjpegParser parser;
    QList<QByteArray> pictures;
    QVERIFY(!parser.feed(stream, &pictures));
    QCOMPARE(parser.state(), MjpegParser::State::Failed);
    QVERIFY(!parser.error().isEmpty());
    QVERIFY(pictures.isEmpty());
    QVERIFY(!parser.feed(header() + part(jpeg(Qt::red)), &pictures)); // stays failed
}

// Each round damages one control line and one two-picture stream, then feeds both to the parsers.
// Most results are not checked, as damaged input may be accepted or refused; what counts is that
// the parsers return and the few stated rules hold.
void TestWirelessProtocol::mutatedInputNeverCrashes()
{
    const QList<QByteArray> lines{
        "HELLO version=1 id=02%3A4B%3A00%3A00%3A00%3A01 name=Room owner=free stream=5000 nonce=0011223344556677",
        "OK STREAM token=ab12", "ERR PASSWORD STREAM", "EVENT ADDRESS host=127.0.0.1 port=5150", "EVENT NAME value=A%20B"};
    const QByteArray stream = header() + part(jpeg(Qt::red)) + part(jpeg(Qt::blue));
    QRandomGenerator random(20261217); // fixed seed: failures repeat
    for (int round = 0; round < 3000; ++round) {
        QByteArray line = lines[random.bounded(int(lines.size()))];
        QByteArray bytes = stream;
        // Both targets draw from the same generator, so adding or removing a draw anywhere in the
        // loop changes the input of all later rounds.
        for (QByteArray* target : {&line, &bytes}) {
            const int edits = 1 + random.bounded(4);
            // One to four edits are made. Removals can empty a short line, and then no valid
            // position is left to pick, hence the check before each edit.
            for (int e = 0; e < edits && !target->isEmpty(); ++e) {
                const int at = random.bounded(int(target->size()));
                switch (random.bounded(3)) {
                case 0: (*target)[at] = char(random.bounded(256)); break;
                case 1: target->remove(at, 1 + random.bounded(8)); break;
                default: target->insert(at, char(random.bounded(256))); break;
                }
            }
        }
        const auto m = parse(line);
        if (m)
            QVERIFY(isVerbLike(m->verb));
        MjpegParser parser;
        QList<QByteArray> pictures;
        qsizetype offset = 0;
        while (offset < bytes.size()) {
            // Chunks of 1 to 200 bytes put the splits at varying places in headers and bodies. The
            // last mid() may return fewer bytes than asked for, and the offset then passes the end
            // and stops the loop.
            const qsizetype chunk = 1 + random.bounded(200);
            if (!parser.feed(bytes.mid(offset, chunk), &pictures))
                break;
            offset += chunk;
        }
        // An insertion adds a single byte, so the edits cannot build a third part; more than two
        // pictures would mean that one was delivered twice or cut in pieces.
        QVERIFY(pictures.size() <= 2);
    }
}

// The tests need no event loop, so no application object is created. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestWirelessProtocol)
#include "tst_wirelessprotocol.moc"
