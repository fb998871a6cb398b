#include "KelvaneDataCore/Packages/MediaIdPool.h"

#include <algorithm>

namespace KelvaneDataCore {

int MediaIdPool::Draw() {
    // The range grows before it fills up, so a free ID is always found soon.
    const auto taken = static_cast<int>(m_usedMediaIds.size() + m_generatedMediaIds.size());
    std::uniform_int_distribution candidates(1, std::max(999'999, 2 * taken));
    while (true) {
        const int id = candidates(m_random);
        if (!std::ranges::binary_search(m_usedMediaIds, id) && m_generatedMediaIds.insert(id).second)
            return id;
    }
}

}  // namespace KelvaneDataCore
