/*
 * Checks a remote folder by listing one level at a time and looking for the next part of the path
 * in each reply. startCheckFolder() sends the first request; after that the replies drive the
 * walk, which descends, asks for the folder to be created, or ends. finish() and fail() share
 * m_ended, so only the first outcome is announced.
 */
#include "FolderChecker.h"

#include "SocialNetwork.h"

#include <QTimer>

FolderChecker::FolderChecker(SocialNetwork* network, SocialNetworkAccount account, QString folder, QWidget* parent)
    : QWidget(parent), m_network(network), m_account(std::move(account)), m_folder(std::move(folder))
{
}

int FolderChecker::startCheckFolder()
{
    const int result = m_network ? m_network->browseDir(m_account, m_browsePath, true, 0, nullptr,
                                                        static_cast<SNDirBrowseJobHandler*>(this))
                                 : -1;
    // Put off to the event loop, so the caller has the result, and can still connect, before
    // checkFailed arrives.
    if (result < 0)
        QTimer::singleShot(0, this, [this, result] { fail(result); });
    return result;
}

void FolderChecker::finish()
{
    if (m_ended)
        return;
    // Set before the signal, so a slot that leads back here finds the check already ended.
    m_ended = true;
    emit checkOver();
    deleteLater();
}

void FolderChecker::fail(int code)
{
    if (m_ended)
        return;
    m_ended = true;
    emit checkFailed(code);
    deleteLater();
}

void FolderChecker::failed(SNAccessJob*, int code)
{
    fail(code);
}

void FolderChecker::browseCompleted(SNAccessJob*, bool, QString, QList<SocialRemoteObject> entries,
                                    QMap<QString, QVariant>)
{
    // For "a/b" the listing of "/" must show a, that of "/a/" must show b, and at depth 2 value()
    // gives an empty text, which ends the walk.
    const QStringList segments = m_folder.split(QLatin1Char('/'));
    const QString segment = segments.value(m_depth);
    bool found = segment.isEmpty();
    for (const SocialRemoteObject& entry : std::as_const(entries)) {
        if (entry.name.toUpper() == segment.toUpper())
            found = true;
    }
    if (!found) {
        // Asks for the whole folder path, not just the missing level; the walk stops here and
        // completed() brings the end.
        const int result = m_network->createDir(m_account, m_folder, nullptr, static_cast<SNUploadJobListener*>(this));
        if (result < 0)
            fail(result);
        return;
    }
    if (segment.isEmpty()) {
        finish();
        return;
    }
    ++m_depth;
    m_browsePath += segment + QLatin1Char('/');
    const int result = m_network->browseDir(m_account, m_browsePath, true, 0, nullptr,
                                            static_cast<SNDirBrowseJobHandler*>(this));
    if (result < 0)
        fail(result);
}

void FolderChecker::completed(SNAccessJob*, QMap<QString, QVariant> result)
{
    if (result.value(QStringLiteral("JobName")).toString() == QLatin1String("DirBrowse"))
        return; // the listing's own end; browseCompleted has acted
    if (!result.value(QStringLiteral("FTP Error Code")).toString().isEmpty()) {
        finish(); // the upload goes ahead and reports its own outcome
        return;
    }
    if (result.value(QStringLiteral("JobName")).toString() == QLatin1String("DirCreate"))
        finish();
}
