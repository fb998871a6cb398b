#pragma once

#include "KelvaneData/Localisation/Languages.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace KelvaneData {

/// The placeholders of the texts that speak of the game and its files.
inline LangRepl ProfileTexts(const KelvaneDataCore::GameProfile& game) {
    return {{"type", game.GameLabel},
            {"exefile", game.ExeName},
            {"version", game.SupportedVersion},
            {"patch", game.PatchName},
            {"patchbak", ".plevBak"}};
}

}  // namespace KelvaneData
