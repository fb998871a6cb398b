/*
 * Loads one settings file into Values, the game's patch path and the saved choices of packages and
 * categories, and writes it back. A single bad value costs only itself, but a file that fails as a
 * whole sets m_unreadable. Both ways of saving ask LeavesTheFileAlone first, so such a file is not
 * overwritten while it stays unreadable, and m_unreadableTold keeps the full warning to one
 * showing. What may be saved goes through Write, either as a new document or as the present file
 * with two values changed.
 */
#include "KelvaneData/Settings/SettingsStore.h"

#include <optional>
#include <set>
#include <type_traits>

#include "KelvaneData/QtText.h"
#include "KelvaneData/Settings/DataFile.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneDataCore/Foundation/KVXDocument.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Packages/PackageSet.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

std::string FlagText(bool flag) {
    return flag ? "true" : "false";
}

// The second parameter carries no data: it picks the overload by the wanted type, which a return
// type alone cannot do.
std::optional<std::string> Parsed(std::string_view text, std::type_identity<std::string>) {
    return std::string(text);
}

// Takes the two words in any case and trimmed: " True " is true, while "1", "yes" and empty text
// are unreadable.
std::optional<bool> Parsed(std::string_view text, std::type_identity<bool>) {
    if (EqualsIgnoreCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoreCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

std::optional<int> Parsed(std::string_view text, std::type_identity<int>) {
    return TryParseNumber<int>(text);
}

std::string Shown(const std::string& value) {
    return '"' + value + '"';
}

std::string Shown(bool value) {
    return FlagText(value);
}

std::string Shown(int value) {
    return std::to_string(value);
}

/// Reads the values of one settings file. A value that cannot be read gives its fallback and is named in the log, so
/// that a file edited by hand loses that value alone.
class ValueReader {
public:
    // The file name serves the warnings only; the reader opens nothing itself.
    explicit ValueReader(std::string fileName) : m_fileName(std::move(fileName)) {}

    /// The fallback also stands for a value that is not there at all, which is no fault.
    template <class Value>
    Value Read(const std::optional<std::string>& text, std::string_view what, Value fallback) const {
        if (!text)
            return fallback;
        // The type of the fallback decides how the text is parsed, so a caller chooses the type by
        // the fallback it passes.
        if (std::optional<Value> value = Parsed(*text, std::type_identity<Value>{}))
            return *std::move(value);
        // A flag is on only when it says so, as the files have always been read: "off" or "no" never turns on what
        // the player meant to turn off.
        if constexpr (std::is_same_v<Value, bool>)
            fallback = false;
        Warn(std::string(what) + " is \"" + *text + "\", which cannot be read; " + Shown(fallback) +
             " is taken instead.");
        return fallback;
    }

    /// A name that identifies an entry; without it the entry is left out, and the log says so.
    std::optional<std::string> Name(const KVXElement& entry, std::string_view attribute) const {
        std::optional<std::string> name = entry.Attribute(attribute);
        if (!name)
            Warn("an element " + entry.Name() + " has no " + std::string(attribute) + " and is left out.");
        return name;
    }

private:
    void Warn(const std::string& text) const { Logging::Write("Warning: " + m_fileName + ": " + text); }

    std::string m_fileName;
};

/// An attribute that has to be there reads as empty when it is not, so that its absence is named like a bad value.
std::optional<std::string> Stated(const KVXElement& element, std::string_view attribute) {
    return element.Attribute(attribute).value_or("");
}

// Tells a value that was really read from a fallback that happens to equal it, which the result of
// Read alone does not show.
template <class Value>
bool IsReadable(const std::optional<std::string>& text) {
    return text && Parsed(*text, std::type_identity<Value>{});
}

/// Of two entries for one package, or for one option of it, one that can be read counts over one that cannot, and
/// otherwise the first.
void ReadPackages(const KVXElement& files, const ValueReader& reader, SavedChoices& choices) {
    // These hold the keys whose value came from a readable entry; a key that is in the map but not
    // here has only a fallback so far.
    std::set<std::string> readPackages;
    std::set<std::pair<std::string, std::string>> readOptions;
    // Suppose one package is listed three times, with Include "maybe", "true" and "false". The
    // first is unreadable and fills the empty place with false, the second is the first readable
    // one and replaces it with true, and the third finds its key in the set and changes nothing.
    // An unreadable entry after a readable one is dropped too, as the map has the key by then.
    const auto take = [](auto& map, const auto& key, auto value, bool isReadable, auto& read, const auto& readKey) {
        if (isReadable ? read.insert(readKey).second : !map.contains(key))
            map.insert_or_assign(key, std::move(value));
    };
    for (const KVXElement& file : files.Elements()) {
        const std::optional<std::string> name = reader.Name(file, "FileName");
        if (!name)
            continue;
        // Read and IsReadable both get this same text, so an absent attribute is warned about and
        // also ranks as unreadable.
        const std::optional<std::string> include = Stated(file, "Include");
        const bool included = reader.Read(include, "Include of " + *name, false);
        take(choices.Packages, *name, included, IsReadable<bool>(include), readPackages, *name);

        for (const KVXElement& option : file.Elements("Options", "Option")) {
            const std::optional<std::string> id = reader.Name(option, "ID");
            if (!id)
                continue;
            const std::optional<std::string> text = option.Value();
            const int index = reader.Read(text, "option " + *id + " of " + *name, 0);
            // The set's key includes the package, because two packages may each have an option
            // with the same ID.
            take(choices.Options[*name], *id, index, IsReadable<int>(text), readOptions, std::pair(*name, *id));
        }
        if (const auto options = choices.Options.find(*name);
            options != choices.Options.end() && options->second.empty())
            choices.Options.erase(options);
        Logging::Write("Package " + *name + (included ? " is enabled." : " is disabled."));
    }
}

void ReadCategories(const KVXElement& categories, const ValueReader& reader, SavedChoices& choices) {
    for (const KVXElement& category : categories.Elements()) {
        // Here emplace keeps the first entry of a name, readable or not, unlike the ranking in
        // ReadPackages. A later duplicate is still read, so its bad value appears in the log.
        if (const std::optional<std::string> id = reader.Name(category, "Name"))
            choices.Categories.emplace(*id, reader.Read(Stated(category, "Collapsed"), "Collapsed of " + *id, false));
    }
}

// Writes the form that ReadPackages reads: the file name as the key, the flag as a word and each
// option as the number of its selected index.
KVXElement PackagesElement(const PackageSet& packages) {
    KVXElement files("ZipPairs");
    for (const Package& package : packages.Packages) {
        // The name is the key under which a choice is found again, so a package without one has
        // nothing to be saved under.
        if (!package.IsNamed())
            continue;
        KVXElement& file = files.Add("File");
        file.SetAttribute("FileName", package.LoadData.FileName).SetAttribute("Include", FlagText(package.Include));
        if (package.Options().empty())
            continue;
        KVXElement& options = file.Add("Options");
        for (const PackageOption& option : package.Options())
            options.Add("Option", std::to_string(option.SelectedIndex())).SetAttribute("ID", option.ID);
    }
    return files;
}

KVXElement CategoriesElement(const std::vector<Category>& categories) {
    KVXElement list("Categories");
    // The attribute Name carries the category's ID, which ReadCategories uses as its key.
    for (const Category& category : categories)
        list.Add("Category")
            .SetAttribute("Name", category.ID)
            .SetAttribute("Collapsed", FlagText(category.IsCollapsed));
    return list;
}

}  // namespace

// The name starts as the edition's own section; the first-run panel may put a profile's name in
// its place before LoadSettings runs.
SettingsStore::SettingsStore(fs::path baseDir, Game& game, const PackageSet& packages,
                             const std::vector<Category>& categories, Dialogs& dialogs)
    : SettingsName(game.Profile.SettingsSection()),
      m_baseDir(std::move(baseDir)),
      m_game(game),
      m_packages(packages),
      m_categories(categories),
      m_dialogs(dialogs) {}

void SettingsStore::LoadSettings(WindowSize windowSize) {
    Logging::Write("Loading settings...");
    // Emptied first, so that choices from a file loaded earlier do not mix with those of this one.
    m_choices = {};
    m_unreadable = false;
    try {
        // A missing file is no error: nothing is read, m_unreadable stays false and a later save
        // may create the file.
        if (fs::exists(FilePath()))
            Read(KVXDocument::Load(FilePath()).RequiredElement("Settings"), windowSize);
        Logging::Write("Settings loaded.");
    } catch (const std::exception& error) {
        // Reached when the file does not parse or has no Settings element. Bad single values do
        // not come here, since the reader replaces them.
        m_unreadable = true;
        Logging::WriteCaught("Error in loading settings. Settings cannot be loaded.", error);
    }

    Logging::Write("Loading languages...");
    // Follows the settings because Read may supply the language, and stands outside the try so
    // that it runs whether or not the file could be read.
    Languages::LoadLanguage(DataFile(m_baseDir), Values.Language);
    Logging::Write("Languages loaded.");
    emit loaded();
}

void SettingsStore::Read(const KVXElement& root, WindowSize windowSize) {
    // Both sections are also kept as they stand, for WholeDocument to write back if a save comes
    // before the packages are loaded.
    if (const KVXElement* packages = root.Element("ZipPairs"))
        m_storedPackages = *packages;
    if (const KVXElement* categories = root.Element("Categories"))
        m_storedCategories = *categories;

    const ValueReader reader(FilePath().filename().string());
    // An absent element gives the fallback without a warning. The key doubles as the name under
    // which a bad value is logged.
    const auto value = [&](std::string_view key, auto fallback) {
        return reader.Read(root.ElementValue(key), key, std::move(fallback));
    };
    // A string object is needed here: a bare "" would be deduced as a pointer, for which Parsed
    // has no overload.
    const std::string none;

    // Lowered, while the values for Linux keep their case, because file names usually differ by
    // case there.
    Values.OtherPatchLocation = ToLower(value("PatchLocation", none));
    m_game.PatchFatPath = value("PatchLocationLinux", none);
    Values.Debug = value("Debug", false);
    // A language set before loading, by an argument or in the first-run panel, is kept over the
    // one in the file.
    if (Values.Language.empty())
        Values.Language = ToLower(value("Language", none));
    Values.ProfileLocation = ToLower(value("ProfileLocation", none));
    Values.ProfileLocationLinux = value("ProfileLocationLinux", none);
    Values.LastSelectedSaveSlot = ToLower(value("LastSelectedSaveSlot", none));
    // With any other argument both scales stay as they are, so a reload need not change the
    // window's size.
    if (windowSize == WindowSize::FromFile) {
        Values.Scale = value("Scale", 0);
        Values.ScaleLinux = value("ScaleLinux", 0);
    }
    // True stands only for an absent element. If the file says "yes", the value cannot be read and
    // comes out as false.
    Values.EnableDiscordPresence = value("EnableDiscordPresence", true);
    Values.PackCredits = value("PackCredits", true);
    Values.UseBgVideo = value("UseBgVideo", true);
    Values.BackgroundImage = value("BackgroundImage", 0);
    // Sent in the middle of reading: the background values are set by now, but SnowEE and the
    // choices are not, so a receiver must not count on those.
    emit backgroundImageRead();
    Values.SnowEE = value("SnowEE", 1);

    if (const KVXElement* packages = root.Element("ZipPairs"))
        ReadPackages(*packages, reader, m_choices);
    if (const KVXElement* categories = root.Element("Categories"))
        ReadCategories(*categories, reader, m_choices);
}

// Not a coroutine itself: it decides at the call and hands on the task of whichever method does
// the work.
QCoro::Task<> SettingsStore::SaveSettings(WhenLeftAlone when) {
    if (LeavesTheFileAlone())
        return TellLeftAlone(when);
    return Write(&SettingsStore::WholeDocument, "Settings saved.");
}

QCoro::Task<> SettingsStore::TellIfUnreadable() {
    // The flag is exchanged only if the file is unreadable, so a call without trouble does not use
    // up the one warning. It is set before the dialog is awaited, which keeps a second call in the
    // meantime silent.
    if (!m_unreadable || std::exchange(m_unreadableTold, true))
        co_return;
    auto telling =
        m_dialogs.Message(TextId::SettingsTitle, TextId::SettingsUnreadable, {{"file", ToQString(FilePath())}});
    co_await telling;
}

// Saves the two values of the saves panel alone, so that other changes made in memory do not reach
// the file with them.
QCoro::Task<> SettingsStore::SavesSaveSettings(WhenLeftAlone when) {
    if (LeavesTheFileAlone())
        return TellLeftAlone(when);
    std::error_code unreadable;
    // Without a file there is nothing to merge the two values into, so the whole document is
    // written.
    if (!fs::exists(FilePath(), unreadable))
        return SaveSettings(when);
    return Write(&SettingsStore::FileWithSavesSettings, "Saved only Saves settings.");
}

bool SettingsStore::LeavesTheFileAlone() {
    if (!m_unreadable)
        return false;
    // The player may have mended or removed it meanwhile, as they were advised; then nothing in it is left to lose.
    std::error_code unknown;
    // An error while looking is not taken for absence; the file then still has to prove readable
    // below.
    if (!fs::exists(FilePath(), unknown) && !unknown) {
        m_unreadable = false;
        return false;
    }
    try {
        // The same test as in LoadSettings: the file must parse and have a Settings element. If
        // either throws, m_unreadable stays set and the caller does not write.
        KVXDocument::Load(FilePath()).RequiredElement("Settings");
        m_unreadable = false;
        Logging::Write("Settings file " + FilePath().string() + " can be read again.");
    } catch (const std::exception& error) {
        Logging::WriteCaught("Settings file " + FilePath().string() + " still cannot be read.", error);
    }
    return m_unreadable;
}

QCoro::Task<> SettingsStore::TellLeftAlone(WhenLeftAlone when) {
    Logging::Write("Settings not saved: " + FilePath().string() +
                   " could not be read, and is left as it is so that the selection in it is not lost.");
    // Under OnlyLog the dialog is skipped only after a first warning has been shown. If none has,
    // even this mode shows one.
    if (when == WhenLeftAlone::OnlyLog && m_unreadableTold)
        co_return;
    // The first dialog explains that the file is unreadable; later ones say only that the change
    // was not kept. TellIfUnreadable shares the flag, so a warning shown there counts as the
    // first.
    const TextId text =
        std::exchange(m_unreadableTold, true) ? TextId::SettingsChangeNotKept : TextId::SettingsUnreadable;
    auto telling = m_dialogs.Message(TextId::SettingsTitle, text, {{"file", ToQString(FilePath())}});
    co_await telling;
}

// Builds the document from nothing, so an element that is not added here disappears from the file.
// Each key has to be spelled as in Read, or the saved value would come back as its fallback.
KVXElement SettingsStore::WholeDocument() const {
    KVXElement root("Settings");
    root.Add("PatchLocation", Values.OtherPatchLocation);
    root.Add("PatchLocationLinux", m_game.PatchFatPath);
    root.Add("Debug", FlagText(Values.Debug));
    root.Add("Language", Values.Language);
    root.Add("Scale", std::to_string(Values.Scale));
    root.Add("ScaleLinux", std::to_string(Values.ScaleLinux));
    root.Add("ProfileLocation", Values.ProfileLocation);
    root.Add("ProfileLocationLinux", Values.ProfileLocationLinux);
    root.Add("LastSelectedSaveSlot", Values.LastSelectedSaveSlot);
    root.Add("EnableDiscordPresence", FlagText(Values.EnableDiscordPresence));
    root.Add("PackCredits", FlagText(Values.PackCredits));
    root.Add("UseBgVideo", FlagText(Values.UseBgVideo));
    root.Add("SnowEE", std::to_string(Values.SnowEE));
    root.Add("BackgroundImage", std::to_string(Values.BackgroundImage));

    // Empty categories are taken to mean that no packages are loaded yet. Writing the current set
    // would then wipe the player's selection, so the sections kept by Read go back instead.
    const bool packagesLoaded = !m_categories.empty();
    root.Add(packagesLoaded ? PackagesElement(m_packages) : m_storedPackages);
    root.Add(packagesLoaded ? CategoriesElement(m_categories) : m_storedCategories);
    return root;
}

// Starts from the file as it is now, not from Values, so everything but the two elements below
// keeps its content.
KVXElement SettingsStore::FileWithSavesSettings() const {
    KVXElement root = KVXDocument::Load(FilePath()).RequiredElement("Settings");
    const auto set = [&](const std::string& key, const std::string& value) {
        // Null when an older file lacks the element, which is then added.
        KVXElement* element = root.Element(key);
        (element ? *element : root.Add(key)).SetValue(value);
    };
    set("ProfileLocationLinux", Values.ProfileLocationLinux);
    set("LastSelectedSaveSlot", Values.LastSelectedSaveSlot);
    return root;
}

// Takes the method that builds the document, not a finished one, so that building runs inside the
// try as well: a failure to load the file in FileWithSavesSettings ends in the same dialog as a
// failure to save.
QCoro::Task<> SettingsStore::Write(KVXElement (SettingsStore::*document)() const, std::string_view logLine) {
    try {
        KVXDocument((this->*document)()).Save(FilePath());
        Logging::Write(logLine);
        // Leaves on success, so only a failure gets to the dialog below. That dialog cannot move
        // into the handler, because C++ does not allow co_await inside a catch block.
        co_return;
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when saving settings!", error);
    }
    co_await m_dialogs.Message(TextId::SettingsTitle, TextId::SettingsNotSaved);
}

}  // namespace KelvaneData
