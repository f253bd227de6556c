#include "AboutDialog.h"

#include "ShellResources.h"
#include "SuiteVersion.h"
#include "UpdaterLaunch.h"

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    ensureShellResources();
    setupUi(this);

    titleBar->hide();
    btnClose->hide();
    // The border image reaches 10 pixels above the dialog, under where the
    // hidden title bar was, so only its lower part frames the content.
    fakeBackground->setGeometry(0, -10, width(), height() + 10);

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);

    productVersion->setText(tr("Version %1").arg(QStringLiteral(SUITE_VERSION_STRING)));

    connect(btnCheck, &QPushButton::clicked, this, &AboutDialog::openCheckForUpdate);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

AboutDialog::~AboutDialog()
{
    disconnect(this, nullptr, this, nullptr);
}

void AboutDialog::openCheckForUpdate()
{
    UpdaterLaunch::launchFreshet(UpdaterLaunch::Mode::Interactive);
}
