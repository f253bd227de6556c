#pragma once
// The web stand-in on 127.0.0.1 playing Dropbox and Google Drive for the
// cloud tests, with the browser authorisation of both made as the upload
// accounts make it (the test's "browser" follows the addresses), and the
// package operations installed with a transfer the test can reach.

#include "../../platform/social/JobRecorders.h"
#include "ClassPackageOperations.h"
#include "KiruVisionClassDBManager.h"
#include "NetworkDataDeliver.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "SocialUrlOpener.h"
#include "StorageTestSupport.h"
#include "WebServiceStandIn.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

class CloudStandIn : public QObject
{
public:
    // Starts the stand-in, links both services; false (with a failed check)
    // when something did not come up.
    bool start()
    {
        if (!standIn.listen())
            return false;
        for (const char* name : {"dropboxOAuth", "googledrive"}) {
            SocialNetwork* n = network(name);
            n->setParameter("baseUrl", standIn.baseUrl());
            for (const char* key : {"appID", "consumer_key", "clientID"})
                n->setParameter(key, "test-app-key");
        }
        SocialUrlOpener::setOpener([this](const QUrl& url) { return browse(url); });
        StorageTest::service();
        auto operations =
            std::make_unique<ClassPackageOperations>(KiruVisionClassDBManager::classDBManager()->worker());
        deliver = new NetworkDataDeliver;
        operations->setTransfer(std::unique_ptr<PackageTransfer>(deliver));
        installClassPackageOperations(std::move(operations));
        return link();
    }
    ~CloudStandIn() override { SocialUrlOpener::setOpener({}); }

    static SocialNetwork* network(const char* name)
    {
        return SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(QString::fromLatin1(name));
    }

    WebServiceStandIn standIn;
    NetworkDataDeliver* deliver = nullptr;

private:
    bool browse(const QUrl& url)
    {
        QNetworkReply* reply = m_browser.get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return true;
    }
    static bool waitAnswer(const AnswerLog& log)
    {
        return QTest::qWaitFor([&] { return log.answers() > 0; }, 10000) && log.completions == 1;
    }
    bool link()
    {
        AccessRecorder drive;
        if (network("googledrive")->validateAccount({"", "googledrive-account", ""}, nullptr, &drive) != 0
            || !waitAnswer(drive.log))
            return false;
        AccessRecorder request;
        if (network("dropboxOAuth")->requestToken({"", "fake-account", ""}, nullptr, &request) != 0
            || !waitAnswer(request.log))
            return false;
        const int exchanges = standIn.requests("/oauth/token");
        browse(QUrl(request.log.result.value("redirect").toString()));
        if (!QTest::qWaitFor([&] { return standIn.requests("/oauth/token") > exchanges; }, 10000))
            return false;
        QTest::qWait(100);
        AccessRecorder dropbox;
        return network("dropboxOAuth")->validateAccount({"", "fake-account", ""}, nullptr, &dropbox) == 0
            && waitAnswer(dropbox.log);
    }

    QNetworkAccessManager m_browser;
};
