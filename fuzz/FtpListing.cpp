// A server's listing of a folder, by MLSD and by LIST, as the backup reads it to learn which files the server holds.
#include "KelvaneData/Services/FtpListing.h"

#include "Support/Fuzzing.h"

namespace {

/// Each name is read out of the listing, never made up: a name that it does not hold would have the backup take a
/// file for present that is not.
void RequireNamesOf(std::string_view listing, const KelvaneData::ListedFiles& files) {
    for (const auto& [name, size] : files) {
        if (name.empty() || listing.find(name) == std::string_view::npos)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view listing(reinterpret_cast<const char*>(data), size);
    RequireNamesOf(listing, KelvaneData::ParseMlsdListing(listing));
    RequireNamesOf(listing, KelvaneData::ParseLongListing(listing));
    return 0;
}
