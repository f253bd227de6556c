#pragma once
// The storage dialog: the teacher chooses where class information is kept
// (Dropbox, Google Drive or the local disk); Next opens the matching page.
// It relays the pages' request to reload the class list.

#include "StorageSettingPort.h"
#include "ui_StorageSetting.h"

class LocalStorageSetting;
class QButtonGroup;

class StorageSetting : public StorageSettingPort, public Ui::StorageSetting
{
    Q_OBJECT
public:
    explicit StorageSetting(QWidget* parent);
    ~StorageSetting() override;

    void radioBtnRelease() override;
    void updateString() override;

    LocalStorageSetting* localPage() const { return m_local; }
    QButtonGroup* choices() const { return m_group; }

public slots:
    void nextClick();
    void showDialog();
    void btnNextEnable();

private:
    QButtonGroup* m_group;
    LocalStorageSetting* m_local;
};
