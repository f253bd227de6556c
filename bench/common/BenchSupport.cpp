/*
 * Runs a local web service as a child process and drives the Google Drive sign-in against it with
 * a small redirect follower in place of a browser. The address startWebStandIn reads from the
 * child, and the authority file it names to it, are what signInDrive needs to reach and trust that
 * service. signInDrive leans on waitFor because its redirects advance only while the event loop
 * runs.
 */
#include "BenchSupport.h"

#include "SNAccessJob.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"
#include "SocialUrlOpener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

namespace BenchSupport {

bool waitFor(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    // Wakes the loop at the deadline when nothing else does.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Asked once more, so a condition met by the last round of events counts even when the
    // deadline has passed.
    return done();
}

QString startWebStandIn(QProcess& standIn, const QString& authority, const QStringList& arguments)
{
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/kiru-webservice-standin");
    standIn.start(tool, QStringList{QStringLiteral("--ca-out"), authority} + arguments);
    if (!standIn.waitForReadyRead(10000))
        return QString();
    const QString base = QString::fromLatin1(standIn.readLine().trimmed());
    return base.startsWith(QLatin1String("https://")) ? base : QString();
}

void stopStandIn(QProcess& standIn)
{
    // Covers a process that never started as well as one already stopped, so a second call does
    // nothing.
    if (standIn.state() == QProcess::NotRunning)
        return;
    standIn.terminate();
    if (!standIn.waitForFinished(60000)) {
        standIn.kill();
        standIn.waitForFinished(5000);
    }
}

namespace {
// Counts answers apart from the code, since code is 0 both before any answer and after
// completed().
class Answer : public SNAccessJobListener
{
public:
    void failed(SNAccessJob*, int c) override { ++answers, code = c; }
    void completed(SNAccessJob*, QMap<QString, QVariant>) override { ++answers; }
    int answers = 0;
    int code = 0;
};
}

bool signInDrive(const QString& base, const QString& authority, const QString& clientId)
{
    SocialNetwork* drive =
        SocialNetworkManager::getSocialNetworkManager()->getSocialNetwork(QStringLiteral("googledrive"));
    drive->setParameter(QStringLiteral("baseUrl"), base);
    drive->setParameter(QStringLiteral("appID"), clientId);
    drive->setParameter(QStringLiteral("clientID"), clientId);
    drive->setParameter(QStringLiteral("caFile"), authority);

    QNetworkAccessManager browser;
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.addCaCertificates(QSslCertificate::fromPath(authority));
    std::function<void(const QUrl&)> follow = [&](const QUrl& url) {
        QNetworkRequest request(url);
        request.setSslConfiguration(trust);
        // Redirects come back to follow as new requests, so each hop carries the added authority;
        // the chain ends at the first reply without a redirect target.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = browser.get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, &follow] {
            reply->deleteLater();
            const QUrl next = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (next.isValid())
                follow(reply->url().resolved(next));
        });
    };
    // Set before validateAccount, so that an address opened during the sign-in goes to follow.
    SocialUrlOpener::setOpener([&follow](const QUrl& url) {
        follow(url);
        return true;
    });
    Answer signedIn;
    drive->validateAccount({QString(), QStringLiteral("googledrive-account"), QString()}, nullptr, &signedIn);
    const bool ok = waitFor([&] { return signedIn.answers > 0; }, 20000) && signedIn.code == 0;
    // The opener refers to follow, a local of this function, so it is cleared before the return.
    SocialUrlOpener::setOpener({});
    return ok;
}

}
