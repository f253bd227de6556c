// kiru-webservice-standin: the web sites' stand-in as a program, for the
// journeys and for trying the upload windows by hand. Prints its base
// address, and writes its test certificate authority where --ca-out says;
// see docs/online-services-protocol.md for the online services file to use
// it with.
#include "TerminationSignals.h"
#include "WebServiceStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // SIGTERM ends the loop, so the stand-in's stored files (gigabytes after
    // a benchmark) are removed with it.
    installQuitOnTerminationSignals();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the upload web sites"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any)."), QStringLiteral("port"),
                      QStringLiteral("0")});
    parser.addOption({QStringLiteral("app-key"), QStringLiteral("Client id to accept."), QStringLiteral("key"),
                      QStringLiteral("test-app-key")});
    parser.addOption({QStringLiteral("client-secret"), QStringLiteral("Client secret the Google token endpoint asks for."),
                      QStringLiteral("secret")});
    parser.addOption({QStringLiteral("ca-out"), QStringLiteral("Where to write the test certificate authority (PEM)."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("token"), QStringLiteral("An access token to accept besides the ones it gives."),
                      QStringLiteral("token")});
    parser.process(app);

    WebServiceStandIn standIn;
    standIn.setAppKey(parser.value(QStringLiteral("app-key")));
    standIn.setClientSecret(parser.value(QStringLiteral("client-secret")));
    if (parser.isSet(QStringLiteral("token")))
        standIn.acceptToken(parser.value(QStringLiteral("token")));
    if (!standIn.listen(quint16(parser.value(QStringLiteral("port")).toUInt()))) {
        QTextStream(stderr) << "Cannot listen\n";
        return 1;
    }
    if (parser.isSet(QStringLiteral("ca-out"))) {
        QFile in(standIn.caFile());
        QFile out(parser.value(QStringLiteral("ca-out")));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0) {
            QTextStream(stderr) << "Cannot write the certificate authority\n";
            return 1;
        }
    }
    QTextStream(stdout) << standIn.baseUrl() << Qt::endl;
    return app.exec();
}
