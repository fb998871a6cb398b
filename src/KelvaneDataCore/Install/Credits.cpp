/*
 * Builds the credits in two forms from the same data: typed entries for the game's screen and
 * marked-up text. Languages and packages first become Work records, which Lines::Add and Markup
 * then render alongside the fixed MentionLists. ReturnCredits and ReturnBBCredits each spell out
 * the sequence of blocks themselves, so a new block has to be added to both.
 */
#include "KelvaneDataCore/Install/Credits.h"

#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore::Credits {
namespace {

struct Mention {
    std::string Name;
    // Shown in brackets by Markup when it is not empty; Lines::Add leaves it out.
    std::string Note;
};

struct MentionList {
    std::string Heading;
    std::vector<Mention> Mentions;
};

const MentionList Community{"Vantrel Modding Community", {{"The Kelvane contributors"}}};

const MentionList Thanks{"THANKS",
                         {{"Qt", "windows"},
                          {"QCoro", "coroutines"},
                          {"litehtml", "descriptions"},
                          {"pugixml", "XML"},
                          {"libzip, libarchive and 7-Zip", "packages"},
                          {"zlib, libdeflate, LZ4 and LZO", "compression"},
                          {"OpenSSL", "digests and ciphers"},
                          {"curl", "transfers"},
                          {"ICU", "text"}}};

const MentionList SpecialThanks{
    "Special thanks",
    {{"Everyone who makes, translates or tests a package"}, {"The designers of the open fonts in these windows"}}};

constexpr const char* TranslationsHeading = "Kelvane Translations";
constexpr const char* PackagesHeading = "Packages authors";
constexpr const char* Others = "And others who I forgot to add!";
constexpr const char* PoweredBy = "Powered by Qt";

/// A translation or a package, and the lines that say who made it.
struct Work {
    std::string Name;
    // Each becomes a Name entry of its own in the game's list, while Markup joins them with line
    // breaks.
    std::vector<std::string> Lines;
};

std::vector<Work> Translations(std::span<const LanguageClass> languages) {
    std::vector<Work> works;
    for (const LanguageClass& language : languages)
        works.push_back({language.NameEN, {"Author: " + language.Author, "Version: " + language.Version}});
    return works;
}

std::vector<Work> AuthoredPackages(const PackageSet& set) {
    std::vector<Work> works;
    for (const Package& package : set.Packages) {
        // A package without an author is left out entirely. If none has one, the heading still
        // appears with nothing below it.
        if (!package.Author.empty())
            works.push_back({package.Name, {"Author: " + package.Author}});
    }
    return works;
}

// Gives nothing when the profile names no overhaul mod, and both forms then start with the
// community block. A label "X" and a mod "Y" give "VANTREL X Y MOD".
std::optional<std::string> OverhaulTitle(GameType game) {
    const GameProfile& profile = GameProfile::Of(game);
    if (profile.OverhaulMod.empty())
        return std::nullopt;
    return ToUpper("Vantrel " + profile.GameLabel + " " + profile.OverhaulMod + " mod");
}

std::string BuildText() {
    return std::string(BuildVersion) + ", Codename: \"" + std::string(Codename) + '"';
}

struct Lines {
    std::vector<CreditEntry> Entries;

    // An empty string is not skipped: it becomes an entry with empty text, which serves as a blank
    // line.
    void AddNames(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            Entries.push_back({HeaderType::Name, name});
    }

    void Add(const MentionList& list) {
        Entries.push_back({HeaderType::Subtitle, list.Heading});
        for (const Mention& mention : list.Mentions)
            AddNames({mention.Name});
        // A blank entry sets this block apart from the next.
        AddNames({""});
    }

    // A work with two lines takes three entries, one JobTitle and two Names, so two translations
    // with their heading take seven.
    void Add(const std::string& heading, const std::vector<Work>& works) {
        Entries.push_back({HeaderType::Subtitle, heading});
        for (const Work& work : works) {
            Entries.push_back({HeaderType::JobTitle, work.Name});
            AddNames(work.Lines);
        }
    }
};

std::string HeadingMarkup(const std::string& text) {
    return "[size=1][b][color=::main:color::]" + text + "[/color][/b][/size]";
}

// The mention of Qt becomes "[*][color=::main:color::]Qt[/color] (windows)"; without a note the
// brackets are left out as well.
std::string Markup(const MentionList& list) {
    std::string text = HeadingMarkup(list.Heading) + "[list]";
    for (const auto& [name, note] : list.Mentions)
        text += "[*][color=::main:color::]" + name + "[/color]" + (note.empty() ? "" : " (" + note + ")");
    return text + "[/list]";
}

std::string Markup(const std::string& heading, const std::vector<Work>& works) {
    std::string text = HeadingMarkup(heading) + "\n\n";
    for (const Work& work : works)
        text += "[b]" + work.Name + "[/b]\n" + Join(work.Lines, "\n") + "\n\n";
    return text;
}

}  // namespace

std::vector<CreditEntry> ReturnCredits(GameType game, const Authors& authors) {
    Lines lines;
    // The title must stay first, because OurLines in CreditsFile.cpp turns the first entry into a
    // Subtitle for some games. Without a title that entry is the community heading, already a
    // Subtitle, so the list is never empty there.
    if (const auto title = OverhaulTitle(game))
        lines.Entries.push_back({HeaderType::Title, *title});
    lines.Add(Community);
    lines.Add(TranslationsHeading, Translations(authors.Languages));
    if (authors.Packages)
        lines.Add(PackagesHeading, AuthoredPackages(*authors.Packages));
    lines.Add(Thanks);
    lines.Add(SpecialThanks);
    // CreateCredits puts these entries ahead of the game's numbered lines, so the row of asterisks
    // and the blank entry mark where Kelvane's part ends.
    lines.AddNames({Others, "", "Packed with Kelvane", BuildText(), PoweredBy, "", std::string(34, '*'), ""});
    return lines.Entries;
}

std::string ReturnBBCredits(GameType game, const Authors& authors) {
    std::string text;
    if (const auto title = OverhaulTitle(game))
        text += HeadingMarkup(*title) + "\n";
    text += Markup(Community) + Markup(TranslationsHeading, Translations(authors.Languages));
    if (authors.Packages)
        text += "\n" + Markup(PackagesHeading, AuthoredPackages(*authors.Packages));
    text += Markup(Thanks) + Markup(SpecialThanks);
    return text + Others + "\n\n\n[center]Kelvane\n" + BuildText() + "\n" + PoweredBy + "[/center]";
}

}  // namespace KelvaneDataCore::Credits
