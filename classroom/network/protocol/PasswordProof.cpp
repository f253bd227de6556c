/*
 * Makes and checks the class password proof through one helper, since RC4 under the same key both
 * enciphers and deciphers. make() runs the fixed text through it; verify() takes nonce and proof
 * from the payload, runs the proof through it and compares the result with the fixed text.
 */
#include "PasswordProof.h"

#include "ClassProtocol.h"
#include "Rc4Machine.h"

namespace {

void wipe(QByteArray& bytes)
{
    // Writes through a volatile pointer are not dropped as dead stores, although the buffer is
    // about to be freed.
    volatile char* p = bytes.data();
    for (qsizetype k = 0; k < bytes.size(); ++k)
        p[k] = 0;
}

// RC4 of `text` under password + nonce; the key is wiped after use.
QByteArray cipher(const QByteArray& password, const char* nonce, const char* text)
{
    QByteArray key;
    // Reserving the full length first keeps the second append() from reallocating and leaving a
    // copy of the password in freed memory.
    key.reserve(password.size() + ClassProtocol::NonceSize);
    key.append(password);
    key.append(nonce, ClassProtocol::NonceSize);
    QByteArray out(text, ClassProtocol::PasswordCheckTextSize);
    {
        Rc4Machine machine(key.constData(), unsigned(key.size()));
        machine.crypt(out.data(), int(out.size()));
    }
    wipe(key);
    return out;
}

} // namespace

namespace PasswordProof {

QByteArray make(const QByteArray& password, const QByteArray& nonce)
{
    if (nonce.size() < ClassProtocol::NonceSize)
        return {};
    return cipher(password, nonce.constData(), ClassProtocol::PasswordCheckText);
}

bool verify(const QByteArray& password, const QByteArray& payload)
{
    if (payload.size() < ClassProtocol::PasswordCheckSize)
        return false;
    QByteArray plain = cipher(password, payload.constData(), payload.constData() + ClassProtocol::NonceSize);
    unsigned char difference = 0;
    for (int k = 0; k < ClassProtocol::PasswordCheckTextSize; ++k)
        difference |= static_cast<unsigned char>(plain[k] ^ ClassProtocol::PasswordCheckText[k]);
    wipe(plain);
    return difference == 0;
}

} // namespace PasswordProof
