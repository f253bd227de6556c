/*
 * Checks Ed25519 signatures and computes SHA-256 digests through OpenSSL's EVP interface. A signed
 * file goes from verifyFile() through readCapped(), which bounds what enters memory, to verify(),
 * which decodes the signature text and runs the check. Sha256 hashes piece by piece, and
 * fileSha256() feeds it from disk. Failures come back as false or an empty array; in Sha256 a null
 * m_context marks an object that can produce no digest any more.
 */
#include "UpdateTrust.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace UpdateTrust {

QByteArray publicKeyFromText(const QString& base64)
{
    // Strict decoding makes a stray character an error instead of skipping it, so a damaged key
    // text gives an empty array and not some other key.
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != PublicKeyBytes)
        return {};
    return decoded.decoded;
}

bool verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signatureText)
{
    // The length of the text is tested before decoding. 64 signature bytes make 88 base64
    // characters, so the limit leaves room for blanks around them.
    if (publicKey.size() != PublicKeyBytes || signatureText.size() > MaxSignatureFileBytes)
        return false;
    const auto signature = QByteArray::fromBase64Encoding(signatureText.trimmed(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    if (!signature || signature.decoded.size() != SignatureBytes)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    size_t(publicKey.size())),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest type stays null because Ed25519 does its own hashing; OpenSSL fails the call when
    // one is named.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 signs the whole message in one call (no streaming).
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.decoded.constData()),
                            size_t(signature.decoded.size()),
                            reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()))
        == 1;
}

namespace {
bool readCapped(const QString& path, qint64 maxBytes, QByteArray& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than allowed is requested so that an oversized file shows: with a limit of
    // 1024, a result of 1025 bytes is refused and exactly 1024 passes.
    out = file.read(maxBytes + 1);
    return out.size() <= maxBytes && file.error() == QFileDevice::NoError;
}
}

bool verifyFile(const QByteArray& publicKey, const QString& file, qint64 maxBytes, QByteArray* contents)
{
    QByteArray message;
    QByteArray signature;
    if (!readCapped(file, maxBytes, message)
        || !readCapped(file + QStringLiteral(".sig"), MaxSignatureFileBytes, signature))
        return false;
    if (!verify(publicKey, message, signature))
        return false;
    // The caller gets the very bytes that were verified, so it need not read the file again, when
    // it might have changed. On failure `contents` is left untouched.
    if (contents)
        *contents = message;
    return true;
}

Sha256::Sha256()
    : m_context(EVP_MD_CTX_new())
{
    if (m_context && EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(m_context);
        m_context = nullptr;
    }
}

Sha256::~Sha256()
{
    // Freeing null does nothing, so this also fits an object already spent by hex() or by a failed
    // step.
    EVP_MD_CTX_free(m_context);
}

void Sha256::add(const char* data, qint64 length)
{
    if (m_context && length > 0 && EVP_DigestUpdate(m_context, data, size_t(length)) != 1) {
        EVP_MD_CTX_free(m_context);
        m_context = nullptr;
    }
}

QByteArray Sha256::hex()
{
    if (!m_context)
        return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Finalising ends the context, so it is released whatever the outcome. A second hex() returns
    // an empty array and a later add() does nothing.
    const bool ok = EVP_DigestFinal_ex(m_context, digest, &length) == 1;
    EVP_MD_CTX_free(m_context);
    m_context = nullptr;
    if (!ok)
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

QByteArray fileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Sha256 hash;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(buffer.data(), buffer.size());
        // A read error drops the partial digest, which would otherwise pass for the hash of the
        // whole file. An empty file is no error: it gives the digest of zero bytes.
        if (count < 0)
            return {};
        if (count == 0)
            break;
        hash.add(buffer.constData(), count);
    }
    return hash.hex();
}

bool isSha256Hex(const QByteArray& text)
{
    if (text.size() != 64)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

}
