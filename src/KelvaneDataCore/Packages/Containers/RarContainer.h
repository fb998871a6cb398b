#pragma once

#include "KelvaneDataCore/Packages/Containers/ChildProcess.h"
#include "KelvaneDataCore/Packages/Containers/RarHeaders.h"
#include "KelvaneDataCore/Packages/Containers/SequentialContainer.h"
#include "KelvaneDataCore/Packages/PackageLoadData.h"

namespace KelvaneDataCore {

/// A RAR archive unpacked by the `7zz` program, which also reads the solid and encrypted ones that libarchive cannot.
class RarContainer : public SequentialContainer {
public:
    RarContainer(const PackageLoadData& loadData, const RarHeaders& headers, const std::filesystem::path& baseDir,
                 std::string password);

private:
    std::unique_ptr<ChildProcess> Run(std::string command, std::string option) const;
    void List();
    std::unique_ptr<Pass> StartPass() override;

    std::filesystem::path m_program;
    std::string m_password;
    std::string m_formatOption;
    FileDescriptor m_file;
};

}  // namespace KelvaneDataCore
