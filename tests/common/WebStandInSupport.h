#pragma once
// The web stand-in as the tests reach it: the web sites pointed at it (its
// test authority trusted), a "browser" that follows a consent address to the
// program's loopback listener, and sign-ins made the way a teacher makes
// them. Tests that use it link platform_social and webservice_standin.

#include "SNAccessJob.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "SocialUrlOpener.h"
#include "WebServiceStandIn.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>

namespace WebStandIn {

inline const char* const WebServices[] = {"youtube", "facebook", "dropboxOAuth", "picasa", "googledrive"};

inline SocialNetwork* network(const char* service)
{
    auto* manager = SocialNetworkManager::getSocialNetworkManager();
    SocialNetwork* n = manager->getSocialNetwork(QString::fromLatin1(service));
    manager->release();
    return n;
}

// Every web site at the stand-in with its client id.
inline void pointSitesAt(const WebServiceStandIn& standIn, int stallSeconds = 5)
{
    for (const char* service : WebServices) {
        SocialNetwork* n = network(service);
        n->setParameter("baseUrl", standIn.baseUrl());
        n->setParameter("caFile", standIn.caFile());
        for (const char* key : {"devkey", "appID", "consumer_key", "clientID"})
            n->setParameter(key, "test-app-key");
        n->setParameter("timeoutSeconds", QString::number(stallSeconds));
        n->setParameter("retryBaseMs", "50");
    }
}

// Plays the teacher's browser: follows the consent address (the stand-in
// agrees at once) to the loopback redirect.
class Browser : public QObject
{
public:
    explicit Browser(const WebServiceStandIn& standIn)
    {
        m_tls = QSslConfiguration::defaultConfiguration();
        m_tls.addCaCertificates(QSslCertificate::fromPath(standIn.caFile()));
    }
    ~Browser() override { SocialUrlOpener::setOpener({}); }
    // Makes this the desktop's browser for the layer.
    void install()
    {
        SocialUrlOpener::setOpener([this](const QUrl& url) { return open(url); });
    }
    bool open(const QUrl& url)
    {
        ++opened;
        follow(url);
        return true;
    }
    int opened = 0;
    QStringList pages;

private:
    void follow(const QUrl& url)
    {
        QNetworkRequest request(url);
        request.setSslConfiguration(m_tls);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = m_network.get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            const QUrl next = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (next.isValid())
                follow(reply->url().resolved(next));
            else
                pages.append(QString::fromUtf8(reply->readAll()));
        });
    }
    QNetworkAccessManager m_network;
    QSslConfiguration m_tls;
};

class SignInListener : public SNAccessJobListener
{
public:
    void failed(SNAccessJob*, int c) override
    {
        code = c;
        answered = true;
    }
    void completed(SNAccessJob*, QMap<QString, QVariant> r) override
    {
        result = r;
        answered = true;
    }
    bool answered = false;
    int code = 0;
    QMap<QString, QVariant> result;
};

// Signs `service` in through `browser` (installed): Dropbox through its
// token request, the others through a validation. True when it worked.
inline bool signIn(const char* service, Browser& browser, const WebServiceStandIn& standIn)
{
    SocialNetwork* n = network(service);
    const SocialNetworkAccount placeholder{"", "account", ""};
    if (QByteArray(service) == "dropboxOAuth") {
        SignInListener request;
        if (n->requestToken(placeholder, nullptr, &request) != 0
            || !QTest::qWaitFor([&] { return request.answered; }, 10000) || request.code != 0)
            return false;
        const int exchanges = standIn.verifiedExchanges();
        browser.open(QUrl(request.result.value("redirect").toString()));
        if (!QTest::qWaitFor([&] { return standIn.verifiedExchanges() > exchanges; }, 10000))
            return false;
        QTest::qWait(300); // the token answer on its way back
    }
    SignInListener validation;
    return n->validateAccount(placeholder, nullptr, &validation) == 0
        && QTest::qWaitFor([&] { return validation.answered; }, 10000) && validation.code == 0;
}

}
