#pragma once
// The modal progress window through which the explorer moves or copies files
// and folders, each given as a (source, target path) pair. A file moves by a
// rename (across file systems: copy, then removal); a folder never moves by
// one rename: its target is made, every file below goes to the matching place
// and every emptied source folder is removed, so folders merge. A file whose
// target is taken gets a numbered name ("photo(0).jpg"). Links are moved and
// copied as links, never followed. A folder moved or copied into itself is
// refused. The frame is FileOperationDialog's.

#include "FileOperationDialog.h"

#include <QList>
#include <QPair>

namespace Ui {
class MoveFolderDialog;
}

class MoveFolderDialog : public FileOperationDialog
{
    Q_OBJECT
public:
    using PathPair = QPair<QString, QString>;

    explicit MoveFolderDialog(QWidget* parent = nullptr);
    ~MoveFolderDialog() override;

    // Moves (copy false) or copies every pair; true when every pair succeeded.
    bool start(const QList<PathPair>& pairs, bool copy);
    // One source folder to its target folder; true at once, without a
    // window, when the source is no folder.
    bool start(const PathPair& pair, bool copy);

    static qint64 countTotalFiles(const PathPair& pair);
    static qint64 countTotalFiles(const QList<PathPair>& pairs);

    void reset();

    QString statusText() const;
    int progressValue() const;
    int progressMaximum() const;

private:
    bool startMoving();
    bool startListMoving();
    bool moveFolder(const PathPair& pair);
    bool moveFile(const PathPair& pair);
    void initUI();
    QString statusFor(const QString& path) const;

    Ui::MoveFolderDialog* ui;
    QList<PathPair> m_pairs;
    PathPair m_pair;
    bool m_copy = false;
};
