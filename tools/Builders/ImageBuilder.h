#pragma once

#include "KelvaneDataCore/Formats/PeResources.h"

namespace Builders {

struct ImageResource {
    KelvaneDataCore::ResourcePath Path;
    std::string Content;
};

/// A small PE32+ library whose code section starts with `code`. The same arguments give the same bytes.
KelvaneDataCore::Bytes Image(std::string_view code, const std::vector<ImageResource>& resources = {});

/// The content of one resource of any image. Throws when it is missing.
std::string ResourceText(KelvaneDataCore::Bytes image, const KelvaneDataCore::ResourcePath& path);

}  // namespace Builders
