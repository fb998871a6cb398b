#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace KelvaneData {

/// Some of the pixels of a bitmap, by index, one bit each: small enough to stay in the processor's caches where the
/// bitmap does not, and gone through in the bitmap's order.
class PixelSet {
public:
    explicit PixelSet(std::size_t pixels = 0) : m_words((pixels + 63) / 64) {}

    bool Contains(std::size_t pixel) const { return (m_words[pixel / 64] >> pixel % 64 & 1) != 0; }
    void Add(std::size_t pixel) { m_words[pixel / 64] |= Bit(pixel); }
    void Remove(std::size_t pixel) { m_words[pixel / 64] &= ~Bit(pixel); }
    void Clear() { std::ranges::fill(m_words, 0); }

    /// Calls `visit` with each pixel in the set, in increasing order.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t word = 0; word < m_words.size(); ++word) {
            for (std::uint64_t bits = m_words[word]; bits != 0; bits &= bits - 1)
                visit(static_cast<int>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
        }
    }

private:
    static std::uint64_t Bit(std::size_t pixel) { return std::uint64_t{1} << pixel % 64; }

    std::vector<std::uint64_t> m_words;
};

}  // namespace KelvaneData
