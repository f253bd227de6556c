// kiru-webservice-standin: the web sites' stand-in as a program, for trying
// the upload windows by hand. Prints its base address; see
// docs/online-services-protocol.md for the online services file to use it.
#include "WebServiceStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the upload web sites"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any)."), QStringLiteral("port"),
                      QStringLiteral("0")});
    parser.addOption({QStringLiteral("app-key"), QStringLiteral("Application key to accept."), QStringLiteral("key"),
                      QStringLiteral("test-app-key")});
    parser.addOption({QStringLiteral("user"), QStringLiteral("user:password of a password site account."),
                      QStringLiteral("user:password")});
    parser.process(app);

    WebServiceStandIn standIn;
    standIn.setAppKey(parser.value(QStringLiteral("app-key")));
    for (const QString& pair : parser.values(QStringLiteral("user"))) {
        const int colon = pair.indexOf(QLatin1Char(':'));
        if (colon > 0)
            standIn.addUser(pair.left(colon), pair.mid(colon + 1));
    }
    if (!standIn.listen(quint16(parser.value(QStringLiteral("port")).toUInt()))) {
        QTextStream(stderr) << "Cannot listen\n";
        return 1;
    }
    QTextStream(stdout) << standIn.baseUrl() << Qt::endl;
    return app.exec();
}
