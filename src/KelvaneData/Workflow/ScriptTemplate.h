#pragma once

#include <span>
#include <string>
#include <vector>

#include "KelvaneDataCore/Packages/PackageParts.h"

namespace KelvaneData {

/// A package's script, with the places where its options' values go.
class ScriptTemplate {
public:
    /// Where one marker is the beginning of another, the longer one counts. A marker counts as many times as its
    /// option has values, and is plain text after that. `options` must outlive this.
    ScriptTemplate(std::string_view script, std::span<const KelvaneDataCore::PackageOption> options);

    /// The script with the selected values. Throws FormatError when one of them lacks a text that is asked for.
    std::string Fill() const;

    /// Whether some choice of values gives exactly `script`.
    bool Matches(std::string_view script) const;

private:
    /// The text at `Position` of an option's value, and the plain text up to the next such place.
    struct Slot {
        std::size_t Option;
        std::size_t Position;
        std::string TextAfter;
    };
    struct Search;

    std::span<const KelvaneDataCore::PackageOption> m_options;
    std::string m_head;
    std::vector<Slot> m_slots;
};

}  // namespace KelvaneData
