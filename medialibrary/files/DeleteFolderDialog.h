#pragma once
// The modal progress window through which the explorer removes files and
// folders. The list form moves every path, file or folder, to the user's
// Trash as a whole; the folder form deletes one folder permanently, entry by
// entry (nothing calls it yet; it belongs to the class's interface). Symbolic
// links are removed as links, never followed. The frame (timing, bar, worker
// thread, failure box) is FileOperationDialog's.

#include "FileOperationDialog.h"

namespace Ui {
class DeleteFolderDialog;
}

class DeleteFolderDialog : public FileOperationDialog
{
    Q_OBJECT
public:
    explicit DeleteFolderDialog(QWidget* parent = nullptr);
    ~DeleteFolderDialog() override;

    // Moves every path to the Trash; true when every path went there. A path
    // that stays is shown in a box after the dialog has closed.
    bool start(const QStringList& paths);
    // Deletes `folder` and everything below it permanently; true when the
    // folder is gone (and at once, without a window, when there is none).
    bool start(const QString& folder);

    static qint64 countTotalFiles(const QString& folder);
    static qint64 countTotalFiles(const QStringList& paths);

    void reset();

    QString statusText() const;
    int progressValue() const;
    int progressMaximum() const;

private:
    bool startDeletion();
    bool startListDeletion();
    bool deleteFolder(const QString& path);
    bool deleteFile(const QString& path);
    void initUI();

    Ui::DeleteFolderDialog* ui;
    QStringList m_paths;
    QString m_folder;
};
