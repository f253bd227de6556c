#pragma once
// An account of an online service: FTP server address (empty for the web
// sites), user or account name, password (empty for sites authorised in the
// browser).

#include <QMetaType>
#include <QString>

struct SocialNetworkAccount
{
    SocialNetworkAccount() = default;
    SocialNetworkAccount(QString server_, QString userName_, QString password_)
        : server(std::move(server_)), userName(std::move(userName_)), password(std::move(password_))
    {
    }

    QString server;
    QString userName;
    QString password;

    bool operator==(const SocialNetworkAccount&) const = default;
};

Q_DECLARE_METATYPE(SocialNetworkAccount)
