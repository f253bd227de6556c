/*
 * Lets the user choose between Dropbox, Google Drive and local storage and opens the matching
 * page. The local page opens at once; for a cloud service the upload module first verifies the
 * account, and validateComplete opens the page when the result is good. Meanwhile m_validating
 * holds the service being checked, and -1 once the check has ended, which keeps stray results from
 * acting. Both pages return here through their back signal, and their refresh signal is passed on.
 */
#include "StorageSetting.h"

#include "ClassWindowSupport.h"
#include "CloudStorageSetting.h"
#include "LocalStorageSetting.h"
#include "PackageProgressView.h"
#include "Prompt.h"
#include "StorageResources.h"

#include <QButtonGroup>
#include <QMouseEvent>

// Corvik2 links the upload module; a program or test without it offers no
// cloud storage instead of a link error.
extern UploadIntf* acquireUploadImpl() __attribute__((weak));

namespace {
// These are the ids in the button group, so nextClick can switch on checkedId(), which is -1 when
// nothing is checked. They are separate from the service values of UploadIntf and
// CloudStorageSetting, and the code maps between them by name.
enum Choice { Dropbox = 0, GoogleDrive = 1, Local = 2 };
}

StorageSetting::StorageSetting(QWidget* parent, UploadIntf* upload)
    : StorageSettingPort(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ensureStorageResources();
    setupUi(this);
    setModal(true);
    setWindowTitle(labelTitle->text());
    // Both pages are created without a parent, so the destructor has to delete them.
    m_local = new LocalStorageSetting(nullptr);
    m_cloud = new CloudStorageSetting(nullptr);
    m_busy = new PackageProgressView(this);
    m_group = new QButtonGroup(this);
    m_group->addButton(radioDropbox, Dropbox);
    m_group->addButton(radioGoogle, GoogleDrive);
    m_group->addButton(radioLocal, Local);
    m_group->setExclusive(true);
    // Stays off until the group reports a click, so Next normally finds a choice made.
    btnNext->setEnabled(false);
    // The radio buttons carry no text of their own: their rows name them.
    radioDropbox->setAccessibleName(textDropbox->text());
    radioGoogle->setAccessibleName(textGoogle->text());
    radioLocal->setAccessibleName(textLocal->text());
    // The picture and the text of a row act for its radio button: the map leads eventFilter from
    // the label to the button.
    const std::pair<QLabel*, QAbstractButton*> labels[] = {
        {imageDropbox, radioDropbox}, {textDropbox, radioDropbox}, {imageGoogle, radioGoogle},
        {textGoogle, radioGoogle},    {imageLocal, radioLocal},    {textLocal, radioLocal},
    };
    for (const auto& [label, button] : labels) {
        m_choiceLabels.insert(label, button);
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
    }

    // A weak function that is not linked has a null address, so it is tested before the call. Only
    // an object acquired here is owned and released in the destructor; one passed in by the caller
    // is not.
    if (!upload && acquireUploadImpl) {
        upload = acquireUploadImpl();
        m_ownsUpload = upload != nullptr;
    }
    m_upload = upload;
    if (m_upload) {
        // The call fills all of these, but only the account names are kept, for validate to use
        // later.
        QString password, folder, server;
        m_upload->getCurrentAccount(UploadIntf::Dropbox, m_dropboxAccount, password, folder, server);
        m_upload->getCurrentAccount(UploadIntf::GoogleDrive, m_googleAccount, password, folder, server);
        connect(m_upload, &UploadIntf::verifyCompleted, this, &StorageSetting::validateComplete);
    } else {
        // With no upload module just the local row remains. The casts give the braced list a
        // single element type.
        for (QWidget* widget : {static_cast<QWidget*>(labelCloud), static_cast<QWidget*>(radioDropbox),
                                static_cast<QWidget*>(imageDropbox), static_cast<QWidget*>(textDropbox),
                                static_cast<QWidget*>(radioGoogle), static_cast<QWidget*>(imageGoogle),
                                static_cast<QWidget*>(textGoogle)})
            widget->hide();
    }

    connect(btnClose, &QToolButton::clicked, this, &QDialog::close);
    connect(btnNext, &QPushButton::clicked, this, &StorageSetting::nextClick);
    connect(m_local, &LocalStorageSetting::back, this, &StorageSetting::showDialog);
    connect(m_cloud, &CloudStorageSetting::back, this, &StorageSetting::showDialog);
    connect(m_local, &LocalStorageSetting::classManagementRefresh, this, &StorageSettingPort::classManagementRefresh);
    connect(m_cloud, &CloudStorageSetting::classManagementRefresh, this, &StorageSettingPort::classManagementRefresh);
    // idClicked follows clicks, including click() from eventFilter, but not setChecked, so
    // clearing the choice in radioBtnRelease does not switch Next on again.
    connect(m_group, &QButtonGroup::idClicked, this, &StorageSetting::btnNextEnable);
    // Closing gives up a check under way: its late result opens nothing.
    connect(this, &QDialog::finished, this, &StorageSetting::endValidation);
}

