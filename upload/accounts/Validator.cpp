/*
 * Funnels the job's success, its failure and the time limit into validatDone, which
 * handleValidateFail turns into a single validateResult before the object deletes itself. It must
 * therefore be created on the heap. The time limit runs once the network has accepted the job.
 */
#include "Validator.h"

#include "SocialCodes.h"
#include "SocialNetwork.h"

int Validator::answerLimitMs = Validator::AnswerLimitMs;

Validator::Validator(SocialNetwork* network, SocialNetworkAccount account)
    : m_network(network), m_account(std::move(account)), m_siteName(network ? network->getName() : QString())
{
    connect(this, &Validator::validatDone, this, &Validator::handleValidateFail);
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] { emit validatDone(false, SocialCode::TimedOut); });
}

int Validator::startValidate()
{
    if (!m_network)
        return SocialCode::InvalidArgument;
    const int result = m_network->validateAccount(m_account, nullptr, this);
    if (result >= 0)
        m_limit.start(answerLimitMs);
    return result;
}

void Validator::failed(SNAccessJob*, int code)
{
    emit validatDone(false, code);
}

void Validator::completed(SNAccessJob*, QMap<QString, QVariant> result)
{
    const QString account = result.value(QStringLiteral("account")).toString();
    // Sent ahead of validatDone, so the account name is out before the outcome. A result without
    // an account still counts as a success.
    if (!account.isEmpty()) {
        if (m_siteName == QLatin1String("DropboxOAuth"))
            emit tokenAccountChanged(UploadIntf::Dropbox, account);
        else if (m_siteName == QLatin1String("Facebook"))
            emit tokenAccountChanged(UploadIntf::Facebook, account);
        else if (m_siteName == QLatin1String("Googledrive"))
            emit tokenAccountChanged(UploadIntf::GoogleDrive, account);
    }
    emit validatDone(true, 0);
}

void Validator::handleValidateFail(bool ok, int code)
{
    // The first outcome wins. deleteLater leaves the object alive for a moment, and a late answer
    // or timeout in that time is dropped here.
    if (m_answered)
        return;
    m_answered = true;
    m_limit.stop();
    emit validateResult(m_siteName, ok, code);
    deleteLater(); // its job, if still running, goes with it
}
