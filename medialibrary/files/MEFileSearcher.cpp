/*
 * startSearch stores the folders and the keyword, then starts the thread, whose run clears the
 * stop flag, walks the folders with simpleSearch and announces completion. simpleSearch recurses
 * into subfolders before it matches a folder's own file names. Every level shares one set of
 * reported paths and polls one atomic stop flag.
 */
#include "MEFileSearcher.h"

#include "MEFileManagerPrivate.h"

#include "FolderListing.h"

#include <QDir>
#include <QFileInfo>
#include <QStringMatcher>

MEFileSearcher::MEFileSearcher(MEFileManagerPrivate* manager, QObject* parent)
    : QThread(parent)
    , m_manager(manager)
{
}

MEFileSearcher::~MEFileSearcher()
{
    if (isRunning()) {
        m_stop = true;
        wait(3000);
    }
}

void MEFileSearcher::startSearch(const QStringList& folders, const QString& keyword)
{
    m_folders = folders;
    m_keywords = QStringList{keyword};
    start();
}

void MEFileSearcher::startSearch(const QString& folder, const QString& keyword)
{
    startSearch(QStringList{folder}, keyword);
}

void MEFileSearcher::stop()
{
    if (!isRunning())
        return;
    m_stop = true;
    wait(3000);
}

void MEFileSearcher::run()
{
    m_stop = false;
    doSearch();
    m_manager->emitSearchComplete(m_folders, m_keywords);
}

void MEFileSearcher::doSearch()
{
    if (m_keywords.isEmpty()) {
        m_stop = true;
        return;
    }
    // Paths left from an earlier run would otherwise be skipped as duplicates.
    m_results.clear();
    const QString keyword = m_keywords.constFirst();
    for (const QString& folder : std::as_const(m_folders)) {
        if (m_stop)
            break;
        simpleSearch(folder, keyword);
    }
}

QStringList MEFileSearcher::simpleSearch(const QString& folder, const QString& keyword)
{
    QStringList matched;
    m_manager->emitSearchingFolder(folder);
    if (m_stop)
        return matched;
    // One listing per folder, split into subfolders (searched first) and the
    // names of its files.
    const FolderListing::Entries entries = FolderListing::list(folder);
    const QString absolute = QDir(folder).absolutePath();
    // The root already ends in a slash: "/" stays "/", while "/a" becomes "/a/".
    const QString prefix = absolute.endsWith(QLatin1Char('/')) ? absolute : absolute + QLatin1Char('/');
    for (const QString& name : entries.folders) {
        matched += simpleSearch(prefix + name, keyword);
        if (m_stop)
            return matched;
    }
    const QStringMatcher matcher(keyword, Qt::CaseInsensitive);
    QStringList batch;
    for (const QString& name : entries.files) {
        if (m_stop)
            break;
        if (matcher.indexIn(name) < 0)
            continue;
        const QString path = prefix + name;
        // Searching /a and then /a/b meets the files of /a/b twice; the second time they are
        // skipped here.
        if (m_results.contains(path))
            continue;
        m_results.insert(path);
        matched.append(path);
        batch.append(path);
        if (batch.size() == BatchSize) {
            m_manager->emitMatchFiles(batch);
            batch.clear();
        }
    }
    // Sends the remainder: 23 matches go out as 10, 10 and 3. A stop in the loop above also ends
    // up here, so names already matched are still reported.
    if (!batch.isEmpty())
        m_manager->emitMatchFiles(batch);
    return matched;
}
