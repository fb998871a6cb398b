/*
 * Ties one game, its packages and the program's settings together and passes them to the free
 * functions that verify, pack and restore. Those calls are qualified because the plain names would
 * find the members themselves.
 */
#include "KelvaneDataCore/CoreClass.h"

#include "KelvaneDataCore/Install/Pack.h"
#include "KelvaneDataCore/Install/Restore.h"
#include "KelvaneDataCore/Packages/MoveBINModpacks.h"

namespace KelvaneDataCore {

CoreClass::CoreClass(GameType type, std::filesystem::path baseDir) : BaseDir(std::move(baseDir)), Game(type) {
    // Runs in the body because it needs both BaseDir and the game's profile, which are set by
    // then.
    MoveBINModpacks(BaseDir, Game.Profile);
}

GameStatus CoreClass::VerifyPatchFiles(std::vector<std::string> extraArchives) {
    return KelvaneDataCore::VerifyPatchFiles(Game, {.BaseDir = BaseDir,
                                                    .ExtraArchives = std::move(extraArchives),
                                                    .VerifyDllThreads = Threads.VerifyDll,
                                                    .VerifyDatThreads = Threads.VerifyDat});
}

std::vector<std::string> CoreClass::GetDATEditList() {
    return KelvaneDataCore::GetDATEditList(Packages, Game);
}

PackOutcome CoreClass::Pack(bool packCredits) {
    // Filled by position, so the order here must follow the fields of PackOptions.
    const PackOptions options{BaseDir, Secrets, Threads.Packing, packCredits, LanguageList};
    return KelvaneDataCore::Pack(Packages, Game, options, CancelRequested);
}

bool CoreClass::HasBackups() const {
    return KelvaneDataCore::HasBackups(Game);
}

void CoreClass::Restore() {
    RestoreGame(Game);
}

}  // namespace KelvaneDataCore
