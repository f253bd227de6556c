/*
 * Collects the outcomes of account validations and writes each into its site's label.
 * validateComplete takes one outcome, counts it off pendingCount and turns a failure code into
 * text through getErrorString, which is static and needs no dialog. The OK button stays disabled
 * until the count is used up, so the creator has to raise pendingCount before the outcomes come
 * in.
 */
#include "ValidationAndResultDlg.h"

#include "SocialCodes.h"
#include "UploadResources.h"
#include "UploadSites.h"
#include "UploadSupport.h"

ValidationAndResultDlg::ValidationAndResultDlg(QWidget* parent) : QDialog(parent)
{
    // Registered before setupUi, so that pictures named by the form can be found while it is
    // built.
    ensureUploadResources();
    setupUi(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // Closing deletes the dialog: it has to live on the heap, and a plain pointer to it dangles
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    okButton->setEnabled(false);
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);
    UploadSupport::nameControls(this);
}

QString ValidationAndResultDlg::getErrorString(int code, const QString& site)
{
    // The codes have their top bit set and arrive as negative ints. The cast restores the form of
    // the labels: -536870896 becomes 0xE0000010.
    switch (static_cast<quint32>(code)) {
    case 0xE0000010:
    case 0xE0030002:
        return tr("<font color='red'>The user name or password is incorrect.</font>");
    case 0xE0000013:
        return tr("<font color='red'>YouTube access cannot user account with '@'!</font>");
    case 0xE0020001:
        return tr("<font color='red'>The web service is currently unreachable.</font>");
    case 0xE0020002:
        return tr("<font color='red'>Cannot connect to the web service.</font>");
    case 0xE0020003:
        return tr("<font color='red'>The Internet is currently disconnected.</font>");
    case 0xE0020004:
        return tr("<font color='red'>The network access has timed out.</font>");
    case 0xE0030000:
        return tr("<font color='red'>Network protocol error. Please contact technical support.</font>");
    case 0xE0030003:
        return tr("<font color='red'>Authorization failed.</font>");
    case 0xE0030004:
        return tr("<font color='red'>Too many attempts have been made. Please try again later.</font>");
    case 0xE0030006:
        return tr("<font color='red'>This linked account does not have enough privilege!</font>");
    case 0xE0050001:
        return tr("<font color='red'>This site is not set up on this computer.</font>");
    case 0xE0050003:
        // The grant was withdrawn or has run out: only the teacher can give
        // a new one, in the browser.
        if (site.isEmpty())
            return tr("<font color='red'>Sign in to the site again: its permission to upload was withdrawn or has "
                      "run out.</font>");
        // The text is rich text, so the title is escaped to keep its characters from being read as
        // markup.
        return tr("<font color='red'>Sign in to %1 again: its permission to upload was withdrawn or has run out."
                  "</font>")
            .arg(site.toHtmlEscaped());
    default:
        return tr("<font color='red'>An unknown error has occurred with the network.</font>");
    }
}

void ValidationAndResultDlg::validateComplete(UploadIntf::SOCIALSITE site, bool ok, int code)
{
    const UploadSites::Site* entry = UploadSites::byNumber(int(site));
    const QString text = ok ? tr("Validated Successfully")
                            : getErrorString(code, entry ? QString::fromLatin1(entry->title) : QString());
    // Counted before the row is looked up, so a site without a row still helps to release the
    // button. With two pending, the first outcome leaves 1 and the second reaches 0 and enables
    // OK.
    if (--pendingCount <= 0)
        okButton->setEnabled(true);
    QLabel* label = nullptr;
    switch (int(site)) {
    case 0: label = labYouTube; break;
    case 1: label = labFacebook; break;
    case 2: label = labDropbox; break;
    case 3: label = labPicasa; break;
    case 5: label = labftp; break;
    default: return;
    }
    label->setText(text);
    // Measured after setText, as the hint follows the new text: a label 200 wide that needs 260
    // widens the dialog by 60.
    const int grow = label->sizeHint().width() - label->width();
    if (grow > 0)
        setFixedSize(width() + grow, height()); // it only ever widens
}
