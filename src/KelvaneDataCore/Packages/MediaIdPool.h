#pragma once

#include <random>
#include <span>
#include <unordered_set>

namespace KelvaneDataCore {

/// Hands out random IDs for new sounds: none twice, and none that the game uses.
class MediaIdPool {
public:
    /// `usedMediaIds` is ascending and outlives the pool.
    explicit MediaIdPool(std::span<const int> usedMediaIds) : m_usedMediaIds(usedMediaIds) {}

    int Draw();

private:
    std::span<const int> m_usedMediaIds;
    std::unordered_set<int> m_generatedMediaIds;
    std::mt19937 m_random{std::random_device()()};
};

}  // namespace KelvaneDataCore
