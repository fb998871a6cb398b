#pragma once

#include "KelvaneDataCore/Packages/Containers/RarHeaders.h"
#include "KelvaneDataCore/Packages/Containers/SequentialContainer.h"

namespace KelvaneDataCore {

/// A 7z archive, or a RAR archive that is neither solid nor encrypted.
class LibarchiveContainer : public SequentialContainer {
public:
    /// Without `rar` the content is a 7z archive whose coders have been weighed. With `memory`, a pass holds that much
    /// of the memory that unpacking shares.
    LibarchiveContainer(PackageFileStream content, std::string name, std::optional<RarHeaders> rar,
                        std::optional<std::uint64_t> memory = {});

private:
    std::unique_ptr<Pass> StartPass() override;

    PackageFileStream m_content;
    std::optional<RarHeaders> m_rar;
    std::optional<std::uint64_t> m_memory;
};

}  // namespace KelvaneDataCore
