/*
 * Works with what a package's placeholders and conditions stand for: chosen option values, dice
 * and computed values. Reading goes through Variables(), which leads a package with a parent to
 * the parent's set, while SetVariables, RollDice and ComputeData change the package's own.
 * ReplaceAllVariables uses whatever the last RollDice and ComputeData left, so both must run
 * before texts are filled with their values.
 */
#include "KelvaneDataCore/Packages/Package.h"

#include <algorithm>
#include <random>

#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/MediaIdPool.h"

namespace KelvaneDataCore {
namespace {

// With two texts, the indexes 0 and 1 give a text; 2 or a negative index gives nothing.
std::optional<std::string> SelectedText(const PackageOption& option, int valueIndex) {
    const auto texts = option.SelectedValues();
    return valueIndex >= 0 && valueIndex < std::ssize(texts) ? std::optional(texts[valueIndex]) : std::nullopt;
}

// "!" and plain conditions compare text, while ">" and "<" compare numbers and exclude the bound:
// "10" meets ">9" but not ">10". If either side is not a number, the condition is not met.
bool Meets(std::string_view value, std::string_view condition) {
    if (condition.starts_with('!'))
        return value != condition.substr(1);
    if (!condition.starts_with('>') && !condition.starts_with('<'))
        return value == condition;
    const auto number = TryParseNumber<double>(value);
    const auto bound = TryParseNumber<double>(condition.substr(1));
    return number && bound && (condition.starts_with('>') ? *number > *bound : *number < *bound);
}

/// The value of the placeholder with `name` between its braces, where `spell` says how names are written.
template <class Spell>
std::optional<std::string> LookUp(const PackageVariables& variables, std::string_view name, bool withDice,
                                  Spell spell) {
    // "Option3|1" splits into "Option3" and index 1, and without a bar the index is 0. If what
    // follows the bar is no number, the options are skipped.
    const std::size_t bar = name.find('|');
    const auto valueIndex = bar == std::string_view::npos ? 0 : TryParseNumber<int>(name.substr(bar + 1));
    for (const PackageOption& option : variables.Options) {
        // The first option with this name ends the search, even when it has no text at that index;
        // the placeholder then stays as it is.
        if (valueIndex && name.substr(0, bar) == spell("Option" + option.ID))
            return SelectedText(option, *valueIndex);
    }
    for (const auto& [id, computed] : variables.ComputeDatas) {
        if (name == spell("Compute" + id))
            return computed.ComputedData;
    }
    // Without withDice a die's name counts as unknown, so its placeholder is left in the text.
    for (const auto& [id, die] : variables.Dice) {
        if (withDice && name == spell("Dice" + id))
            return std::to_string(die.Selected);
    }
    return std::nullopt;
}

// The exact spelling is tried first. With LowerCase set and a value of "Red", {Option3} gives
// "Red" and {option3} gives "red"; a spelling such as {OPTION3} matches neither form.
std::optional<std::string> ValueOf(const PackageVariables& variables, std::string_view name, Placeholders also) {
    if (auto value = LookUp(variables, name, also.Dice, std::identity()); value || !also.LowerCase)
        return value;
    const auto value = LookUp(variables, name, also.Dice, ToLower);
    return value ? std::optional(ToLower(*value)) : std::nullopt;
}

}  // namespace

void Package::SetVariables(PackageVariables variables) {
    // A new package bears NoName, so its name must be set before any variables are given to it. An
    // empty set is accepted for an unnamed package.
    if (!IsNamed() && !(variables.Options.empty() && variables.Dice.empty() && variables.ComputeDatas.empty()))
        throw FormatError("Setting for children packages is not allowed.");
    m_variables = std::move(variables);
}

std::optional<std::string> Package::GetSelectedOptionValue(std::string_view optionId, int valueIndex) const {
    const auto option = std::ranges::find(Options(), optionId, &PackageOption::ID);
    return option == Options().end() ? std::nullopt : SelectedText(*option, valueIndex);
}

bool Package::HasSelectedValue(const OptionBinding& binding) const {
    // A missing option gives an empty optional, which equals no bound value, so the answer is then
    // false.
    return !binding.OptionVal || binding.OptionVal == GetSelectedOptionValue(binding.OptionID, binding.OptionValIndx);
}

// Every condition must hold, so ">2,<5" accepts 3 and 4. Without a selected value the answer is
// false, even for a "!" condition.
bool Package::OptionConditions(std::string_view optionId, std::string_view conditions, int valueIndex) const {
    const auto value = GetSelectedOptionValue(optionId, valueIndex);
    return value && std::ranges::all_of(Split(conditions, ','),
                                        [&](const std::string& condition) { return Meets(*value, condition); });
}

bool Package::OptionConditions(const OptionBinding& binding) const {
    return !binding.OptionVal || OptionConditions(binding.OptionID, *binding.OptionVal, binding.OptionValIndx);
}

bool Package::OptionConditions(std::string_view text) const {
    return text.empty() || OptionConditions(OptionBinding::Parse(text));
}

std::string Package::ReplaceAllVariables(std::string_view text, Placeholders also) const {
    // One pass, so that a value which looks like a placeholder is taken as it is.
    std::string filled;
    for (std::size_t close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
        // Takes the nearest opening brace before the closing one. With "V" as the value,
        // "{x{Option3}/f" becomes "{xV/f".
        const std::size_t open = text.rfind('{', close);
        const auto value = open == std::string_view::npos
                               ? std::nullopt
                               : ValueOf(Variables(), text.substr(open + 1, close - open - 1), also);
        // Without a value the text is copied up to and including the closing brace, which leaves
        // an unknown placeholder or a stray brace unchanged.
        filled += text.substr(0, value ? open : close + 1);
        filled += value.value_or("");
        text.remove_prefix(close + 1);
    }
    filled += text;
    return filled;
}

void Package::RollDice() {
    // Seeded once per thread, so threads share no generator and need no lock.
    thread_local std::mt19937_64 random{std::random_device()()};
    for (auto& [id, die] : m_variables.Dice) {
        // The distribution demands that its lower bound is not above its upper one, so a die
        // declared from 6 to 1 rolls 1 to 6. Both ends can come up.
        const auto [low, high] = std::minmax(die.Min, die.Max);
        die.Selected = std::uniform_int_distribution(low, high)(random);
    }
}

void Package::ComputeData(MediaIdPool& mediaIds) {
    // Walks the package's own variables, as RollDice does, so a call on a child does not draw its
    // parent's values again.
    for (auto& [id, computed] : m_variables.ComputeDatas)
        computed.ComputedData = computed.IsMediaId() ? std::to_string(mediaIds.Draw()) : computed.Value;
}

}  // namespace KelvaneDataCore
