#pragma once
// The thread that lists the file manager's current folder once per start.

#include <QThread>

class MEFileManagerPrivate;

class MEFolderBrowsingThread : public QThread
{
    Q_OBJECT
public:
    MEFolderBrowsingThread(MEFileManagerPrivate* manager, QObject* parent = nullptr);

    // The folder the next run lists; set before start().
    void setFolder(const QString& folder) { m_folder = folder; }

protected:
    void run() override;

private:
    MEFileManagerPrivate* m_manager;
    QString m_folder;
};
