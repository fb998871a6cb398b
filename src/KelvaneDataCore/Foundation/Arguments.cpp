/*
 * Turns each word of the command line into a key and a value, kept in the order given; a lookup
 * then searches them without regard to case.
 */
#include "KelvaneDataCore/Foundation/Arguments.h"

#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {
namespace {

std::size_t OptionPrefixLength(std::string_view word) {
    if (word.starts_with("--"))
        return 2;
    if (word.starts_with('-'))
        return 1;
    // A slash also begins every absolute path; an option's name has no folders and no extension.
    const std::string_view name = word.substr(0, word.find('='));
    // "/key=/a/b.zip" is an option, as only "/key" is looked at, while "/home/a.zip" is a file
    // because of its second slash.
    return name.starts_with('/') && name.find_first_of("/.", 1) == std::string_view::npos ? 1 : 0;
}

Arguments::Entry ParseWord(const std::string& word) {
    const std::size_t prefix = OptionPrefixLength(word);
    // Only an option is split, and at its first "=": the file "a=b.zip" stays whole, and "-x=a=b"
    // has the value "a=b".
    const std::size_t equals = prefix ? word.find('=') : std::string::npos;
    if (equals == std::string::npos)
        return {word.substr(prefix), "true"};
    return {word.substr(prefix, equals - prefix), word.substr(equals + 1)};
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& words) {
    for (const std::string& word : words)
        m_entries.push_back(ParseWord(word));
}

std::optional<std::string> Arguments::operator[](std::string_view key) const {
    std::optional<std::string> value;
    for (const Entry& entry : m_entries) {
        if (EqualsIgnoreCase(entry.Key, key))
            value = entry.Value;
    }
    return value;
}

}  // namespace KelvaneDataCore
