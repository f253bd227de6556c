#pragma once
// The cloud side of the package operations over the online-service layer:
// each call starts one job of the Dropbox or Google Drive network, waits for
// its answer in a local event loop (the user interface stays live) and
// answers 0 or a negative code. The networks keep the browser authorisation
// the upload accounts made; nothing here logs in, and the networks'
// application credentials come from the online services configuration.
//
// One operation at a time: a call made while another waits answers -1 at
// once and the running one is not disturbed. A job in which nothing moves
// for the idle time-out is cancelled and answers SocialCode::TimedOut.
// Transfers feed PackageProgress with bytes (total 0 where unknown).

#include "PackageTransfer.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class SNAccessJobListener;
class SocialNetwork;
struct SocialNetworkAccount;
struct SocialRemoteObject;

class NetworkDataDeliver : public QObject, public PackageTransfer
{
    Q_OBJECT
public:
    static constexpr int Busy = -1;
    static constexpr int DefaultIdleTimeoutMs = 30000;
    // Largest package a download may bring when the listing gave no size.
    static constexpr qint64 MaxPackageBytes = qint64(4) << 30;

    explicit NetworkDataDeliver(QObject* parent = nullptr);
    ~NetworkDataDeliver() override;

    // Only the entries of the top-level folder named `folder` (letter case
    // ignored; every top-level entry when `folder` is empty).
    int browseFiles(Service service, const QString& folder, QList<RemoteObject>& objects) override;
    // Fails (and removes what arrived) when more comes than the listing said
    // the file holds, or than MaxPackageBytes for a file never listed.
    int download(Service service, const QString& remoteId, const QString& localPath) override;
    int removeFile(Service service, const QString& remoteId) override;
    // Into the top-level folder named `folder` (letter case ignored), made
    // when there is none.
    int upload(Service service, const QString& localPath, const QString& folder, const QString& name) override;

    bool isBusy() const { return m_busy; }
    void setIdleTimeout(int ms) { m_idle.setInterval(ms); }

    // --- for the listeners --------------------------------------------------
    void jobFailed(int code);
    void jobSucceeded();
    void jobListed(const QList<SocialRemoteObject>& entries);
    // `bytes` moved so far; false when the operation must stop (too much).
    bool jobMoved(qint64 bytes);

signals:
    // Ends the wait of the running operation.
    void ended();

private:
    using Start = std::function<int(SocialNetwork*, const SocialNetworkAccount&)>;

    // Runs one job: `listener` answers it, `start` starts it. The busy mark
    // is the caller's.
    int run(Service service, std::unique_ptr<SNAccessJobListener> listener, const Start& start);
    int listRoot(Service service, QList<SocialRemoteObject>& entries);
    // The top-level folder named `folder`, letter case ignored; empty when
    // there is none.
    static QString findFolder(const QList<SocialRemoteObject>& entries, const QString& folder);

    std::unique_ptr<SNAccessJobListener> m_listener;
    QTimer m_idle;
    bool m_busy = false;
    bool m_done = false;
    int m_result = 0;
    QList<SocialRemoteObject>* m_listing = nullptr;
    qint64 m_limit = -1; // bytes a download may bring, -1 none
    qint64 m_moved = 0;
    QHash<QString, qint64> m_listedSizes; // remote id -> listed size
};
