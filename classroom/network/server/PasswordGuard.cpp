/*
 * Checks a password proof, refuses one whose nonce was already accepted, and slows replies after
 * repeated refusals.
 */
#include "PasswordGuard.h"

#include "ClassProtocol.h"
#include "PasswordProof.h"

#include <algorithm>

PasswordGuard::Verdict PasswordGuard::check(const QByteArray& password, const QByteArray& payload,
                                            const QHostAddress& peer, int& connectionRefusals)
{
    const quint32 address = peer.toIPv4Address();
    Verdict verdict;
    // The higher count decides, so reconnecting from the same address does not reset the delay.
    // With a limit of 3, the fourth attempt waits, even when its password is right.
    const int before = std::max(connectionRefusals, m_refusalsByAddress.value(address));
    if (before >= m_refusalsBeforeDelay)
        verdict.delayMs = m_delayMs;

    const QByteArray nonce = payload.left(ClassProtocol::NonceSize);
    const bool proved = PasswordProof::verify(password, payload) && !m_acceptedNonces.contains(nonce);
    if (proved) {
        m_acceptedNonces.insert(nonce);
        m_refusalsByAddress.remove(address);
        connectionRefusals = 0;
        verdict.result = 0;
    } else {
        ++connectionRefusals;
        ++m_refusalsByAddress[address];
        verdict.result = -1;
    }
    return verdict;
}
