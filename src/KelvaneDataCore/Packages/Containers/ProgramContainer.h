#pragma once

#include <optional>

#include "KelvaneDataCore/Packages/Containers/ChildProcess.h"
#include "KelvaneDataCore/Packages/Containers/SequentialContainer.h"
#include "KelvaneDataCore/Packages/PackageLoadData.h"

namespace KelvaneDataCore {

/// An archive unpacked by the `7zz` program, which reads the solid and encrypted RAR archives and the 7z coders that
/// libarchive cannot.
class ProgramContainer : public SequentialContainer {
public:
    /// What unpacking writes of one entry: a file, or the path that a link leads to.
    struct Written {
        Container::Item Entry;
        bool IsFile = true;
    };

    /// `format` is 7zz's option for the kind of archive, such as "-t7z". With `memory`, a pass holds that much of the
    /// memory that unpacking shares, for what the program takes.
    ProgramContainer(const PackageLoadData& loadData, std::string format, const std::filesystem::path& baseDir,
                     std::string password, std::optional<std::uint64_t> memory = {});

private:
    std::unique_ptr<ChildProcess> Run(std::string command, std::string option) const;
    void List();
    std::unique_ptr<Pass> StartPass() override;

    std::filesystem::path m_program;
    std::string m_password;
    std::string m_formatOption;
    std::optional<std::uint64_t> m_memory;
    FileDescriptor m_file;
    std::vector<Written> m_written;
};

}  // namespace KelvaneDataCore
