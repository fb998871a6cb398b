#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KelvaneDataCore {

/// The command line: options of the form `-key=value`, `--key` or `/key`, and file names.
class Arguments {
public:
    /// An option without a value has the value "true", and so has a file, whose key is its path.
    struct Entry {
        std::string Key;
        std::string Value;
        bool operator==(const Entry&) const = default;
    };

    Arguments() = default;
    /// `words` are those after the program's own name.
    explicit Arguments(const std::vector<std::string>& words);

    /// The value last given for `key`, whatever its case.
    std::optional<std::string> operator[](std::string_view key) const;

    const std::vector<Entry>& AsEnumerable() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace KelvaneDataCore
