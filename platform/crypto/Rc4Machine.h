#pragma once
// The RC4 stream cipher, as the class password proof needs it (the key is
// the class password followed by the device's nonce). RC4 is weak as a
// cipher; it is kept only because the student devices speak it.

#include <cstdint>

class Rc4Machine
{
public:
    // Schedules `keyLength` bytes of `key`. A key of length 0 (or a null
    // key) schedules the identity permutation, so crypt() still runs.
    Rc4Machine(const void* key, unsigned keyLength);
    // Wipes the cipher state.
    ~Rc4Machine();

    Rc4Machine(const Rc4Machine&) = delete;
    Rc4Machine& operator=(const Rc4Machine&) = delete;

    // XORs `length` bytes of `buffer` in place with the next key stream
    // bytes; enciphering and deciphering are the same operation. A negative
    // length or a null buffer does nothing.
    void crypt(void* buffer, int length);

private:
    uint8_t m_state[256];
    uint8_t m_i = 0;
    uint8_t m_j = 0;
};
