#include "KelvaneDataCore/Formats/Lzo.h"

#include <dlfcn.h>
#include <lzo/lzo1x.h>

#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Helpers.h"

namespace KelvaneDataCore::Lzo {
namespace {

/// LZO1X cannot shrink anything further than this.
constexpr std::uint64_t MaxRatio = 256;

void* LoadLibrary() {
    void* library = ::dlopen((Helpers::BaseDir() / BinFolder / LzoLibraryName).c_str(), RTLD_NOW);
    return library ? library : ::dlopen("liblzo2.so.2", RTLD_NOW);
}

template <class Function>
Function* Resolve(const char* name) {
    static void* const library = LoadLibrary();
    void* function = library ? ::dlsym(library, name) : nullptr;
    if (!function)
        throw std::runtime_error("Cannot load library " + std::string(LzoLibraryName));
    return reinterpret_cast<Function*>(function);
}

}  // namespace

Bytes Compress(ByteView content) {
    static auto* const compress = Resolve<decltype(lzo1x_1_compress)>("lzo1x_1_compress");
    Bytes workspace(LZO1X_1_MEM_COMPRESS);
    Bytes block(content.size() + content.size() / 16 + 67);  // the library's worst case
    lzo_uint length = block.size();
    compress(content.data(), content.size(), block.data(), &length, workspace.data());
    block.resize(length);
    return block;
}

Bytes Decompress(ByteView block, std::uint64_t size) {
    static auto* const decompress = Resolve<decltype(lzo1x_decompress_safe)>("lzo1x_decompress_safe");
    if (!block.empty() && size / MaxRatio <= block.size()) {
        Bytes content(size);
        lzo_uint length = content.size();
        if (decompress(block.data(), block.size(), content.data(), &length, nullptr) == LZO_E_OK && length == size)
            return content;
    }
    throw FormatError("The LZO block is damaged.");
}

}  // namespace KelvaneDataCore::Lzo
