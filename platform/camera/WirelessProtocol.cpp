/*
 * Turns control-channel messages into text lines and back, checks the values those lines carry,
 * and cuts an MJPEG HTTP response into pictures. Values leave format() percent-encoded and parse()
 * decodes them again, refusing a line that breaks the grammar. The free functions keep no state
 * between calls, so their order does not matter. MjpegParser does keep state: it buffers what
 * arrives, reads the response header once, then alternates between a part's header and its body
 * until a framing error stops it for good.
 */
#include "WirelessProtocol.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace WirelessProtocol {

namespace {
bool isVerb(const QByteArray& word)
{
    if (word.isEmpty() || word.size() > 32)
        return false;
    for (char c : word)
        if (!((c >= 'A' && c <= 'Z') || c == '-' || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool isKey(const QByteArray& word)
{
    if (word.isEmpty() || word.size() > 32)
        return false;
    for (char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

bool isPlainWord(const QByteArray& word)
{
    // Where char is signed, bytes from 0x80 up are negative and already fail the first test; the
    // uchar cast refuses them where it is unsigned, and DEL (0x7f) in both cases.
    for (char c : word)
        if (c <= ' ' || c == '=' || uchar(c) >= 0x7f)
            return false;
    return !word.isEmpty();
}
} // namespace

QByteArray format(const Message& message)
{
    QByteArray line = message.verb;
    for (const QByteArray& w : message.words)
        line += ' ' + w;
    // QMap iterates by key, so fields leave sorted; the overload below keeps its caller's order.
    // Encoding the value keeps spaces, "=" and line breaks out of the line: "a b=c" becomes
    // "a%20b%3Dc". Verb, words and keys are written unchecked, so the caller must keep them within
    // the grammar.
    for (auto it = message.fields.cbegin(); it != message.fields.cend(); ++it)
        line += ' ' + it.key() + '=' + it.value().toUtf8().toPercentEncoding();
    return line + '\n';
}

QByteArray format(const QByteArray& verb, const QList<QByteArray>& words, const QList<QPair<QByteArray, QString>>& fields)
{
    QByteArray line = verb;
    for (const QByteArray& w : words)
        line += ' ' + w;
    for (const auto& f : fields)
        line += ' ' + f.first + '=' + f.second.toUtf8().toPercentEncoding();
    return line + '\n';
}

std::optional<Message> parse(const QByteArray& raw)
{
    QByteArray line = raw;
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty() || line.size() > MaxLineLength)
        return std::nullopt;
    // A doubled, leading or trailing space yields an empty token, which isVerb() or isPlainWord()
    // then refuses.
    const QList<QByteArray> tokens = line.split(' ');
    Message m;
    m.verb = tokens.first();
    if (!isVerb(m.verb))
        return std::nullopt;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const QByteArray& t = tokens[i];
        const qsizetype eq = t.indexOf('=');
        if (eq < 0) {
            if (!m.fields.isEmpty() || !isPlainWord(t))
                return std::nullopt; // words come before fields
            m.words.append(t);
            continue;
        }
        const QByteArray key = t.left(eq);
        const QByteArray value = t.mid(eq + 1);
        // The added "x" lets an empty value pass, since isPlainWord() refuses an empty word. A
        // second "=" within the value and a repeated key are both refused.
        if (!isKey(key) || m.fields.contains(key) || !isPlainWord(value + "x"))
            return std::nullopt;
        const QByteArray decoded = QByteArray::fromPercentEncoding(value);
        const QString text = QString::fromUtf8(decoded);
        // Decoding replaces malformed bytes with U+FFFD, so encoding the text again gives other
        // bytes than came in: "%FF" would come back as EF BF BD.
        if (text.toUtf8() != decoded)
            return std::nullopt; // not UTF-8
        // Checked after decoding, because "%0A" is a plain word on the wire and turns into a line
        // break only here.
        for (QChar c : text)
            if (c.category() == QChar::Other_Control)
                return std::nullopt;
        m.fields.insert(key, text);
    }
    return m;
}

bool isValidCameraId(const QString& id)
{
    static const QRegularExpression re(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$"));
    return re.match(id).hasMatch();
}

std::optional<Owner> parseOwner(const QString& word)
{
    if (word == QLatin1String("free"))
        return Owner::Free;
    if (word == QLatin1String("you"))
        return Owner::You;
    if (word == QLatin1String("other"))
        return Owner::Other;
    return std::nullopt;
}

QString ownerWord(Owner owner)
{
    switch (owner) {
    case Owner::Free: return QStringLiteral("free");
    case Owner::You: return QStringLiteral("you");
    case Owner::Other: return QStringLiteral("other");
    }
    return {};
}

bool isValidHolder(const QString& text)
{
    QHostAddress address;
    // Comparing with the canonical text refuses other spellings of the same address, so equal
    // holders are equal strings.
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol
        && address.toString() == text;
}

bool isValidFirmwareVersion(const QString& text)
{
    if (text.isEmpty() || text.size() > 32)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        // isLetterOrNumber() also accepts letters of other scripts, such as "é"; the bound of 128
        // keeps the version to ASCII.
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('.') || c == QLatin1Char('-');
    });
}

QByteArray passwordProof(const QString& password, const QByteArray& nonce)
{
    // The nonce is the message and the password the key; swapping them gives another proof. The
    // nonce goes in as the text received, not decoded from hex, so both ends must hash the same
    // characters. The result is 64 lower-case hex digits.
    return QMessageAuthenticationCode::hash(nonce, password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QByteArray newNonce()
{
    // Four 32-bit words from the system's generator make 128 bits, sent as 32 hex digits.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex();
}

bool parseAddress(const QString& input, QString* host, quint16* port, quint16 defaultPort)
{
    const QString text = input.trimmed();
    QString h = text;
    QString p;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        // For "[v6]:80" the bracket closes at index 3, so two characters, "v6", are the host and
        // ":80" is the rest.
        h = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return false;
            p = rest.mid(1);
        }
    } else if (text.count(QLatin1Char(':')) == 1) {
        // Exactly one colon separates host and port. Two or more without brackets mean a bare IPv6
        // literal, which is kept whole and gets the default port.
        h = text.section(QLatin1Char(':'), 0, 0);
        p = text.section(QLatin1Char(':'), 1, 1);
    }
    QHostAddress address;
    if (!address.setAddress(h))
        return false;
    quint16 portValue = defaultPort;
    // An empty port, as in "host:", also takes the default. Port 0 is refused.
    if (!p.isEmpty()) {
        bool ok = false;
        const uint v = p.toUInt(&ok);
        if (!ok || v == 0 || v > 65535)
            return false;
        portValue = quint16(v);
    }
    // Written only once everything has passed, so a refused input leaves the caller's values as
    // they were. Either pointer may be null.
    if (host)
        *host = address.toString();
    if (port)
        *port = portValue;
    return true;
}

// ---- MJPEG --------------------------------------------------------------

bool MjpegParser::fail(const QString& why)
{
    // Pictures already appended stay with the caller. The false result lets feed() fail and return
    // in one expression.
    m_state = State::Failed;
    m_error = why;
    m_buffer.clear();
    return false;
}

bool MjpegParser::feed(const QByteArray& bytes, QList<QByteArray>* pictures)
{
    if (m_state == State::Failed)
        return false;
    // Input may be cut anywhere, even within a "\r\n". The loop takes all that is complete, so one
    // call may append no picture or several, and the remainder waits here for the next call.
    m_buffer += bytes;
    constexpr qsizetype MaxHeaderBytes = 8192;
    for (;;) {
        if (m_state == State::Header) {
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            // True here means "wait for more bytes". The limit stops a peer that sends no blank
            // line from growing the buffer without end.
            if (end < 0)
                return m_buffer.size() <= MaxHeaderBytes || fail(QStringLiteral("response header too long"));
            const QList<QByteArray> lines = m_buffer.left(end).split('\n');
            const QList<QByteArray> status = lines.first().trimmed().split(' ');
            if (status.size() < 2 || !status[0].startsWith("HTTP/1.") || status[1] != "200")
                return fail(QStringLiteral("stream refused: %1").arg(QString::fromLatin1(lines.first().trimmed().left(80))));
            bool multipart = false;
            for (const QByteArray& l : lines) {
                const QByteArray lower = l.trimmed().toLower();
                // Lower-casing the line makes the header name match in whatever case it came; this
                // works for the boundary because Boundary is itself lower-case. A quoted boundary
                // does not match.
                if (lower.startsWith("content-type:") && lower.contains("multipart/x-mixed-replace")
                    && lower.contains(QByteArray("boundary=") + Boundary))
                    multipart = true;
            }
            if (!multipart)
                return fail(QStringLiteral("not an MJPEG stream"));
            m_buffer.remove(0, end + 4);
            m_state = State::Parts;
            continue;
        }
        // Parts: "--boundary\r\n" headers "\r\n\r\n" bytes "\r\n".
        if (m_partLength < 0) {
            // A negative m_partLength means that a part header is due; otherwise it is the size of
            // the body being collected, and this block is skipped on later calls.
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return m_buffer.size() <= MaxHeaderBytes || fail(QStringLiteral("part header too long"));
            const QList<QByteArray> lines = m_buffer.left(end).split('\n');
            // The match is exact, so text ahead of the first boundary fails, and so does the
            // closing form with "--" behind it.
            if (lines.first().trimmed() != QByteArray("--") + Boundary)
                return fail(QStringLiteral("boundary missing"));
            qsizetype length = -1;
            bool jpeg = false;
            for (const QByteArray& l : lines) {
                const QByteArray lower = l.trimmed().toLower();
                if (lower.startsWith("content-length:")) {
                    bool ok = false;
                    length = lower.mid(15).trimmed().toLongLong(&ok);
                    if (!ok)
                        length = -1;
                } else if (lower.startsWith("content-type:")) {
                    jpeg = lower.mid(13).trimmed() == "image/jpeg";
                }
            }
            // A missing or unreadable length is -1 and fails here too. Checking the size before
            // any of the body is awaited bounds what the buffer must hold for one picture.
            if (!jpeg || length <= 0 || length > MaxJpegBytes)
                return fail(QStringLiteral("bad part header"));
            m_partLength = length;
            m_buffer.remove(0, end + 4);
        }
        // The body is followed by "\r\n": a declared length of 5000 waits for 5002 bytes.
        if (m_buffer.size() < m_partLength + 2)
            return true;
        // The body is cut by its declared length, not by searching for the boundary, so this is
        // where a wrong length shows.
        if (m_buffer.mid(m_partLength, 2) != "\r\n")
            return fail(QStringLiteral("part length does not match"));
        pictures->append(m_buffer.left(m_partLength));
        m_buffer.remove(0, m_partLength + 2);
        m_partLength = -1;
    }
}

} // namespace WirelessProtocol
