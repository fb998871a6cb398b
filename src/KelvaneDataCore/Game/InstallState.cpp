/*
 * Keeps the progress of an install as a single 32-bit number in a file at the game root. A missing
 * file reads as None, and writing goes through ReplaceFile.
 */
#include "KelvaneDataCore/Game/InstallState.h"

#include "KelvaneDataCore/Formats/StreamHelpers.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Errors.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {

InstallState ReadInstallState(const fs::path& gameRoot) {
    const fs::path path = gameRoot / InstallStateFileName;
    if (!fs::exists(path))
        return InstallState::None;
    const Bytes bytes = ReadAllBytes(path);
    // Read inside NamingFile so that a complaint about the content names this file.
    return NamingFile(path, [&] { return static_cast<InstallState>(ByteReader(bytes).ReadValue<std::uint32_t>()); });
}

void WriteInstallState(const fs::path& gameRoot, InstallState state) {
    ByteWriter writer;
    writer.WriteValue<std::uint32_t>(static_cast<std::uint32_t>(state));
    ReplaceFile(gameRoot / InstallStateFileName, writer.View());
}

}  // namespace KelvaneDataCore
