#pragma once

#include <array>

#include "KelvaneDataCore/Foundation/Bytes.h"

/// AES-256 in CBC mode with PKCS#7 padding.
namespace KelvaneDataCore::Aes {

struct Key {
    std::array<std::uint8_t, 32> Secret;
    std::array<std::uint8_t, 16> IV;
};

/// A hundred rounds of SHA-1, stretched with a counter. Existing packages and backups are bound to this derivation.
Key DeriveKey(ByteView password, ByteView salt);

/// From the cryptographic random generator.
Bytes RandomSalt(std::size_t size);

Bytes Encrypt(ByteView plainText, const Key& key);
/// Throws FormatError when the padding is wrong, as it nearly always is under another key.
Bytes Decrypt(ByteView cipherText, const Key& key);

}  // namespace KelvaneDataCore::Aes
