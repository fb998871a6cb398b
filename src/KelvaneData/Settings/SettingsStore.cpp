#include "KelvaneData/Settings/SettingsStore.h"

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

bool IsTrue(std::string_view text) {
    return EqualsIgnoreCase(text, "true");
}

void ReadPackages(const KVXElement& files, SavedChoices& choices) {
    for (const KVXElement& file : files.Elements()) {
        const std::string& name = file.RequiredAttribute("FileName");
        const bool included = IsTrue(file.RequiredAttribute("Include"));
        choices.Packages.emplace(name, included);

        std::map<std::string, int> options;
        for (const KVXElement& option : file.Elements("Options", "Option"))
            options.emplace(option.RequiredAttribute("ID"), ParseNumber<int>(option.Value()));
        if (!options.empty())
            choices.Options.emplace(name, std::move(options));
        Logging::Write("Package " + name + (included ? " is enabled." : " is disabled."));
    }
}

KVXElement PackagesElement(const PackageSet& packages) {
    KVXElement files("ZipPairs");
    for (const Package& package : packages.Packages) {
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
    for (const Category& category : categories)
        list.Add("Category")
            .SetAttribute("Name", category.ID)
            .SetAttribute("Collapsed", FlagText(category.IsCollapsed));
    return list;
}

}  // namespace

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
    m_choices = {};
    try {
        if (fs::exists(FilePath()))
            Read(KVXDocument::Load(FilePath()).RequiredElement("Settings"), windowSize);
        Logging::Write("Settings loaded.");
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error in loading settings. Settings cannot be loaded.", error);
    }

    Logging::Write("Loading languages...");
    Languages::LoadLanguage(DataFile(m_baseDir), Values.Language);
    Logging::Write("Languages loaded.");
    emit loaded();
}

void SettingsStore::Read(const KVXElement& root, WindowSize windowSize) {
    if (const KVXElement* packages = root.Element("ZipPairs"))
        m_storedPackages = *packages;
    if (const KVXElement* categories = root.Element("Categories"))
        m_storedCategories = *categories;

    const auto text = [&](std::string_view key) { return root.ElementValue(key).value_or(""); };
    const auto flag = [&](std::string_view key, bool missing) {
        return root.Element(key) ? IsTrue(text(key)) : missing;
    };
    const auto number = [&](std::string_view key, int missing) {
        return root.Element(key) ? ParseNumber<int>(text(key)) : missing;
    };

    Values.OtherPatchLocation = ToLower(text("PatchLocation"));
    m_game.PatchFatPath = text("PatchLocationLinux");
    Values.Debug = flag("Debug", false);
    if (Values.Language.empty())
        Values.Language = ToLower(text("Language"));
    Values.ProfileLocation = ToLower(text("ProfileLocation"));
    Values.ProfileLocationLinux = text("ProfileLocationLinux");
    Values.LastSelectedSaveSlot = ToLower(text("LastSelectedSaveSlot"));
    if (windowSize == WindowSize::FromFile) {
        Values.Scale = number("Scale", 0);
        Values.ScaleLinux = number("ScaleLinux", 0);
    }
    Values.EnableDiscordPresence = flag("EnableDiscordPresence", true);
    Values.PackCredits = flag("PackCredits", true);
    Values.UseBgVideo = flag("UseBgVideo", true);
    Values.BackgroundImage = number("BackgroundImage", 0);
    emit backgroundImageRead();
    Values.SnowEE = number("SnowEE", 1);

    ReadPackages(root.RequiredElement("ZipPairs"), m_choices);
    if (const KVXElement* categories = root.Element("Categories")) {
        for (const KVXElement& category : categories->Elements())
            m_choices.Categories.emplace(category.RequiredAttribute("Name"),
                                         IsTrue(category.RequiredAttribute("Collapsed")));
    }
}

QCoro::Task<> SettingsStore::SaveSettings() {
    return Write(&SettingsStore::WholeDocument, "Settings saved.");
}

QCoro::Task<> SettingsStore::SavesSaveSettings() {
    std::error_code unreadable;
    if (!fs::exists(FilePath(), unreadable))
        return SaveSettings();
    return Write(&SettingsStore::FileWithSavesSettings, "Saved only Saves settings.");
}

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

    const bool packagesLoaded = !m_categories.empty();
    root.Add(packagesLoaded ? PackagesElement(m_packages) : m_storedPackages);
    root.Add(packagesLoaded ? CategoriesElement(m_categories) : m_storedCategories);
    return root;
}

KVXElement SettingsStore::FileWithSavesSettings() const {
    KVXElement root = KVXDocument::Load(FilePath()).RequiredElement("Settings");
    const auto set = [&](const std::string& key, const std::string& value) {
        KVXElement* element = root.Element(key);
        (element ? *element : root.Add(key)).SetValue(value);
    };
    set("ProfileLocationLinux", Values.ProfileLocationLinux);
    set("LastSelectedSaveSlot", Values.LastSelectedSaveSlot);
    return root;
}

QCoro::Task<> SettingsStore::Write(KVXElement (SettingsStore::*document)() const, std::string_view logLine) {
    try {
        KVXDocument((this->*document)()).Save(FilePath());
        Logging::Write(logLine);
        co_return;
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when saving settings!", error);
    }
    co_await m_dialogs.Message(TextId::SettingsTitle, TextId::SettingsNotSaved);
}

}  // namespace KelvaneData
