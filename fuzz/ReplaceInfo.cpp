// The content of a binary replace descriptor, sealed as a package carries it, so that it reaches the parser behind
// the cipher and the checksums.
#include "KelvaneDataCore/Formats/Aes.h"
#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Formats/Lz4.h"
#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Packages/Descriptors/BinaryReplaceInfo.h"
#include "Support/Fuzzing.h"

using namespace KelvaneDataCore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PackageSecrets& secrets = Fuzzing::Secrets();
    static const Aes::Key key = Aes::DeriveKey(secrets.ReplaceInfoKeyBytes, secrets.ReplaceInfoSaltBytes);

    const ByteView payload(data, size);
    const Bytes block = Lz4::EncodeBlock(payload);
    ByteWriter plainText;
    plainText.WriteValue<std::uint32_t>(payload.size());
    plainText.WriteValue<std::uint32_t>(block.size());
    plainText.WriteValue<std::uint64_t>(CRC64::Hash(payload));
    plainText.WriteBytes(block);
    plainText.WriteValue<std::uint64_t>(CRC64::Hash(block));
    ByteWriter sealed;
    sealed.WriteStringZ("nBfI\1");
    sealed.WriteBytes(Aes::Encrypt(plainText.View(), key));

    Fuzzing::Refused([&] { BinaryInfoReplaceDeserialize(sealed.View(), secrets).ToString(); });
    return 0;
}
