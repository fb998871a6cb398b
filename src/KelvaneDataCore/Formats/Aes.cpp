#include "KelvaneDataCore/Formats/Aes.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore::Aes {
namespace {

constexpr std::size_t BlockSize = 16;
enum class Direction { Decrypt = 0, Encrypt = 1 };

Bytes Sha1OfBoth(ByteView first, ByteView second) {
    Bytes both(first.begin(), first.end());
    both.insert(both.end(), second.begin(), second.end());
    return Sha1(both);
}

Bytes Run(Direction direction, ByteView input, const Key& key) {
    if (input.size() > INT_MAX - BlockSize)
        throw FormatError("The data is too long for the cipher.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    Bytes output(input.size() + BlockSize);
    int body = 0;
    int tail = 0;
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.Secret.data(), key.IV.data(),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail)) {
        throw FormatError("The enciphered data is damaged, or was made with another key.");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

Key DeriveKey(ByteView password, ByteView salt) {
    Bytes base = Sha1OfBoth(password, salt);
    for (int round = 1; round < 99; ++round)
        base = Sha1(base);
    const Bytes first = Sha1(base);
    const Bytes second = Sha1OfBoth(AsBytes("1"), base);
    const Bytes third = Sha1OfBoth(AsBytes("2"), base);

    Key key{};
    std::copy_n(second.begin(), 12, std::ranges::copy(first, key.Secret.begin()).out);
    std::copy_n(third.begin(), 8, std::copy_n(first.begin() + 8, 8, key.IV.begin()));
    return key;
}

Bytes RandomSalt(std::size_t size) {
    Bytes salt(size);
    if (RAND_bytes(salt.data(), static_cast<int>(size)) != 1)
        throw std::runtime_error("The system has no random numbers to give.");
    return salt;
}

Bytes Encrypt(ByteView plainText, const Key& key) {
    return Run(Direction::Encrypt, plainText, key);
}

Bytes Decrypt(ByteView cipherText, const Key& key) {
    return Run(Direction::Decrypt, cipherText, key);
}

}  // namespace KelvaneDataCore::Aes
