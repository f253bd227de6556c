#include "StorageSetting.h"

#include "ClassWindowSupport.h"
#include "StorageResources.h"
#include "LocalStorageSetting.h"

#include <QButtonGroup>

namespace {
enum Choice { Dropbox = 0, GoogleDrive = 1, Local = 2 };
}

StorageSetting::StorageSetting(QWidget* parent)
    : StorageSettingPort(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ensureStorageResources();
    setupUi(this);
    setModal(true);
    setWindowTitle(labelTitle->text());
    m_local = new LocalStorageSetting(nullptr);
    m_group = new QButtonGroup(this);
    m_group->addButton(radioDropbox, Dropbox);
    m_group->addButton(radioGoogle, GoogleDrive);
    m_group->addButton(radioLocal, Local);
    m_group->setExclusive(true);
    btnNext->setEnabled(false);

    // The cloud pages come with the cloud transfer.
    for (QWidget* widget : {static_cast<QWidget*>(labelCloud), static_cast<QWidget*>(radioDropbox),
                            static_cast<QWidget*>(imageDropbox), static_cast<QWidget*>(textDropbox),
                            static_cast<QWidget*>(radioGoogle), static_cast<QWidget*>(imageGoogle),
                            static_cast<QWidget*>(textGoogle)})
        widget->hide();

    connect(btnClose, &QToolButton::clicked, this, &QDialog::close);
    connect(btnNext, &QPushButton::clicked, this, &StorageSetting::nextClick);
    connect(m_local, &LocalStorageSetting::back, this, &StorageSetting::showDialog);
    connect(m_local, &LocalStorageSetting::classManagementRefresh, this, &StorageSettingPort::classManagementRefresh);
    connect(m_group, &QButtonGroup::idClicked, this, &StorageSetting::btnNextEnable);
}

StorageSetting::~StorageSetting()
{
    delete m_local;
}

void StorageSetting::radioBtnRelease()
{
    if (QAbstractButton* checked = m_group->checkedButton()) {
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
    m_local->updateString();
}

void StorageSetting::nextClick()
{
    if (m_group->checkedId() == Local) {
        close();
        m_local->show();
        m_local->raise();
    }
}

void StorageSetting::showDialog()
{
    m_local->close();
    show();
    raise();
}

void StorageSetting::btnNextEnable()
{
    if (!btnNext->isEnabled())
        btnNext->setEnabled(true);
}
