#include "KelvaneDataCore/Install/CreditsFile.h"

#include <algorithm>
#include <array>

#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {
namespace {

using Credits::CreditEntry;
using Credits::HeaderType;

std::string Prefix(HeaderType type) {
    constexpr std::array Prefixes{"Credit_Name_", "Credit_Title_", "Credit_Subtitle_", "Credit_JobTitle_"};
    return Prefixes.at(static_cast<std::size_t>(type));
}

/// For a file whose lines have a category and no number.
void InsertAfterLogo(KVXElement& section, const std::vector<CreditEntry>& lines) {
    const KVXElement::List strings = section.Elements("string");
    const auto logo = std::ranges::find_if(
        strings, [](const KVXElement& string) { return string.Attribute("category") == "CREDIT_IMAGE_"; });
    if (logo == strings.end())
        throw FormatError(std::string(CreditsFile) + " has no line of the category CREDIT_IMAGE_.");

    KVXElement* previous = &logo->get();
    for (const CreditEntry& line : lines) {
        previous = &previous->AddAfterSelf(KVXElement("string"));
        previous->SetAttribute("category", ToUpper(Prefix(line.HeaderType)));
        previous->SetAttribute("platform", "63").SetAttribute("value", line.Credit);
    }
}

/// For a file whose lines are numbered: ours start at 1, and the game's make way.
void InsertAsFirstLines(KVXElement& section, const std::vector<CreditEntry>& lines) {
    const KVXElement original = section;
    section.RemoveNodes();
    std::int64_t shift = 0;
    for (const KVXElement& element : original.Elements()) {
        const std::string name = element.Attribute("enum").value_or("");
        const std::size_t digits = name.rfind('_') + 1;
        const auto number = TryParseNumber<int>(name.substr(digits));
        if (!number)
            continue;
        for (; number == 1 && shift < std::ssize(lines); ++shift) {
            const auto& [type, credit] = lines[shift];
            KVXElement& line = section.Add("string");
            line.SetAttribute("enum", Prefix(type) + std::to_string(shift + 1)).SetAttribute("value", credit);
        }
        section.Add(element).SetAttribute("enum", name.substr(0, digits) + std::to_string(*number + shift));
    }
}

/// A line of ours as written: its element, its attributes, its indentation and its text, which may be escaped.
constexpr std::uint64_t MostLineOverhead = 128;
constexpr std::uint64_t MostEscapedCharacter = 6;  // "&quot;"
/// The game's lines, renumbered, indented anew and turned into UTF-8 from Latin-1 or UTF-16, stay within this many
/// times their size. Only a file made to grow, with bare elements nested deep, comes near it.
constexpr std::uint64_t MostGrowthOfTheGames = 3;

std::vector<CreditEntry> OurLines(GameType game, const Credits::Authors& authors) {
    std::vector<CreditEntry> lines = Credits::ReturnCredits(game, authors);
    if (game == GameType::VT4 || game == GameType::VTOK)
        lines.front().HeaderType = HeaderType::Subtitle;
    return lines;
}

}  // namespace

bool CarriesCredits(const PackageFile& file) {
    return file.Target == CreditsFile || std::ranges::count(file.Internal_PrepackedFiles, CreditsFile) > 0;
}

std::uint64_t MostCreditsSize(std::uint64_t originalSize, GameType game, const Credits::Authors& authors) {
    // A stated size may be anything, and a larger one than this fits on no disk.
    std::uint64_t size = MostGrowthOfTheGames * std::min(originalSize, std::uint64_t{1} << 60) + MostLineOverhead;
    for (const CreditEntry& line : OurLines(game, authors))
        size += MostLineOverhead + MostEscapedCharacter * line.Credit.size();
    return size;
}

Bytes CreateCredits(ByteView original, GameType game, const Credits::Authors& authors) {
    KVXDocument document = KVXDocument::Parse(AsText(original), CreditsFile);
    KVXElement* section = document.Root().Element("section");
    if (!section)
        throw FormatError(std::string(CreditsFile) + " has no section.");

    const std::vector<CreditEntry> lines = OurLines(game, authors);
    if (game == GameType::VT6)
        InsertAfterLogo(*section, lines);
    else
        InsertAsFirstLines(*section, lines);
    Bytes credits = ToBytes(document.ToString());
    if (credits.size() > MostCreditsSize(original.size(), game, authors))
        throw FormatError(std::string(CreditsFile) + " would grow to " + std::to_string(credits.size()) +
                          " bytes, more than the install counted on.");
    return credits;
}

}  // namespace KelvaneDataCore
