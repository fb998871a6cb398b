#pragma once

#include <string>
#include <string_view>

namespace KelvaneData::WeaponEditorNames {

/// What players call the weapon with that object name, whatever its case; the object name itself when it is unknown.
std::string GetWeaponName(std::string_view name);

}  // namespace KelvaneData::WeaponEditorNames
