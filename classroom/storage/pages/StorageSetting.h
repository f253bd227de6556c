#pragma once
// The storage dialog: the teacher chooses where class information is kept
// (Dropbox, Google Drive or the local disk); Next opens the matching page,
// a cloud page only after the upload module has checked the account (a
// Dropbox account that fails the check is sent to the browser authorisation).
// It relays the pages' request to reload the class list.

#include "StorageSettingPort.h"
#include "UploadIntf.h"
#include "ui_StorageSetting.h"

#include <QHash>
#include <QPointer>

class CloudStorageSetting;
class LocalStorageSetting;
class PackageProgressView;
class QAbstractButton;
class QButtonGroup;

class StorageSetting : public StorageSettingPort, public Ui::StorageSetting
{
    Q_OBJECT
public:
    // `upload`: the upload module (not owned; released here when taken here).
    // None given: the program's upload module, when it has one; without
    // one the cloud choices are not offered.
    explicit StorageSetting(QWidget* parent, UploadIntf* upload = nullptr);
    ~StorageSetting() override;

    void radioBtnRelease() override;
    void updateString() override;

    LocalStorageSetting* localPage() const { return m_local; }
    CloudStorageSetting* cloudPage() const { return m_cloud; }
    QButtonGroup* choices() const { return m_group; }
    PackageProgressView* busyDialog() const { return m_busy; }
    bool isValidating() const { return m_validating != -1; }

public slots:
    void nextClick();
    void showDialog();
    void btnNextEnable();
    void validateComplete(UploadIntf::SOCIALSITE site, bool ok, int code);

protected:
    // A press on a choice's icon or name chooses it, as one on its button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void validate(UploadIntf::SOCIALSITE site, const QString& account);
    void endValidation();

    QButtonGroup* m_group;
    // The icon and name label of each choice, with its radio button.
    QHash<QObject*, QAbstractButton*> m_choiceLabels;
    LocalStorageSetting* m_local;
    CloudStorageSetting* m_cloud;
    PackageProgressView* m_busy;
    QPointer<UploadIntf> m_upload;
    bool m_ownsUpload = false;
    QString m_dropboxAccount;
    QString m_googleAccount;
    int m_validating = -1; // the site whose check runs, -1 none
};
