#pragma once
// A screen cast of one monitor through the desktop portal: CreateSession,
// SelectSources (a monitor, the cursor drawn into the picture, the choice
// kept by the portal: persist mode 2 with the restore token of the last
// cast, so the teacher confirms the screen once), Start (the portal's
// dialog, where it shows one), then OpenPipeWireRemote for the stream.
// The session stays open until close() or until the portal closes it.

#include "ScreenTypes.h"

#include <QDBusConnection>
#include <QObject>
#include <QSize>

class PortalRequest;

class PortalScreenCast : public QObject
{
    Q_OBJECT
public:
    explicit PortalScreenCast(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalScreenCast() override; // closes the session

    // Starts the steps; `restoreToken` is the token of the last cast (empty:
    // the teacher chooses). Answers once, by `opened` or `failed`.
    void open(const QString& restoreToken);
    // How long the portal may take to answer each step (CreateSession,
    // SelectSources, Start: the teacher's choice included); a step left
    // unanswered is closed and fails with NoAnswer. Set before open().
    void setAnswerTime(int ms) { answerMs = ms; }
    // Ends the portal's session (nothing is told).
    void close();

signals:
    // The portal started the cast and gave the token to keep for the next
    // cast (the teacher's choice of screen).
    void restoreTokenGiven(const QString& restoreToken);
    // The stream is ready: the PipeWire remote `fd` (now the receiver's),
    // the stream's node and its size as the portal says (may be empty).
    void opened(int fd, quint32 node, QSize size);
    void failed(ScreenError error, const QString& detail);
    // The portal closed the session (the teacher stopped the sharing, the
    // screen went away) after `opened`.
    void closed();

private slots:
    void sessionClosed(const QVariantMap& details);

private:
    void askCursorModes();
    void selectSources(uint cursorModes);
    void start();
    void openRemote(quint32 node, QSize size);
    void fail(ScreenError error, const QString& detail);
    PortalRequest* newRequest();

    QDBusConnection bus;
    QString session;
    QString restoreToken;
    bool finished = false;
    bool isOpen = false;
    int answerMs;
};
