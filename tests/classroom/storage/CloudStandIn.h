#pragma once
// The web stand-in on 127.0.0.1 playing Dropbox and Google Drive for the
// cloud tests, both signed in as a teacher signs in (the test's "browser"
// follows the consent addresses), and the package operations installed with
// a transfer the test can reach.

#include "ClassPackageOperations.h"
#include "KiruVisionClassDBManager.h"
#include "NetworkDataDeliver.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "StorageTestSupport.h"
#include "WebServiceStandIn.h"
#include "WebStandInSupport.h"

#include <QTest>

class CloudStandIn : public QObject
{
public:
    // Starts the stand-in and signs both services in; false when something
    // did not come up.
    bool start()
    {
        if (!standIn.listen())
            return false;
        WebStandIn::pointSitesAt(standIn);
        browser.install();
        StorageTest::service();
        auto operations =
            std::make_unique<ClassPackageOperations>(KiruVisionClassDBManager::classDBManager()->worker());
        deliver = new NetworkDataDeliver;
        operations->setTransfer(std::unique_ptr<PackageTransfer>(deliver));
        installClassPackageOperations(std::move(operations));
        return WebStandIn::signIn("googledrive", browser, standIn) && WebStandIn::signIn("dropboxOAuth", browser, standIn);
    }

    static SocialNetwork* network(const char* name) { return WebStandIn::network(name); }

    WebServiceStandIn standIn;
    WebStandIn::Browser browser{standIn};
    NetworkDataDeliver* deliver = nullptr;
};
