/*
 * Schedules a key into a permutation of 256 bytes and XORs buffers with the key stream drawn from
 * it. The state runs on between crypt() calls, so data split over several calls gives the same
 * bytes as one call, and deciphering must start from a fresh object with the same key.
 */
#include "Rc4Machine.h"

#include <cstring>
#include <utility>

Rc4Machine::Rc4Machine(const void* key, unsigned keyLength)
{
    for (int k = 0; k < 256; ++k)
        m_state[k] = uint8_t(k);
    const auto* bytes = static_cast<const uint8_t*>(key);
    if (!bytes || keyLength == 0)
        return;
    uint8_t j = 0;
    for (int k = 0; k < 256; ++k) {
        // The cast keeps j modulo 256. A short key repeats: with 5 key bytes, k = 7 uses byte 2.
        j = uint8_t(j + m_state[k] + bytes[unsigned(k) % keyLength]);
        std::swap(m_state[k], m_state[j]);
    }
}

Rc4Machine::~Rc4Machine()
{
    // A volatile walk, so the wipe is not optimised away.
    volatile uint8_t* state = m_state;
    for (int k = 0; k < 256; ++k)
        state[k] = 0;
    m_i = m_j = 0;
}

void Rc4Machine::crypt(void* buffer, int length)
{
    auto* bytes = static_cast<uint8_t*>(buffer);
    if (!bytes || length <= 0)
        return;
    for (int n = 0; n < length; ++n) {
        m_i = uint8_t(m_i + 1);
        m_j = uint8_t(m_j + m_state[m_i]);
        std::swap(m_state[m_i], m_state[m_j]);
        bytes[n] ^= m_state[uint8_t(m_state[m_i] + m_state[m_j])];
    }
}
