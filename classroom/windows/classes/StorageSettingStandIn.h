#pragma once
// The storage dialog until class storage provides the real one: a modal
// "Storage Setting" dialog that says backup, restore and import are not
// available in this version.

#include "StorageSettingPort.h"

class QLabel;
class QPushButton;

class StorageSettingStandIn : public StorageSettingPort
{
    Q_OBJECT
public:
    explicit StorageSettingStandIn(QWidget* parent);
    ~StorageSettingStandIn() override;
    void updateString() override;

private:
    QLabel* m_text;
    QPushButton* m_close;
};
