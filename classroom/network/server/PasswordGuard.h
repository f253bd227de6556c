#pragma once
// Judges the password checks of one class session: the proof itself, a
// nonce that was already accepted in this session (a replayed proof), and
// the slow-down after repeated refusals. Passwords, nonces and proofs are
// never logged.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QSet>

class PasswordGuard
{
public:
    struct Verdict
    {
        // 0 accepted, -1 refused.
        int result = -1;
        // How long the reply waits; the same for accepted and refused replies.
        int delayMs = 0;
    };

    PasswordGuard(int refusalsBeforeDelay, int delayMs) : m_refusalsBeforeDelay(refusalsBeforeDelay), m_delayMs(delayMs)
    {}

    // `payload` is the whole password-check payload; `connectionRefusals`
    // counts the refusals of the asking connection and is updated.
    Verdict check(const QByteArray& password, const QByteArray& payload, const QHostAddress& peer,
                  int& connectionRefusals);

private:
    int m_refusalsBeforeDelay;
    int m_delayMs;
    // Nonces of accepted proofs: a proof seen on the network cannot be
    // replayed in the same session. Only accepted ones are kept, so the set
    // grows with real joins, not with an attacker's attempts.
    QSet<QByteArray> m_acceptedNonces;
    // Refusals per peer address, since its last accepted proof.
    QHash<quint32, int> m_refusalsByAddress;
};
