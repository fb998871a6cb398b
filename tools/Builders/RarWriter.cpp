/*
 * Turns a package into the bytes of a RAR archive, storing files uncompressed in one of two
 * layouts. The version 4 layout is written by free functions that append to one ByteWriter. The
 * version 5 layout needs an object, because its headers and file data share the options, a salt
 * and one derived key. In both, a header is assembled in a scratch writer first, since its
 * checksum and size stand in front of the fields they cover, and an entry's data follows its
 * header directly.
 */
#include "Builders/RarWriter.h"

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "Builders/Files.h"
#include "KelvaneDataCore/Formats/Aes.h"
#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"

using namespace KelvaneDataCore;
using namespace std::string_view_literals;

namespace Builders {
namespace {

namespace Rar4 {

void WriteHeader(ByteWriter& archive, std::uint8_t type, std::uint16_t flags, ByteView fields) {
    ByteWriter header;
    header.WriteValue<std::uint8_t>(type);
    header.WriteValue<std::uint16_t>(flags);
    // The 7 counts the two checksum bytes written ahead of this buffer, the type, the flags and
    // this size itself, so the main header with its 6 field bytes says 13.
    header.WriteValue<std::uint16_t>(7 + fields.size());
    header.WriteBytes(fields);
    // Narrowing keeps the low 16 bits of the CRC-32, which covers everything from the type
    // onwards.
    archive.WriteValue<std::uint16_t>(CRC32::Hash(header.View()));
    archive.WriteBytes(header.View());
}

void WriteEntry(ByteWriter& archive, const PackageBuilder::Entry& entry) {
    ByteWriter fields;
    fields.WriteValue<std::uint32_t>(entry.Content.size());  // packed
    fields.WriteValue<std::uint32_t>(entry.Content.size());
    fields.WriteValue<std::uint8_t>(3);  // made on Unix
    fields.WriteValue<std::uint32_t>(CRC32::Hash(entry.Content));
    fields.WriteValue<std::uint32_t>(0x5821'0000);  // time
    fields.WriteValue<std::uint8_t>(20);            // version needed
    fields.WriteValue<std::uint8_t>('0');           // stored
    fields.WriteValue<std::uint16_t>(entry.Path.size());
    fields.WriteValue<std::uint32_t>(0100644);
    fields.WriteBytes(AsBytes(entry.Path));
    WriteHeader(archive, 0x74, 0x8200, fields.View());  // data follows; the name is UTF-8
    archive.WriteBytes(entry.Content);
}

Bytes Write(const PackageBuilder& package, const RarOptions& options) {
    ByteWriter archive;
    archive.WriteMagic("Rar!\x1A\x07\x00"sv);
    WriteHeader(archive, 0x73, options.Solid ? 0x08 : 0, Bytes(6));
    for (const PackageBuilder::Entry& entry : package.Entries())
        WriteEntry(archive, entry);
    WriteHeader(archive, 0x7B, 0, {});
    return archive.Take();
}

}  // namespace Rar4

namespace Rar5 {

// The archive records this exponent while Stretch uses 1 << 8 = 256 rounds, so a reader derives
// the same key only if both keep using this constant.
constexpr int RoundsLog2 = 8;

// Each byte carries seven bits, lowest first, and a set high bit says that more follow: 300
// becomes AC 02. Zero still takes one byte.
void WriteNumbers(ByteWriter& writer, std::initializer_list<std::uint64_t> numbers) {
    for (std::uint64_t number : numbers) {
        for (; number >= 0x80; number >>= 7)
            writer.WriteValue<std::uint8_t>(number | 0x80);
        writer.WriteValue<std::uint8_t>(number);
    }
}

// The length counts the content alone, not the bytes of the length itself.
Bytes WithLength(ByteView content) {
    ByteWriter writer;
    WriteNumbers(writer, {content.size()});
    writer.WriteBytes(content);
    return writer.Take();
}

// The checksum covers the length prefix as well as the fields, so the prefix has to be in place
// before hashing.
Bytes Header(ByteView fields) {
    const Bytes body = WithLength(fields);
    ByteWriter header;
    header.WriteValue<std::uint32_t>(CRC32::Hash(body));
    header.WriteBytes(body);
    return header.Take();
}

class Writer {
public:
    explicit Writer(RarOptions options) : m_options(std::move(options)), m_key{.Secret = Stretch(0)} {}

