/*
 * Turns the raw text of a folder listing into a map from file name to size. Both parsers walk the
 * text by way of Lines, which hands out views into the caller's buffer, and copy only the names
 * that they keep. The MLSD form is read fact by fact, while the long form is told apart line by
 * line and passed to a Unix or a Windows reader. Lines that don't fit are dropped without an
 * error, so an empty result may mean an empty folder or an unknown format. Where a name comes
 * twice, the later line wins.
 */
#include "KelvaneData/Services/FtpListing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

// The views point into `listing`, which must outlive them. Blank lines are dropped, so
// "a\r\n\r\nb" gives "a" and "b".
std::vector<std::string_view> Lines(std::string_view listing) {
    std::vector<std::string_view> lines;
    while (!listing.empty()) {
        const std::size_t end = std::min(listing.find('\n'), listing.size());
        std::string_view line = listing.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            lines.push_back(line);
        // The last line may lack its "\n"; `end` is then the whole size, and without the limit the
        // prefix would reach past the text.
        listing.remove_prefix(std::min(end + 1, listing.size()));
    }
    return lines;
}

/// A word of a line, and where the rest of the line begins after it and the one space that follows.
struct Word {
    std::string_view Text;
    // Only one space is skipped, so a name that itself begins with a space keeps it. At the end of
    // the line this is the line's size, which makes the rest empty.
    std::size_t RestStart;
};

/// The first `count` words at most.
std::vector<Word> Words(std::string_view line, std::size_t count) {
    std::vector<Word> words;
    std::size_t position = 0;
    while (words.size() < count) {
        const std::size_t start = line.find_first_not_of(' ', position);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back({line.substr(start, end - start), std::min(end + 1, line.size())});
        position = end;
    }
    return words;
}

bool IsDigits(std::string_view text, std::size_t least = 1, std::size_t most = 20) {
    return text.size() >= least && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Only the English short names count, in any case; a line with another month name yields no file.
bool IsMonth(std::string_view text) {
    static constexpr std::array<std::string_view, 12> Months = {"jan", "feb", "mar", "apr", "may", "jun",
                                                                "jul", "aug", "sep", "oct", "nov", "dec"};
    return std::ranges::count(Months, ToLower(text)) > 0;
}

/// "20:32" or "2024".
bool IsTimeOrYear(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return IsDigits(text, 4, 4);
    return IsDigits(text.substr(0, colon), 1, 2) && IsDigits(text.substr(colon + 1), 2, 2);
}

/// "-rw-r--r--   1 owner group   351 Dec 30 20:32 name": the owner or the group may be missing, and the name may hold
/// spaces, so the date is what the line is read by.
void ReadUnixLine(std::string_view line, ListedFiles& files) {
    if (!line.starts_with('-'))
        return;  // folders, links and devices
    const std::vector<Word> words = Words(line, 9);
    // The size stands just before the month, so the month is sought from the fourth word on. In
    // the example above, "group" and "351" are tried first, then "Dec" at index 5 fits, with the
    // size at index 4.
    for (std::size_t month = 3; month + 2 < words.size(); ++month) {
        // The neighbours are checked too, so that a group called "dec" after an owner's name isn't
        // taken for the date. The first fit ends the search, which keeps a date within the file
        // name from counting.
        if (IsMonth(words[month].Text) && IsDigits(words[month - 1].Text) && IsDigits(words[month + 1].Text, 1, 2) &&
            IsTimeOrYear(words[month + 2].Text)) {
            if (const std::string_view name = line.substr(words[month + 2].RestStart); !name.empty())
                files[std::string(name)] = TryParseNumber<std::uint64_t>(words[month - 1].Text);
            return;
        }
    }
}

/// "12-30-26  08:32PM       351 name", or "<DIR>" in place of the size.
void ReadWindowsLine(std::string_view line, ListedFiles& files) {
    const std::vector<Word> words = Words(line, 3);
    // The length is checked before the third character is read. "<DIR>" isn't made of digits, so
    // folders drop out here.
    if (words.size() < 3 || words[0].Text.size() < 8 || words[0].Text[2] != '-' || !IsDigits(words[2].Text))
        return;
    if (const std::string_view name = line.substr(words[2].RestStart); !name.empty())
        files[std::string(name)] = TryParseNumber<std::uint64_t>(words[2].Text);
}

}  // namespace

ListedFiles ParseMlsdListing(std::string_view listing) {
    ListedFiles files;
    for (const std::string_view line : Lines(listing)) {
        // Facts hold no space, so the first one ends them.
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos || space + 1 == line.size())
            continue;
        // Stays false for folders, for the folder's own entry and where no type is told.
        bool isFile = false;
        std::optional<std::uint64_t> size;
        for (const std::string& fact : Split(line.substr(0, space), ';')) {
            const std::size_t equals = fact.find('=');
            if (equals == std::string::npos)
                continue;
            const std::string name = ToLower(std::string_view(fact).substr(0, equals));
            const std::string_view value = std::string_view(fact).substr(equals + 1);
            if (name == "type")
                isFile = EqualsIgnoreCase(value, "file");
            else if (name == "size")
                size = TryParseNumber<std::uint64_t>(value);
        }
        // Facts may come in any order, so the file is entered only after all are read:
        // "size=351;type=file; a b.txt" gives "a b.txt" with 351.
        if (isFile)
            files[std::string(line.substr(space + 1))] = size;
    }
    return files;
}

ListedFiles ParseLongListing(std::string_view listing) {
    ListedFiles files;
    for (const std::string_view line : Lines(listing)) {
        // A Windows line begins with the two digits of its date, a Unix one with the letter or
        // dash of its type.
        if (IsDigits(line.substr(0, 2), 2, 2))
            ReadWindowsLine(line, files);
        else
            ReadUnixLine(line, files);
    }
    return files;
}

}  // namespace KelvaneData
