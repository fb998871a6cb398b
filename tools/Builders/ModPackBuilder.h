#pragma once

#include <optional>

#include "Builders/PackageBuilder.h"
#include "KelvaneDataCore/Game/GameProfile.h"

namespace Builders {

class ModPackBuilder {
public:
    /// Without a name the mod pack is of version 1.
    explicit ModPackBuilder(KelvaneDataCore::GameType game, std::optional<std::string> name = {})
        : m_game(game), m_name(std::move(name)) {}

    ModPackBuilder& Add(std::string fileName, KelvaneDataCore::Bytes packageFile);
    /// As a zip package.
    ModPackBuilder& Add(std::string fileName, const PackageBuilder& package);

    KelvaneDataCore::Bytes Build() const;

private:
    KelvaneDataCore::Bytes Table(std::uint64_t firstOffset) const;

    KelvaneDataCore::GameType m_game;
    std::optional<std::string> m_name;
    std::vector<PackageBuilder::Entry> m_packages;
};

}  // namespace Builders
