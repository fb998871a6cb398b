#pragma once

#include "Builders/PackageBuilder.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace TestSupport {

/// A `Pair` element; `more` is XML to go inside it.
std::string Pair(const std::string& source, const std::string& target, const std::string& more = {});

/// An info_replace descriptor's content that gives entity 3 of the templates file that health.
std::string HealthRule(const std::string& health);

/// A package that changes a sample game in every way there is. All that it installs mentions `mark` (three digits),
/// except for the prepacked files, which mention `blobMark`.
Builders::PackageBuilder MixedPackage(KelvaneDataCore::GameType type, const std::string& mark,
                                      const std::string& blobMark);

}  // namespace TestSupport
