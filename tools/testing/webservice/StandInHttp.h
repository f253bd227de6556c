#pragma once
// The HTTP/1.1 side of the web stand-in: one connection's requests, read
// with their bodies streamed to disk where the handler asks for it, and
// answers streamed from files, with the faults the tests ask for (a
// connection dropped after so many body bytes, a transfer that stops).

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QTcpSocket;

struct StandInRequest
{
    QByteArray method;
    QString path; // "/<real host>/<real path>", decoded
    QString rawQuery;
    QMap<QString, QString> query;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;     // when kept in memory
    QString bodyFile;    // where it went instead
    qint64 bodySize = 0; // bytes received
    bool cut = false;    // the body did not arrive whole

    QByteArray header(const char* name) const { return headers.value(QByteArray(name)); }
};

struct StandInAnswer
{
    StandInAnswer() = default;
    StandInAnswer(int status_, QByteArray body_) : status(status_), body(std::move(body_)) {}
    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    void header(std::pair<QByteArray, QByteArray> h) { headers.append(std::move(h)); }
    QByteArray body;
    QByteArray contentType = "application/json";
    QString file; // streamed instead of `body` when set
    qint64 fileOffset = 0;
    qint64 fileLength = 0;
    // Streamed instead of `body` when set: this many bytes of a JSON token
    // answer whose access token never ends (a hostile endpoint).
    qint64 generatedLength = -1;
};

// What the handler wants done with a request's body and its answer.
struct StandInPlan
{
    QFile* sink = nullptr;          // the body goes here (else memory, bounded)
    std::shared_ptr<QFile> owner;   // keeps `sink` alive
    qint64 dropAfterBytes = -1;     // the connection is cut after this many body bytes
    qint64 stallAfterBytes = -1;    // nothing more moves after this many body (or answer) bytes
    int delayMs = 0;                // the answer waits this long
    bool dropAnswer = false;        // the answer is made, then the connection cut instead of sending it
    std::function<StandInAnswer(StandInRequest&)> answer;
};

class StandInConnection : public QObject
{
    Q_OBJECT
public:
    using Planner = std::function<StandInPlan(const StandInRequest&)>;
    StandInConnection(QTcpSocket* socket, Planner planner, QObject* parent);

private:
    void readable();
    bool parseHead(const QByteArray& head);
    void bodyBytes(const QByteArray& data);
    void respond();
    void sendAnswer(const StandInAnswer& answer);
    void pump();
    void reset();
    void reportCut();

    QTcpSocket* m_socket;
    Planner m_planner;
    QByteArray m_buffer;
    bool m_haveHead = false;
    StandInRequest m_request;
    StandInPlan m_plan;
    qint64 m_expected = 0;
    bool m_stalled = false;
    bool m_cutReported = false;
    bool m_closeAfter = false;
    // The answer being streamed from a file.
    std::unique_ptr<QFile> m_out;
    bool m_generating = false; // the answer is made up as it goes
    qint64 m_outLeft = 0;
    qint64 m_outSent = 0;
    bool m_answering = false;
};
