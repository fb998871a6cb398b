#include "KelvaneDataCore/Formats/Lz4.h"

#include <memory>
#include <string>

#include <lz4.h>
#include <lz4frame.h>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore::Lz4 {
namespace {

/// LZ4 cannot shrink anything further than this.
constexpr std::uint64_t MaxRatio = 255;

char* AsChars(Bytes& bytes) {
    return reinterpret_cast<char*>(bytes.data());
}

}  // namespace

Bytes EncodeBlock(ByteView content) {
    if (content.size() > LZ4_MAX_INPUT_SIZE)
        throw std::length_error("The data is too large for one LZ4 block.");
    const int size = static_cast<int>(content.size());
    Bytes block(LZ4_compressBound(size));
    block.resize(LZ4_compress_default(AsText(content).data(), AsChars(block), size, static_cast<int>(block.size())));
    return block;
}

Bytes DecodeBlock(ByteView block, std::uint64_t size) {
    if (block.size() <= LZ4_MAX_INPUT_SIZE && size <= LZ4_MAX_INPUT_SIZE && size / MaxRatio <= block.size()) {
        Bytes content(size);
        const int expected = static_cast<int>(size);
        if (LZ4_decompress_safe(AsText(block).data(), AsChars(content), static_cast<int>(block.size()), expected) ==
            expected)
            return content;
    }
    throw FormatError("The LZ4 block is damaged.");
}

void DecodeFrame(InputStream& frame, const ByteSink& sink) {
    LZ4F_dctx* created = nullptr;
    if (LZ4F_isError(LZ4F_createDecompressionContext(&created, LZ4F_VERSION)))
        throw std::bad_alloc();
    const std::unique_ptr<LZ4F_dctx, decltype(&LZ4F_freeDecompressionContext)> context(created,
                                                                                       LZ4F_freeDecompressionContext);
    Bytes output(1 << 20);
    bool ended = false;
    // The stream is read to its end even after the frame's, since that is where a container tests its own checksum.
    frame.CopyTo([&](ByteView input) {
        for (bool moreOutput = false; !ended && (moreOutput || !input.empty());) {
            std::size_t written = output.size();
            std::size_t consumed = input.size();
            const std::size_t result =
                LZ4F_decompress(context.get(), output.data(), &written, input.data(), &consumed, nullptr);
            if (LZ4F_isError(result))
                throw FormatError(std::string("The LZ4 frame is damaged: ") + LZ4F_getErrorName(result) + ".");
            sink(ByteView(output).first(written));
            input = input.subspan(consumed);
            moreOutput = written == output.size();
            ended = result == 0;
        }
    });
    if (!ended)
        throw FormatError("The LZ4 frame ends too early.");
}

}  // namespace KelvaneDataCore::Lz4