StorageSetting::~StorageSetting()
{
    delete m_local;
    delete m_cloud;
    if (m_upload) {
        // Disconnected before the release, so a late result cannot reach a dialog that is being
        // destroyed.
        m_upload->disconnect(this);
        if (m_ownsUpload)
            m_upload->release();
    }
}

bool StorageSetting::eventFilter(QObject* watched, QEvent* event)
{
    // A press dragged off the label and released outside its rectangle chooses nothing, as with a
    // real button. Objects missing from the map give a null button and fall through to the base
    // class.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QAbstractButton* button = m_choiceLabels.value(watched);
        auto* label = qobject_cast<QWidget*>(watched);
        if (button && label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())
            && button->isEnabled()) {
            // click() checks it and reaches the group's idClicked, as a press on the button does.
            button->click();
            return true;
        }
    }
    return StorageSettingPort::eventFilter(watched, event);
}

void StorageSetting::radioBtnRelease()
{
    if (QAbstractButton* checked = m_group->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for that one step.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
    btnNext->setEnabled(false);
}

void StorageSetting::updateString()
{
    retranslateUi(this);
    setWindowTitle(labelTitle->text());
    radioDropbox->setAccessibleName(textDropbox->text());
    radioGoogle->setAccessibleName(textGoogle->text());
    radioLocal->setAccessibleName(textLocal->text());
    m_local->updateString();
    m_cloud->updateString();
}

void StorageSetting::nextClick()
{
    // While a check runs, a second Next must not start another.
    if (isValidating())
        return;
    switch (m_group->checkedId()) {
    case Dropbox:
        validate(UploadIntf::Dropbox, m_dropboxAccount);
        break;
    case GoogleDrive:
        validate(UploadIntf::GoogleDrive, m_googleAccount);
        break;
    case Local:
        close();
        m_local->show();
        m_local->raise();
        break;
    default:
        break;
    }
}

void StorageSetting::validate(UploadIntf::SOCIALSITE site, const QString& account)
{
    if (!m_upload)
        return;
    // Set before verifyAccount, since the result may arrive during that call. validateComplete has
    // then already reset it, and the comparison below keeps the same check from being reported
    // twice.
    m_validating = site;
    m_busy->start(tr("Validate..."));
    // A negative answer: no check runs and no result will come.
    if (m_upload->verifyAccount(site, account, QString(), QString()) < 0 && m_validating == site) {
        endValidation();
        Prompt::Message message;
        message.text = tr("Validation failed.");
        Prompt::instance()->showMessage(nullptr, message);
    }
}

void StorageSetting::endValidation()
{
    // Also runs when the dialog closes with no check under way; setting -1 again and hiding a
    // hidden indicator change nothing.
    m_validating = -1;
    m_busy->stop();
}

void StorageSetting::validateComplete(UploadIntf::SOCIALSITE site, bool ok, int)
{
    // Only the result of the check this dialog asked for.
    if (m_validating != site)
        return;
    // Comes before the outcome is handled, so the indicator is gone before a page, the browser or
    // a message appears.
    endValidation();
    if (ok) {
        close();
        m_cloud->setStorageType(site == UploadIntf::Dropbox ? CloudStorageSetting::Dropbox
                                                            : CloudStorageSetting::GoogleDrive);
        m_cloud->show();
        m_cloud->raise();
        return;
    }
    if (site == UploadIntf::Dropbox) {
        // The teacher authorises the program in the browser, then presses
        // Next again.
        m_upload->openWebBrowserToGetHttpToken(UploadIntf::Dropbox);
        // The dialog stays open with its choice kept, so Next can repeat the check.
        return;
    }
    Prompt::Message message;
    message.text = tr("Validation failed.");
    Prompt::instance()->showMessage(nullptr, message);
}

void StorageSetting::showDialog()
{
    // Either page may have sent the signal, so both are closed; for the hidden one this has no
    // visible effect. The radio choice stays as it was.
    m_local->close();
    m_cloud->close();
    show();
    raise();
}

void StorageSetting::btnNextEnable()
{
    if (!btnNext->isEnabled())
        btnNext->setEnabled(true);
}
