#pragma once

#include "KelvaneDataCore/Packages/Containers/RarHeaders.h"
#include "KelvaneDataCore/Packages/Containers/SequentialContainer.h"

namespace KelvaneDataCore {

/// A 7z archive, or a RAR archive that is neither solid nor encrypted. A pass over a 7z archive holds what unpacking it
/// takes of the memory that unpacking shares.
class LibarchiveContainer : public SequentialContainer {
public:
    /// Without `rar` the content is a 7z archive.
    LibarchiveContainer(PackageFileStream content, std::string name, std::optional<RarHeaders> rar = {});

private:
    std::unique_ptr<Pass> StartPass() override;

    PackageFileStream m_content;
    std::optional<RarHeaders> m_rar;
    std::optional<std::uint64_t> m_memory;
};

}  // namespace KelvaneDataCore
