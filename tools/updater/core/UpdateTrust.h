#pragma once
// What makes a downloaded file trusted: an Ed25519 signature by the release
// key over the description files and the suite manifest, and the SHA-256 of
// every offered file, which those signed files carry (docs/updates.md).

#include <QByteArray>
#include <QString>

typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace UpdateTrust {

// Length of a raw Ed25519 public key and signature.
inline constexpr int PublicKeyBytes = 32;
inline constexpr int SignatureBytes = 64;
// Largest signature file read (base64 text of one signature).
inline constexpr int MaxSignatureFileBytes = 1024;

// The raw public key from its base64 text; empty unless it is exactly one
// key.
QByteArray publicKeyFromText(const QString& base64);

// True only when `signatureText` (a ".sig" file: the base64 signature,
// blanks and line ends around it allowed) is the signature of `message` by
// `publicKey`.
bool verify(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signatureText);

// Reads `file` (at most `maxBytes`) and `file` + ".sig" and verifies them.
// `contents` (optional) receives the verified bytes.
bool verifyFile(const QByteArray& publicKey, const QString& file, qint64 maxBytes, QByteArray* contents = nullptr);

// SHA-256 fed piece by piece.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void add(const char* data, qint64 length);
    // The digest as 64 lower-case hexadecimal digits; the object is spent.
    QByteArray hex();

private:
    EVP_MD_CTX* m_context = nullptr;
};

// The SHA-256 of a file (hexadecimal); empty when it cannot be read.
QByteArray fileSha256(const QString& path);

// True for 64 hexadecimal digits (either case).
bool isSha256Hex(const QByteArray& text);

}
