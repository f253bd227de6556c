// The frame fuzz target in CI: a fixed seed corpus of well-formed sessions
// and a fixed number of seeded mutations of it (bit flips, byte changes,
// cuts, repeats, splices and length-field edits). Files given on the command
// line are run instead, to replay a crash found by libFuzzer.
#include "ClassProtocol.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <random>

// With no arguments this program feeds a fuzz entry point twenty prepared byte streams as they
// are, then 20000 edited copies of them, and with arguments it feeds the content of the named
// files. Each stream is one leading byte followed by whole protocol frames, so the edits damage
// real sessions and not plain noise. The entry point's return value is ignored: a failure shows as
// a crash that ends the process before the last line is printed. The generator starts from a
// constant, so repeated runs of one build try the same inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

using namespace ClassProtocol;

namespace {
// Five leading bytes times four bodies give 20 seeds. The fourth body joins the other three, so
// one stream carries a handshake, pictures and requests in a row.
QList<QByteArray> seeds()
{
    QByteArray hello, checkIn, announce, head, ping;
    appendU32(hello, 99);
    appendU32(hello, 100);
    appendU32(checkIn, 0);
    checkIn.append("s1");
    checkIn.append('\0');
    // The numbers must agree with the chunks built below: 3000 bytes in chunks of 1280 make 1280 +
    // 1280 + 440, and the head shot's 100 bytes in chunks of 60 make 60 + 40.
    appendU32(announce, 7);
    appendU32(announce, 3000);
    appendU16(announce, 1280);
    appendU16(announce, 0);
    appendU32(head, 8);
    appendU32(head, 100);
    appendU32(head, 10000);
    appendU16(head, 60);
    appendU16(head, 1);
    appendU16(head, 3);
    appendU16(head, 4);
    ping = "pingpong";
    auto chunk = [](quint32 id, quint16 index, int n) {
        QByteArray p;
        appendU32(p, id);
        appendU16(p, index);
        p.append(QByteArray(n, char(index + 1)));
        return frame(KIRU_CLASS_CMD_S_IMG_CHUNK, p);
    };
    const QByteArray session = frame(KIRU_CLASS_CMD_HELLO, hello) + frame(KIRU_CLASS_CMD_PASSWORD_CHECK, QByteArray(56, 'n'))
        + frame(KIRU_CLASS_CMD_CHECK_IN, checkIn) + frame(KIRU_CLASS_CMD_PING, ping);
    const QByteArray pictures = frame(KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION, announce) + chunk(7, 0, 1280)
        + chunk(7, 1, 1280) + chunk(7, 2, 440) + frame(KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION, head) + chunk(8, 0, 60)
        + chunk(8, 1, 40);
    QByteArray fetch;
    appendU32(fetch, 1);
    appendU16(fetch, 0);
    const QByteArray teacher = frame(KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK, fetch) + frame(KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID)
        + frame(KIRU_CLASS_CMD_T_IMG_RESEND_REQUEST) + frame(0x7777, "unknown") + frame(KIRU_CLASS_CMD_CHECK_OUT);
    QList<QByteArray> out;
    for (char mode : {'\x00', '\x01', '\x0e', '\x0f', '\xff'})
        for (const QByteArray& body : {session, pictures, teacher, session + pictures + teacher})
            out << QByteArray(1, mode) + body;
    return out;
}

// Applies one to six edits in turn. An edit that finds the input too short does nothing, and the
// result may be empty.
QByteArray mutate(QByteArray input, const QList<QByteArray>& corpus, std::mt19937& rng)
{
    // Gives 0 to n - 1. The floor of 1 avoids a modulo by zero.
    auto pick = [&](int n) { return int(rng() % unsigned(std::max(1, n))); };
    const int edits = 1 + pick(6);
    for (int e = 0; e < edits; ++e) {
        const int size = int(input.size());
        switch (pick(7)) {
        case 0: // flip one bit
            if (size > 0)
                input[pick(size)] = char(input[pick(size)] ^ (1 << pick(8)));
            break;
        case 1: // set a byte to an edge value
            if (size > 0)
                input[pick(size)] = char(QList<int>{0, 1, 0x7f, 0x80, 0xff}[pick(5)]);
            break;
        case 2: // cut
            input.truncate(pick(size + 1));
            break;
        case 3: // repeat a slice
            if (size > 1) {
                // The slice stays inside the input: with size 100 and at 90, n is at most 10.
                const int at = pick(size), n = 1 + pick(std::min(64, size - at));
                input.insert(pick(size), input.mid(at, n));
            }
            break;
        case 4: // splice another seed
            // The seed's leading byte is dropped, so what is appended starts with a frame.
            input.append(corpus[pick(int(corpus.size()))].mid(1));
            break;
        case 5: { // rewrite a 32-bit field (lengths, sizes, ids)
            if (size >= 5) {
                // The four bytes stay in range and spare byte 0: with size 5, at is 1 and bytes 1
                // to 4 are written, lowest byte first.
                const int at = 1 + pick(size - 4);
                const quint32 value = QList<quint32>{0, 1, 5, 6, 1280, 65535, 65541, 0x7FFFFFFF, 0xFFFFFFFF}[pick(9)];
                for (int b = 0; b < 4; ++b)
                    input[at + b] = char((value >> (8 * b)) & 0xFF);
            }
            break;
        }
        default: // drop a byte
            if (size > 1)
                input.remove(1 + pick(size - 1), 1);
            break;
        }
    }
    return input;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        for (int k = 1; k < argc; ++k) {
            QFile file(QString::fromLocal8Bit(argv[k]));
            if (!file.open(QIODevice::ReadOnly))
                return 2;
            const QByteArray bytes = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        }
        return 0;
    }
    const QList<QByteArray> corpus = seeds();
    std::mt19937 rng(0x4b697275u);
    constexpr int Mutations = 20000;
    for (const QByteArray& seed : corpus)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.constData()), size_t(seed.size()));
    for (int n = 0; n < Mutations; ++n) {
        // One generator picks the seed and the edits, so an input depends on all the draws before
        // it.
        const QByteArray input = mutate(corpus[int(rng() % unsigned(corpus.size()))], corpus, rng);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    std::printf("%d seeds and %d mutations of the class frame stream passed\n", int(corpus.size()), Mutations);
    return 0;
}
