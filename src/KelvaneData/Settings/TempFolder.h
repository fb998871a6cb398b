#pragma once

#include <filesystem>

#include "KelvaneDataCore/Foundation/Folder.h"

namespace KelvaneData {

/// This program's own folder for its temporary files, made inside the folder `KelvaneTemp` of the system's temporary
/// folder, which the programs open side by side share. Only this user can enter either of them. The folder is removed
/// when the object goes; one that a killed program left behind is removed by the next start.
///
/// The program holds a lock on its folder for as long as it runs, which tells a neighbour's folder from a leftover.
class ProgramTempFolder {
public:
    explicit ProgramTempFolder(const std::filesystem::path& systemTemp);
    ProgramTempFolder(const ProgramTempFolder&) = delete;
    ProgramTempFolder& operator=(const ProgramTempFolder&) = delete;
    ~ProgramTempFolder();

    const std::filesystem::path& Path() const { return m_folder.Path(); }

private:
    KelvaneDataCore::Folder m_folder;
};

}  // namespace KelvaneData
