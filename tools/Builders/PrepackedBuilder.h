#pragma once

#include <map>

#include "Builders/PackageBuilder.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace Builders {

/// Game files back to back, with the index that lists them.
struct Prepacked {
    KelvaneDataCore::Bytes Blob;
    std::string Index;

    enum class Form { Raw, Lz4Frame };
    /// `files` maps game paths to their content.
    static Prepacked Of(const std::map<std::string, std::string>& files, KelvaneDataCore::GameType type,
                        Form form = Form::Raw);

    /// As `<name>.prepacked.dat` and `<name>.prepacked.xml`.
    PackageBuilder& AddTo(PackageBuilder& package, const std::string& name) const;
};

/// One LZ4 frame with a checksum of its content.
KelvaneDataCore::Bytes Lz4Frame(KelvaneDataCore::ByteView content);

}  // namespace Builders
