#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace KelvaneDataCore {

/// Orders names as the user's language does, except that a name comes after a shorter one it contains.
class NameLengthComparer {
public:
    NameLengthComparer();
    ~NameLengthComparer();

    /// Negative when `a` comes first, positive when `b` does.
    int Compare(std::string_view a, std::string_view b) const;

    /// Sorts stably by `nameOf(item)`. The order has cycles, which the standard sorts may answer by leaving their
    /// range; a plain merge sort takes each item exactly once per pass whatever it is told.
    template <class Item, class NameOf>
    void Sort(std::vector<Item>& items, NameOf nameOf) const {
        const std::size_t count = items.size();
        for (std::size_t run = 1; run < count; run *= 2) {
            std::vector<Item> merged;
            merged.reserve(count);
            for (std::size_t start = 0; start < count; start += 2 * run) {
                const std::size_t middle = std::min(start + run, count);
                const std::size_t end = std::min(middle + run, count);
                for (std::size_t left = start, right = middle; left < middle || right < end;) {
                    const bool takeRight =
                        left == middle || (right < end && Compare(nameOf(items[right]), nameOf(items[left])) < 0);
                    merged.push_back(std::move(items[takeRight ? right++ : left++]));
                }
            }
            items = std::move(merged);
        }
    }

private:
    struct Collation;
    std::unique_ptr<Collation> m_collation;
};

}  // namespace KelvaneDataCore
