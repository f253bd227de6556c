#pragma once
// The class password proof: a device enciphers the fixed check text with
// RC4 under the key (password bytes + its 32-byte nonce); the teacher
// deciphers and compares. The password itself never crosses the network.

#include <QByteArray>

namespace PasswordProof {

// The 24 proof bytes a device sends for `nonce` (32 bytes) under `password`.
QByteArray make(const QByteArray& password, const QByteArray& nonce);

// Whether the first 56 bytes of `payload` (nonce, proof) prove `password`.
// Shorter payloads never do. The comparison takes the same time whichever
// byte differs, and the key is wiped after use.
bool verify(const QByteArray& password, const QByteArray& payload);

} // namespace PasswordProof
