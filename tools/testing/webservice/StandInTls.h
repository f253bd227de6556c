#pragma once
// A test certificate authority made fresh for each stand-in, and a server
// certificate for 127.0.0.1 signed by it. The tests (and the stand-in
// program's users) trust the authority through the "caFile" setting; nothing
// else ever does.

#include <QSslCertificate>
#include <QSslKey>

struct StandInTls
{
    QSslCertificate authority;
    QSslCertificate certificate;
    QSslKey key;

    // False when OpenSSL could not make them.
    static bool make(StandInTls* out);
};
