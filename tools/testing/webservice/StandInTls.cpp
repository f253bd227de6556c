/*
 * Builds a small certificate chain with OpenSSL in memory and hands it to Qt as PEM text. make
 * creates one P-256 key for the authority and one for the server, and newCertificate signs both
 * certificates with the authority's key. The pemOf overloads then write them out for
 * QSslCertificate and QSslKey to parse. The authority's private key is freed when make returns, so
 * nothing more can be signed with it.
 */
#include "StandInTls.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;
constexpr long ValidSeconds = 2L * 24 * 3600;

Key newKey()
{
    return Key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
}

bool addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    // X509_add_ext stores a copy, so ext is still ours to free whether or not it was added.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A null issuer means self-signed: the subject name doubles as the issuer name, and issuerKey must
// then be the private half of key. Any failed extension or signature yields a null Cert.
Cert newCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial, bool ca)
{
    Cert cert(X509_new(), &X509_free);
    // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starting an hour back tolerates a client clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), ValidSeconds);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : cert.get();
    const bool ok = ca ? addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE")
                             && addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign")
                       : addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE")
                             && addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1")
                             && addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) == 0)
        return Cert(nullptr, &X509_free);
    return cert;
}

QByteArray pemOf(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own buffer, so the bytes must be copied before BIO_free.
    QByteArray out(data, int(size));
    BIO_free(bio);
    return out;
}

QByteArray pemOf(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray out(data, int(size));
    BIO_free(bio);
    return out;
}
}

bool StandInTls::make(StandInTls* out)
{
    Key caKey = newKey();
    Key serverKey = newKey();
    if (!caKey || !serverKey)
        return false;
    Cert ca = newCertificate(caKey.get(), "Kiru web stand-in test authority", nullptr, caKey.get(), 1, true);
    if (!ca)
        return false;
    Cert server = newCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2, false);
    if (!server)
        return false;
    out->authority = QSslCertificate(pemOf(ca.get()), QSsl::Pem);
    out->certificate = QSslCertificate(pemOf(server.get()), QSsl::Pem);
    out->key = QSslKey(pemOf(serverKey.get()), QSsl::Ec, QSsl::Pem);
    return !out->authority.isNull() && !out->certificate.isNull() && !out->key.isNull();
}
