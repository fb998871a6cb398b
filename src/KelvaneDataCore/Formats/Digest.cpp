#include "KelvaneDataCore/Formats/Digest.h"

#include <algorithm>

#include <openssl/evp.h>

#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {
namespace {

class Hasher {
public:
    explicit Hasher(const EVP_MD* algorithm) { Check(m_context && EVP_DigestInit(m_context.get(), algorithm)); }

    Hasher& Add(ByteView bytes) {
        Check(EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()));
        return *this;
    }

    Bytes Finish() {
        Bytes digest(EVP_MD_CTX_get_size(m_context.get()));
        Check(EVP_DigestFinal(m_context.get(), digest.data(), nullptr));
        return digest;
    }

private:
    static void Check(bool succeeded) {
        if (!succeeded)
            throw std::runtime_error("OpenSSL cannot compute the digest.");
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

Bytes Sha1(ByteView bytes) {
    return Hasher(EVP_sha1()).Add(bytes).Finish();
}

std::string Md5(ByteView bytes) {
    return ToLower(ToHex(Hasher(EVP_md5()).Add(bytes).Finish()));
}

std::string Md5(InputStream& stream) {
    Hasher hasher(EVP_md5());
    stream.CopyTo([&](ByteView portion) { hasher.Add(portion); });
    return ToLower(ToHex(hasher.Finish()));
}

std::string Md5OfTail(ByteView bytes) {
    return Md5(bytes.last(std::min<std::uint64_t>(bytes.size(), DigestTailLength)));
}

std::string Md5OfTail(PackageFileStream stream) {
    stream.Seek(stream.Length() - std::min(stream.Length(), DigestTailLength));
    return Md5(stream);
}

std::string CalculateMD5File(const std::filesystem::path& path, DigestScope scope) {
    PackageFileStream stream(path);
    return scope == DigestScope::Whole ? Md5(stream) : Md5OfTail(stream);
}

}  // namespace KelvaneDataCore
