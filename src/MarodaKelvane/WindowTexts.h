#pragma once

#include <QVariantMap>

#include "KelvaneDataCore/Game/GameProfile.h"

namespace MarodaKelvane {

/// The localised texts that take the place of an edition layout's fixed captions, by element name. A search box's
/// entry is its placeholder; the description view's picture texts are under "pictureMissing" and "pictureUnreadable".
QVariantMap WindowTexts(KelvaneDataCore::GameType type, bool savesMode);

/// The build's version, as the window shows it from the start.
QString VersionText();

}  // namespace MarodaKelvane
