/*
 * Keeps one Stored record per site: the setters write it and getCurrentAccount() reads it back. A
 * check has two answers, the value verifyAccount() returns at once and the verifyCompleted signal
 * that follows from a timer or from answerCheck(). Account calls are logged before failsEverything
 * is tested, so refused ones appear in calls too.
 */
#pragma once
// A fake upload module (the options' Upload page, the storage dialog): it records every account call
// in order (with its texts exactly as handed over), answers from stored
// accounts as the module does, and sends its signals when the test says so
// (or after a delay). `failsEverything` plays the stand-in that answers -1
// to everything and fills nothing.

#include "UploadIntf.h"

#include <QStringList>
#include <QTimer>

#include <array>

class RecordingUpload : public UploadIntf
{
    Q_OBJECT
public:
    struct Stored
    {
        QString account, password, folder, server;
    };

    static QString call(const char* name, int site, const QString& a, const QString& b, const QString& c)
    {
        // The last arg() fills three places in one pass, so a text that itself contains "%4" stays
        // as given. Site 2 with "ann", "pw" and an empty text gives: name(2, "ann", "pw", "").
        return QStringLiteral("%1(%2, \"%3\", \"%4\", \"%5\")").arg(QLatin1String(name)).arg(site).arg(a, b, c);
    }

    // Only counts; the object stays alive and its records can still be read.
    void release() override { ++releases; }
    int addNewUploadTask(int, QList<QString>, QWidget*) override { return -1; }
    void showUploadManager(QWidget*) override {}
    void enableScheduledUpload(bool) override {}
    void updateLanguageUI() override {}
    bool isUploadProcess() override { return false; }

    int getCurrentAccount(UploadIntf::SOCIALSITE site, QString& account, QString& password, QString& folder,
                          QString& server) override
    {
        calls << QStringLiteral("getCurrentAccount(%1)").arg(int(site));
        if (failsEverything)
            return -1;
        // Emptied first, so a site without a folder or server does not leave the caller's old text
        // in place.
        folder.clear();
        server.clear();
        const Stored& s = stored[site];
        account = s.account;
        password = s.password;
        if (site != YouTube)
            folder = s.folder;
        if (site == FTP)
            server = s.server;
        return 0;
    }
    int setCurrentAccount(UploadIntf::SOCIALSITE site, QString account, QString password, QString server) override
    {
        calls << call("setCurrentAccount", site, account, password, server);
        if (failsEverything)
            return -1;
        stored[site].account = account;
        stored[site].password = password;
        // For other sites the server shows up in calls but is not stored.
        if (site == FTP)
            stored[site].server = server;
        return 0;
    }
    int setCurrentUploadPath(UploadIntf::SOCIALSITE site, QString account, QString password, QString path) override
    {
        calls << call("setCurrentUploadPath", site, account, password, path);
        if (failsEverything)
            return -1;
        stored[site].folder = path;
        return 0;
    }
    int verifyAccount(UploadIntf::SOCIALSITE site, QString account, QString password, QString server) override
    {
        calls << call("verifyAccount", site, account, password, server);
        if (failsEverything)
            return -1;
        // A negative verifyAnswer means no check started, so no signal follows. Even with a delay
        // of 0 the signal waits for the event loop, after the caller has the return value.
        // checkPasses is read when the timer fires, not when the check starts.
        if (answerAfterMs >= 0 && verifyAnswer >= 0)
            QTimer::singleShot(answerAfterMs, this, [this, site] { emit verifyCompleted(site, checkPasses, 0); });
        return verifyAnswer;
    }
    int openDialogForBrowsingPath(UploadIntf::SOCIALSITE site, QString account, QString password,
                                  QString server) override
    {
        calls << call("openDialogForBrowsingPath", site, account, password, server);
        return failsEverything ? -1 : browseAnswer;
    }
    void openWebBrowserToGetHttpToken(UploadIntf::SOCIALSITE site) override
    {
        calls << QStringLiteral("openWebBrowserToGetHttpToken(%1)").arg(int(site));
    }
    void removeExistHttpToken(UploadIntf::SOCIALSITE site) override
    {
        calls << QStringLiteral("removeExistHttpToken(%1)").arg(int(site));
        // Password and folder stay stored.
        if (!failsEverything)
            stored[site].account.clear();
    }

    // The module's signals, on demand.
    void answerCheck(UploadIntf::SOCIALSITE site, bool ok) { emit verifyCompleted(site, ok, ok ? 0 : -536674302); }
    // Does not store the path; that takes a call to setCurrentUploadPath().
    void answerBrowser(UploadIntf::SOCIALSITE site, const QString& path) { emit setDefaultPath(site, path); }
    void reportLinkedAccount(UploadIntf::SOCIALSITE site, const QString& account)
    {
        // Stored before the signal, so a slot that calls getCurrentAccount() already sees the new
        // account.
        stored[site].account = account;
        emit httpTokenAccountChanged(site, account);
    }

    QStringList calls;
    // Indexed directly by the site's value, which must lie between 0 and 6.
    std::array<Stored, 7> stored;
    bool failsEverything = false;
    int verifyAnswer = 0;
    int browseAnswer = 0;
    // >= 0: every started check answers by itself after this many ms.
    int answerAfterMs = -1;
    bool checkPasses = true;
    int releases = 0;
};
