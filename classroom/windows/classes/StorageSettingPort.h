#pragma once
// The storage dialog (backup, restore and class import) as the class list
// window sees it. Class storage provides the real dialog, derived from this
// port, and installs a maker for it before the first class list window is
// built; without one (tests of the class windows alone) the window gets an
// empty dialog.

#include <QDialog>

#include <functional>

class StorageSettingPort : public QDialog
{
    Q_OBJECT
public:
    explicit StorageSettingPort(QWidget* parent);
    ~StorageSettingPort() override;

    // Clears the storage chosen (Local, Dropbox or Google Drive) so that no
    // choice is selected and Next is disabled; called before every showing.
    virtual void radioBtnRelease() {}
    // Re-translates the dialog.
    virtual void updateString() {}

signals:
    // A restore or an import changed the class database.
    void classManagementRefresh();
};

namespace StorageSettingPorts {
using Maker = std::function<StorageSettingPort*()>;
// A new storage dialog without parent (an empty one unless a maker is
// installed).
StorageSettingPort* make();
// Installs the maker of the real dialog; null restores the stand-in.
void setMaker(Maker maker);
}
