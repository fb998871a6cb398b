#pragma once

#include "KelvaneDataCore/Packages/Containers/SequentialContainer.h"

namespace KelvaneDataCore {

/// A 7z archive, or a RAR archive that is neither solid nor encrypted.
class LibarchiveContainer : public SequentialContainer {
public:
    enum class Format { SevenZip, Rar };

    LibarchiveContainer(PackageFileStream content, std::string name, Format format);

private:
    std::unique_ptr<Pass> StartPass() override;

    PackageFileStream m_content;
    Format m_format;
};

}  // namespace KelvaneDataCore
