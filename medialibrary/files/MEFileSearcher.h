#pragma once
// The worker thread behind the media library's search: walks folders with all
// their subfolders, depth first, and reports every file whose name contains
// the keyword (literally, ignoring case) through the file manager's signals:
// searchingFolder as it enters a folder, matchFiles in batches of 10 (each
// folder starts a new batch), and one searchComplete at the end of every run,
// also after a stop. A path is reported once per search even when folders
// overlap. Hidden entries and symbolic links are not searched.

#include <QSet>
#include <QStringList>
#include <QThread>

#include <atomic>

class MEFileManagerPrivate;

class MEFileSearcher : public QThread
{
    Q_OBJECT
public:
    static constexpr int BatchSize = 10;

    explicit MEFileSearcher(MEFileManagerPrivate* manager, QObject* parent = nullptr);
    ~MEFileSearcher() override;

    void startSearch(const QStringList& folders, const QString& keyword);
    void startSearch(const QString& folder, const QString& keyword);
    // Asks a running search to end (seen within one file) and waits up to 3000 ms.
    void stop();

    // Searches one folder tree; answers what it matched.
    QStringList simpleSearch(const QString& folder, const QString& keyword);

protected:
    void run() override;
    virtual void doSearch();

private:
    MEFileManagerPrivate* m_manager;
    QStringList m_keywords;
    QSet<QString> m_results;
    QStringList m_folders;
    std::atomic_bool m_stop = false;
};
