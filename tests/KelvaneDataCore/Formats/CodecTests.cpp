/*
 * Checks the hashes against known values, and the decompressors against data made by the LZO and
 * LZ4 libraries. Damaged or wrongly sized input has to end in a FormatError. The Brainfuck
 * interpreter is held to its limits in the same way.
 */
#include <gmock/gmock.h>
#include <lz4.h>
#include <lzo/lzo1x.h>

#include "Builders/Files.h"
#include "Builders/PrepackedBuilder.h"
#include "Builders/TempFolder.h"
#include "KelvaneDataCore/Formats/Brainfuck.h"
#include "KelvaneDataCore/Formats/Crc.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Formats/Lz4.h"
#include "KelvaneDataCore/Formats/Lzo.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace Builders;
using namespace KelvaneDataCore;

TEST(Hashes, AgreeWithPublishedCheckValues) {
    EXPECT_EQ(CRC32::Hash("123456789"), 0xCBF43926);
    EXPECT_EQ(CRC64::Hash("123456789"), 0x46A5A9388A5BEFFEU);
    EXPECT_EQ(Md5(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1(AsBytes("abc"))), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // U+00E4 and U+0416, by their low bytes.
    EXPECT_EQ(CRC64::Hash("äЖ"), CRC64::Hash(Bytes{0xE4, 0x16}));
}

TEST(Digest, TakesOnlyTheTailOfALongFile) {
    const TempFolder folder;
    // One byte more than the tail, so the tail digest must skip exactly the first byte.
    const Bytes content = Noise(DigestTailLength + 1, 1);
    WriteFile(folder / "long.dat", content);
    EXPECT_EQ(CalculateMD5File(folder / "long.dat", DigestScope::Tail), Md5(ByteView(content).subspan(1)));
    EXPECT_EQ(CalculateMD5File(folder / "long.dat", DigestScope::Whole), Md5(content));
}

TEST(Lzo, ReadsWhatTheLibraryWritesAndRefusesDamage) {
    // Noise gives many short matches, and five million zeros give extremely long ones, whose
    // lengths take many bytes to encode.
    for (const Bytes& content : {CompressibleNoise(100'000, 1), Bytes(5'000'000)}) {
        Bytes workspace(LZO1X_999_MEM_COMPRESS);
        // The library does not check the room for its output. The content's own size is enough
        // only because both contents compress.
        Bytes block(content.size());
        lzo_uint length = 0;
        ASSERT_EQ(lzo1x_999_compress(content.data(), content.size(), block.data(), &length, workspace.data()),
                  LZO_E_OK);
        block.resize(length);

        EXPECT_EQ(Lzo::Decompress(block, content.size()), content);
        EXPECT_EQ(Lzo::Decompress(Lzo::Compress(content), content.size()), content);
        // The size has to be exact: one byte too few is refused, and so is a huge one that the
        // block cannot fill.
        EXPECT_THROW(Lzo::Decompress(block, content.size() - 1), FormatError);
        EXPECT_THROW(Lzo::Decompress(block, UINT32_MAX), FormatError);
        EXPECT_THROW(Lzo::Decompress(ByteView(block).first(length / 2), content.size()), FormatError);
    }
}

TEST(Lz4, ReadsWhatTheLibraryWritesAndRefusesDamage) {
    for (const Bytes& content : {CompressibleNoise(100'000, 1), Bytes(5'000'000)}) {
        std::string block(content.size(), 0);
        const int size = static_cast<int>(content.size());
        // The library returns the length of the block, and 0 if it does not fit.
        block.resize(LZ4_compress_fast(AsText(content).data(), block.data(), size, size, 2));

        EXPECT_EQ(Lz4::DecodeBlock(AsBytes(block), content.size()), content);
        EXPECT_THROW(Lz4::DecodeBlock(AsBytes(block), content.size() + 1), FormatError);
        EXPECT_THROW(Lz4::DecodeBlock(AsBytes(block), INT32_MAX), FormatError);
    }
}

TEST(Lz4, DecodesAFrameOnlyWhenItIsWholeAndIntact) {
    // Content arrives in portions, which are joined here in the order of the calls.
    const auto decode = [](Bytes frame) {
        MemoryStream stream(std::move(frame));
        std::string content;
        Lz4::DecodeFrame(stream, [&](ByteView portion) { content += AsText(portion); });
        return content;
    };
    const std::string content = std::string(3'000'000, 'x').append(AsText(Noise(2'000'000, 1)));
    Bytes frame = Lz4Frame(AsBytes(content));
    // Compared with EXPECT_TRUE, as EXPECT_EQ would print five million characters on failure.
    EXPECT_TRUE(decode(frame) == content);
    EXPECT_THROW(decode({frame.begin(), frame.end() - 1}), FormatError);
    // One flipped bit can leave a frame that still decodes to the right length, so the checksum
    // has to be compared.
    frame[frame.size() / 2] ^= 1;
    EXPECT_THROW(decode(frame), FormatError);
}

TEST(Brainfuck, RunsAProgramButNotForever) {
    // Eight times eight plus one is 65, an A. The words are skipped, one more makes B, and after
    // clearing the cell, one less wraps round to 255.
    EXPECT_EQ(AsText(Brainfuck::DecodeBinary(AsBytes("++++++++[>++++++++<-]>+. a comment +.[-]-."))), "AB\xFF");
    // "+[]" loops silently until its steps run out, while "+[.]" reaches 1000 bytes of output
    // first. "<" leaves the tape on the left, and the last two have an unmatched bracket.
    for (const char* program : {"+[]", "+[.]", "+[>+]", "<", "[", "]"})
        EXPECT_THROW(Brainfuck::DecodeBinary(AsBytes(program), {.Steps = 1'000'000, .Output = 1000}), FormatError)
            << program;
}
