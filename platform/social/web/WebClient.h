#pragma once
// The requests of the web sites: one place that signs them, refreshes an
// expired access token once and sends again, waits and retries on 429 and
// 5xx (Retry-After first, in seconds or as an HTTP date, within a job's
// budget of such waits; else capped exponential back-off for a count of
// attempts), reads answers that are not files with a bound, fails a
// transfer in which no byte moved for the stall time, streams large bodies
// both ways, and trusts the system's certificate authorities plus an
// optional file of extra ones ("caFile", the stand-ins' test authority).

#include "SNAccessJob.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <functional>
#include <memory>
#include <optional>

struct HttpBulkResult;

struct WebCall
{
    QByteArray verb = "GET";
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    void header(std::pair<QByteArray, QByteArray> h) { headers.append(std::move(h)); }
    QByteArray body;
    // A fresh device for each attempt, for bodies too large for memory; the
    // request takes it. Wins over `body`.
    std::function<QIODevice*()> bodyDevice;
    // A multipart body made afresh for each attempt (streams its files).
    std::function<QHttpMultiPart*()> multipart;
    // A 2xx answer's bytes go here as they come instead of into memory.
    QIODevice* sink = nullptr;
    // Carries the access token; a 401 refreshes it once and sends again.
    bool signedIn = true;
    // A token of its own (a Facebook Page's) instead of the site's.
    QString bearer;
    // 429, 5xx and a dropped connection are tried again. Off for requests
    // that must not run twice; the resumable uploads do their own.
    bool retry = true;
    std::function<void(qint64 done, qint64 total)> uploadProgress;
    std::function<void(qint64 done, qint64 total)> downloadProgress;
};

struct WebAnswer
{
    int code = 0; // SocialCode
    int http = 0;
    QByteArray body; // the answer when there is no sink (bounded)
    QList<QNetworkReply::RawHeaderPair> headers;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;

    QByteArray header(const QByteArray& name) const;
};

// The network manager of a site: every request it makes, the sign-in flow's
// included, trusts the extra authorities.
class WebNetworkAccess : public QNetworkAccessManager
{
public:
    void setExtraAuthorities(const QString& caFile);
    // Whether the file given to setExtraAuthorities held any authority.
    bool hasExtraAuthorities() const { return m_hasExtra; }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override;

private:
    QString m_caFile;
    bool m_hasExtra = false;
    // Made only with extra authorities: making one loads the TLS library,
    // which a program that never calls a web site need not do at start.
    std::optional<QSslConfiguration> m_tls;
};

class WebClient
{
public:
    struct Options
    {
        int stallSeconds = 60;
        int retryBaseMs = 1000;
        int maxAttempts = 5;
        // How long one job may wait in all where services ask for it
        // (Retry-After); a wait beyond it ends the job at once.
        int retryBudgetSeconds = 600;
        QString caFile;
    };
    // The current access token (empty: not signed in), and the refresh of an
    // expired one (answers a SocialCode).
    using TokenSource = std::function<QString()>;
    using Refresher = std::function<void(SNAccessJob* job, std::function<void(int)> then)>;

    explicit WebClient(const char* siteName);
    ~WebClient();
    void setTokens(TokenSource token, Refresher refresh);
    void setOptions(const Options& options);
    const Options& options() const { return m_options; }

    // Sends `call` for `job` (the request goes with the job); `done` gets the
    // answer once, unless the job went first.
    void call(SNAccessJob* job, const WebCall& call, std::function<void(const WebAnswer&)> done);
    // The wait `answer` asks for (Retry-After in seconds or as an HTTP date,
    // or Dropbox's "retry_after"), in milliseconds; -1 when it asks none.
    static qint64 askedWaitMs(const WebAnswer& answer);
    // An HTTP-date (RFC 9110 5.6.7: IMF-fixdate, and the obsolete RFC 850
    // and asctime forms); invalid when `text` is none of them.
    static QDateTime httpDate(const QByteArray& text);
    // The scheme, host and port of `a` and `b` are the same.
    static bool sameOrigin(const QUrl& a, const QUrl& b);
    static int codeOfStatus(int http);
    static int codeOfError(QNetworkReply::NetworkError error);
    // Whether an answer is worth trying again (429, 5xx, a dropped
    // connection).
    static bool isTransient(const WebAnswer& answer);
    // After a failure that may pass: runs `again` after the wait the service
    // asked for (within the job's budget) or after the back-off (counted in
    // `failures`, up to the attempts), while the job lives, and answers Ok.
    // Otherwise runs nothing and answers the code the job ends with
    // (TooManyAttempts for a wait beyond the budget).
    int retryLater(SNAccessJob* job, const WebAnswer& answer, int* failures, std::function<void()> again) const;

private:
    struct Run;
    void send(SNAccessJob* job, const std::shared_ptr<Run>& run);
    void finished(SNAccessJob* job, const std::shared_ptr<Run>& run, WebAnswer answer);
    // The wait before the next attempt after `answer` (`failures` in a row
    // so far, this one included), or -1 with the code to end with in `code`.
    qint64 nextWaitMs(SNAccessJob* job, const WebAnswer& answer, int failures, int* code) const;
    // Large bodies (a body device or a sink) through libcurl on a worker
    // thread (WebBulk.cpp); false when that path is not there, and nothing
    // was sent.
    struct Bulk;
    bool sendBulk(SNAccessJob* job, const WebCall& call, const QNetworkRequest& prepared,
                  std::function<void(WebAnswer)> done, int redirects = 0);
    void bulkFinished(SNAccessJob* job, const WebCall& call, const QNetworkRequest& prepared,
                      const std::function<void(WebAnswer)>& done, int redirects, const HttpBulkResult& result);

    const char* m_siteName;
    WebNetworkAccess m_network;
    Options m_options;
    TokenSource m_token;
    Refresher m_refresh;
    std::shared_ptr<Bulk> m_bulk; // made at the first large body
};