    Bytes Write(const PackageBuilder& package) {
        m_archive.WriteMagic("Rar!\x1A\x07\x01\x00"sv);
        // This header stays in the clear because a reader needs its salt and round count to
        // decrypt the ones after it. It names no IV, as each encrypted header is preceded by its
        // own copy.
        if (m_options.EncryptHeaders)
            m_archive.WriteBytes(Header(CipherFields({4, 0}, {})));
        WriteHeader(m_options.Solid ? Bytes{1, 0, 4} : Bytes{1, 0, 0});
        for (const PackageBuilder::Entry& entry : package.Entries())
            WriteEntry(entry);
        WriteHeader(Bytes{5, 0, 0});
        return m_archive.Take();
    }

private:
    std::array<std::uint8_t, 32> Stretch(int extraRounds) const {
        std::array<std::uint8_t, 32> result{};
        // The -1 makes OpenSSL measure the password up to its terminating zero. The key takes 256
        // rounds and the password check 288, which keeps the two values apart.
        PKCS5_PBKDF2_HMAC(m_options.Password.c_str(), -1, m_salt.data(), static_cast<int>(m_salt.size()),
                          (1 << RoundsLog2) + extraRounds, EVP_sha256(), result.size(), result.data());
        return result;
    }

    /// RAR pads with zeros, so the block of padding that the cipher adds is dropped.
    Bytes Encrypt(Bytes plainText) const {
        // The parameter is a copy, so padding it leaves the entry's content alone. 20 bytes grow
        // to 32, and the ciphertext is cut back to 32; empty content stays empty.
        plainText.resize(Align(plainText.size(), 16));
        Bytes cipherText = Aes::Encrypt(plainText, m_key);
        cipherText.resize(plainText.size());
        return cipherText;
    }

    /// Says how to derive the key and how to tell a wrong password.
    Bytes CipherFields(std::initializer_list<std::uint64_t> lead, ByteView iv) const {
        Bytes check(8);
        const auto stretched = Stretch(32);
        // Folds 32 bytes into 8: bytes 0, 8, 16 and 24 all end up in check[0].
        for (std::size_t i = 0; i < stretched.size(); ++i)
            check[i % check.size()] ^= stretched[i];
        std::array<std::uint8_t, SHA256_DIGEST_LENGTH> checkDigest{};
        SHA256(check.data(), check.size(), checkDigest.data());

        ByteWriter fields;
        WriteNumbers(fields, lead);
        WriteNumbers(fields, {0, 1, RoundsLog2});  // AES-256, with a password check
        // The order is fixed by the format. The last field is the start of a digest over the check
        // value, by which a reader can tell a damaged check from a wrong password.
        for (const ByteView field : {ByteView(m_salt), iv, ByteView(check), ByteView(checkDigest).first(4)})
            fields.WriteBytes(field);
        return fields.Take();
    }

    void WriteHeader(ByteView fields) {
        if (m_options.EncryptHeaders)
            m_archive.WriteBytes(m_key.IV);
        m_archive.WriteBytes(m_options.EncryptHeaders ? Encrypt(Header(fields)) : Header(fields));
    }

    void WriteEntry(const PackageBuilder::Entry& entry) {
        const bool encrypted = !m_options.Password.empty();
        const bool isLink = std::ranges::find(m_options.Links, entry.Path) != m_options.Links.end();
        const Bytes stored = encrypted ? Encrypt(entry.Content) : entry.Content;
        ByteWriter extra;
        if (encrypted)
            extra.WriteBytes(WithLength(CipherFields({1}, m_key.IV)));
        if (isLink) {
            ByteWriter redirection;
            WriteNumbers(redirection, {5, 1, 0});  // a redirection: a Unix symbolic link
            redirection.WriteBytes(WithLength(entry.Content));
            extra.WriteBytes(WithLength(redirection.View()));
        }
        ByteWriter fields;
        // When there is an extra area, its size has to come before the data size that the next
        // numbers begin with.
        if (!extra.View().empty())
            WriteNumbers(fields, {2, 3, extra.View().size()});  // a file, with an extra area and data
        else
            WriteNumbers(fields, {2, 2});
        const std::uint64_t mode = isLink ? 0120777 : 0100644;
        // The two sizes differ under encryption: a 5-byte file is stored as 16 bytes but still
        // unpacks to 5. The checksum below is likewise that of the unpacked content.
        WriteNumbers(fields, {stored.size(), 4, entry.Content.size(), mode});  // 4: with a checksum
        fields.WriteValue<std::uint32_t>(CRC32::Hash(entry.Content));
        WriteNumbers(fields, {0, 1});  // stored, made on Unix
        fields.WriteBytes(WithLength(AsBytes(entry.Path)));
        // The extra area has to close the header, since readers find it by counting its size back
        // from the end.
        fields.WriteBytes(extra.View());
        WriteHeader(fields.View());
        m_archive.WriteBytes(stored);
    }

    RarOptions m_options;
    Bytes m_salt = Noise(16, 1);
    // Must stay below m_options and m_salt: its initialiser calls Stretch, which reads both.
    Aes::Key m_key;
    ByteWriter m_archive;
};

}  // namespace Rar5
}  // namespace

Bytes ToRar(const PackageBuilder& package, const RarOptions& options) {
    return options.Version == 4 ? Rar4::Write(package, options) : Rar5::Writer(options).Write(package);
}

}  // namespace Builders
