#include "Builders/RarWriter.h"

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
    header.WriteValue<std::uint16_t>(7 + fields.size());
    header.WriteBytes(fields);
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

constexpr int RoundsLog2 = 8;

void WriteNumbers(ByteWriter& writer, std::initializer_list<std::uint64_t> numbers) {
    for (std::uint64_t number : numbers) {
        for (; number >= 0x80; number >>= 7)
            writer.WriteValue<std::uint8_t>(number | 0x80);
        writer.WriteValue<std::uint8_t>(number);
    }
}

Bytes WithLength(ByteView content) {
    ByteWriter writer;
    WriteNumbers(writer, {content.size()});
    writer.WriteBytes(content);
    return writer.Take();
}

void WriteHeader(ByteWriter& archive, ByteView fields) {
    const Bytes header = WithLength(fields);
    archive.WriteValue<std::uint32_t>(CRC32::Hash(header));
    archive.WriteBytes(header);
}

std::array<std::uint8_t, 32> Stretch(const std::string& password, const Bytes& salt, int rounds) {
    std::array<std::uint8_t, 32> result{};
    PKCS5_PBKDF2_HMAC(password.c_str(), -1, salt.data(), static_cast<int>(salt.size()), rounds, EVP_sha256(),
                      result.size(), result.data());
    return result;
}

/// Enciphers `content` and returns the record that says how.
Bytes Encrypt(Bytes& content, const std::string& password) {
    const Bytes salt = Noise(16, 1);
    const Aes::Key key{.Secret = Stretch(password, salt, 1 << RoundsLog2)};
    const std::size_t paddedSize = Align(content.size(), 16);
    content = Aes::Encrypt(content, key);
    content.resize(paddedSize);

    Bytes check(8);
    const auto stretched = Stretch(password, salt, (1 << RoundsLog2) + 32);
    for (std::size_t i = 0; i < stretched.size(); ++i)
        check[i % check.size()] ^= stretched[i];
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> checkDigest{};
    SHA256(check.data(), check.size(), checkDigest.data());

    ByteWriter record;
    WriteNumbers(record, {1, 0, 1, RoundsLog2});  // encryption, its version, with a password check
    for (const ByteView field : {ByteView(salt), ByteView(key.IV), ByteView(check), ByteView(checkDigest).first(4)})
        record.WriteBytes(field);
    return WithLength(record.View());
}

void WriteEntry(ByteWriter& archive, const PackageBuilder::Entry& entry, const std::string& password) {
    Bytes stored = entry.Content;
    const Bytes extra = password.empty() ? Bytes() : Encrypt(stored, password);
    ByteWriter fields;
    if (extra.empty())
        WriteNumbers(fields, {2, 2});  // a file, with data
    else
        WriteNumbers(fields, {2, 3, extra.size()});
    WriteNumbers(fields, {stored.size(), 4, entry.Content.size(), 0100644});  // 4: with a checksum
    fields.WriteValue<std::uint32_t>(CRC32::Hash(entry.Content));
    WriteNumbers(fields, {0, 1});  // stored, made on Unix
    fields.WriteBytes(WithLength(AsBytes(entry.Path)));
    fields.WriteBytes(extra);
    WriteHeader(archive, fields.View());
    archive.WriteBytes(stored);
}

Bytes Write(const PackageBuilder& package, const RarOptions& options) {
    ByteWriter archive;
    archive.WriteMagic("Rar!\x1A\x07\x01\x00"sv);
    WriteHeader(archive, options.Solid ? Bytes{1, 0, 4} : Bytes{1, 0, 0});
    for (const PackageBuilder::Entry& entry : package.Entries())
        WriteEntry(archive, entry, options.Password);
    WriteHeader(archive, Bytes{5, 0, 0});
    return archive.Take();
}

}  // namespace Rar5
}  // namespace

Bytes ToRar(const PackageBuilder& package, const RarOptions& options) {
    return options.Version == 4 ? Rar4::Write(package, options) : Rar5::Write(package, options);
}

}  // namespace Builders
