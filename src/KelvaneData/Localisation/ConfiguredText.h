#pragma once

#include <QString>
#include <string_view>

#include "KelvaneDataCore/Foundation/KVXElement.h"

namespace KelvaneData {

/// The text of an element of config.xml or, when it has none, the localised text that `idAttribute` names.
QString ConfiguredText(const KelvaneDataCore::KVXElement& element, std::string_view idAttribute = "stringID");

}  // namespace KelvaneData
