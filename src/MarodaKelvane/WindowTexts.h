#pragma once

#include <QVariantMap>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace MarodaKelvane {

/// The localised texts that take the place of an edition layout's fixed captions, by element name. A search box's
/// entry is its placeholder.
QVariantMap WindowTexts(KelvaneDataCore::GameType type);

}  // namespace MarodaKelvane
