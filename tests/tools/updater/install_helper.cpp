// Runs one suite install, for the test that kills it at random points:
// updater_install_helper <root> <archive> <offered> <installed> <key base64>
#include "SuiteInstall.h"
#include "UpdateTrust.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 6)
        return 2;
    SuiteInstall install(a.at(1));
    // The test counts its random delay from here.
    std::fputs("go\n", stdout);
    std::fflush(stdout);
    return install.install(a.at(2), a.at(3), a.at(4), UpdateTrust::publicKeyFromText(a.at(5))) ? 0 : 1;
}
