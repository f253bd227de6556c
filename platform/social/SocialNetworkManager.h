#pragma once
// The process-wide keeper of the online-service networks. Holders take it
// with getSocialNetworkManager(), call configure() once and release() at
// their end; the networks live while the program runs (they are removed at
// application exit) and are never owned by callers.

#include <QHash>
#include <QString>

class SocialNetwork;
class RC4SimpleSNAccountFileStore;

class SocialNetworkManager
{
public:
    static SocialNetworkManager* getSocialNetworkManager();

    // `jobSeconds`: a time limit for one job, -1 for none (transfers still
    // end when no byte moves for a minute); `parallel`: most transfers at
    // once.
    void configure(int jobSeconds, int parallel);
    void release();

    // "youtube", "facebook", "dropboxOAuth", "picasa", "ftp", "googledrive":
    // the same object on every call; null for other names.
    SocialNetwork* getSocialNetwork(const QString& serviceName);

    // From now on every network keeps its account in `store` (which takes a
    // reference of its own; the caller releases its one).
    void setAccountStore(RC4SimpleSNAccountFileStore* store);

    int jobSeconds() const { return m_jobSeconds; }
    int parallelTransfers() const { return m_parallel; }
    int holders() const { return m_holders; }

private:
    SocialNetworkManager() = default;
    ~SocialNetworkManager();
    static void destroyAtExit();

    QHash<QString, SocialNetwork*> m_networks;
    RC4SimpleSNAccountFileStore* m_store = nullptr;
    int m_holders = 0;
    int m_jobSeconds = -1;
    int m_parallel = 10;
};
