/*
 * Cuts a script at its option markers into a head and a list of slots, each with the plain text
 * that follows it. Fill joins these pieces again with the selected values. Matches goes the other
 * way: it strips the head from a given script, then Search looks for values that account for all
 * the rest.
 */
#include "KelvaneData/Workflow/ScriptTemplate.h"

#include <algorithm>
#include <deque>
#include <map>

#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

// Changes `text` only on success, so a failed test leaves the view where it was.
bool Consume(std::string_view& text, std::string_view beginning) {
    if (!text.starts_with(beginning))
        return false;
    text.remove_prefix(beginning.size());
    return true;
}

}  // namespace

/// Tries the values of each option where it first appears, and holds it to that value from there on.
struct ScriptTemplate::Search {
    const ScriptTemplate& Script;
    // One null pointer for each option; null means that no value is being tried for it yet.
    std::vector<const std::vector<std::string>*> Chosen{Script.m_options.size()};
    /// Only values that cannot be told apart need many tries, and those could need more than anyone would wait for.
    int TriesLeft = 10'000;

    // Both arguments are copies, so a failed try needs no undoing. With values "1" and "12", text
    // after ";" and rest "12;", the value "1" leaves "2;" and fails on ";", then "12" leaves ";"
    // and succeeds.
    bool Matches(std::span<const Slot> slots, std::string_view rest) {
        for (; !slots.empty() && Chosen[slots.front().Option]; slots = slots.subspan(1)) {
            const Slot& slot = slots.front();
            const std::vector<std::string>& value = *Chosen[slot.Option];
            if (slot.Position >= value.size() || !Consume(rest, ToAscii(value[slot.Position])) ||
                !Consume(rest, slot.TextAfter))
                return false;
        }
        if (slots.empty())
            return rest.empty();

        const std::size_t option = slots.front().Option;
        for (const std::vector<std::string>& value : Script.m_options[option].Values) {
            Chosen[option] = &value;
            // All levels share the count. Once it is used up every further try fails, so the
            // answer is then false even if some untried choice would fit.
            if (--TriesLeft >= 0 && Matches(slots, rest))
                return true;
        }
        // An outer option may go on to its next value, and this one must then be open again.
        Chosen[option] = nullptr;
        return false;
    }
};

ScriptTemplate::ScriptTemplate(std::string_view script, std::span<const PackageOption> options) : m_options(options) {
    // In descending order a marker comes before every one that is its beginning.
    std::map<std::string, std::deque<Slot>, std::greater<>> unused;
    // Options with the same marker share one queue, so the places of the earlier option are handed
    // out first.
    for (std::size_t option = 0; option < options.size(); ++option) {
        for (const std::vector<std::string>& value : options[option].Values) {
            for (std::size_t position = 0; position < value.size(); ++position)
                unused[ToAscii(options[option].Marker(position))].push_back({option, position});
        }
    }

    // Plain text belongs to the latest slot, or to the head while there is none.
    const auto keep = [&](std::size_t length) {
        (m_slots.empty() ? m_head : m_slots.back().TextAfter) += script.substr(0, length);
        script.remove_prefix(length);
    };
    for (std::size_t next = 0; (next = script.find(MarkerPrefix)) != std::string_view::npos;) {
        keep(next);
        const auto marker =
            std::ranges::find_if(unused, [&](const auto& entry) { return script.starts_with(entry.first); });
        if (marker == unused.end() || marker->second.empty()) {
            // Only the prefix is kept as text, which moves the search forward and still lets a
            // marker right behind it be found.
            keep(MarkerPrefix.size());
        } else {
            m_slots.push_back(marker->second.front());
            marker->second.pop_front();
            script.remove_prefix(marker->first.size());
        }
    }
    keep(script.size());
}

std::string ScriptTemplate::Fill() const {
    std::string script = m_head;
    for (const Slot& slot : m_slots) {
        const PackageOption& option = m_options[slot.Option];
        if (slot.Position >= option.SelectedValues().size())
            throw FormatError("The selected value has no text for " + option.Marker(slot.Position) + ".");
        script += ToAscii(option.SelectedValues()[slot.Position]) + slot.TextAfter;
    }
    return script;
}

bool ScriptTemplate::Matches(std::string_view script) const {
    return Consume(script, m_head) && Search{*this}.Matches(m_slots, script);
}

}  // namespace KelvaneData
