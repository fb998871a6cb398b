#pragma once

#include <memory>

#include "KelvaneDataCore/Game/GameProfile.h"

class QQmlEngine;
class QQuickWindow;

namespace VTKelvane::SelectKV {

/// Shows the edition's main window; null when that edition is already running or its start failed. Different editions
/// run side by side.
std::unique_ptr<QQuickWindow> Run(QQmlEngine& engine, KelvaneDataCore::GameType game);

}  // namespace VTKelvane::SelectKV
