#pragma once
// One account validation: runs the layer's validation job and reports its
// outcome with the site name, then goes away. A job that does not answer
// within a minute is reported as timed out.

#include "SNAccessJob.h"
#include "SocialNetworkAccount.h"
#include "UploadIntf.h"

#include <QObject>
#include <QTimer>

class SocialNetwork;

class Validator : public QObject, public SNAccessJobListener
{
    Q_OBJECT
public:
    static constexpr int AnswerLimitMs = 60000;

    Validator(SocialNetwork* network, SocialNetworkAccount account);
    // The layer's start result (negative: no job; the validator then stays
    // until its owner deletes it, as nothing will be reported).
    int startValidate();

    void failed(SNAccessJob* job, int code) override;
    void completed(SNAccessJob* job, QMap<QString, QVariant> result) override;

    static int answerLimitMs;

signals:
    void validatDone(bool ok, int code);
    void validateResult(QString siteName, bool ok, int code);
    void tokenAccountChanged(UploadIntf::SOCIALSITE site, QString account);

private slots:
    void handleValidateFail(bool ok, int code);

private:
    SocialNetwork* m_network;
    SocialNetworkAccount m_account;
    QString m_siteName;
    QTimer m_limit;
    bool m_answered = false;
};
