/*
 * Parses one language's XML entry from the data file into the records that the rest of the program
 * uses. The constructor reads the whole entry once and keeps its root; the other methods convert a
 * section of that tree anew on each call and cache nothing. A required part that is absent
 * therefore shows up when its section is asked for, not on construction.
 */
#include "KelvaneData/Localisation/LanguageFile.h"

#include "KelvaneData/QtText.h"
#include "KelvaneData/Settings/DataFile.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr std::size_t IdLength = 5;

LanguagePackage ReadPackage(const KVXElement& element) {
    LanguagePackage package{.Name = element.RequiredElement("Name").Value(),
                            .Description = element.RequiredElement("Description").Value()};
    for (const KVXElement& option : element.RequiredElement("Options").Elements("Option")) {
        LanguagePackageOption translation{.Name = option.RequiredAttribute("Name")};
        for (const KVXElement& value : option.Elements("option"))
            translation.Vals.push_back(value.Value());
        package.Options.emplace(option.RequiredAttribute("ID"), std::move(translation));
    }
    return package;
}

}  // namespace

// `m_root` is read through `m_entryName`, as the parameter has been moved from by then; this
// relies on the name being declared ahead of the root.
LanguageFile::LanguageFile(const DataFile& dataFile, std::string entryName)
    : m_entryName(std::move(entryName)), m_root(dataFile.ReadXml(m_entryName, "KelvaneLanguage")) {}

LanguageClass LanguageFile::Info() const {
    const auto field = [&info = m_root.RequiredElement("Info")](std::string_view name) {
        return info.RequiredElement(name).Value();
    };
    return {field("Name"), field("NameEN"), field("Author"), field("ISO"), field("Version")};
}

bool LanguageFile::IsWellFormed() const {
    // Folder and extension are ignored, and so is case: an entry "x/german.xml" fits the English
    // name "German".
    return EqualsIgnoreCase(std::filesystem::path(m_entryName).stem().string(), Info().NameEN);
}

LanguageFile::Texts LanguageFile::Strings() const {
    Texts texts;
    for (const KVXElement& element : m_root.RequiredElement("Strings").Descendants("string")) {
        const std::string& id = element.RequiredAttribute("id");
        // Ids of any other length are passed over without an error: "123" is skipped, "12345"
        // becomes the TextId 12345.
        if (id.size() != IdLength)
            continue;
        // The file spells a line break as a backslash and an n, which become a real one here.
        const QString text = ToQString(element.Value()).replace("\\n", "\n");
        if (!texts.emplace(static_cast<TextId>(ParseNumber<int>(id)), text).second)
            throw FormatError(m_entryName + " has the text " + id + " twice.");
    }
    return texts;
}

// A section that is there but empty gives an empty map, which LoadLanguage takes over, whereas
// nothing leaves the loaded translations alone.
std::optional<PackageTranslations> LanguageFile::Packages() const {
    if (!m_root.Element("Packages"))
        return std::nullopt;
    PackageTranslations packages;
    for (const KVXElement& element : m_root.Elements("Packages", "Package")) {
        const std::string& fileName = element.RequiredAttribute("FileName");
        // Keys are in lower case, so names that differ only in case count as the same package and
        // are refused.
        if (!packages.emplace(ToLower(fileName), ReadPackage(element)).second)
            throw FormatError(m_entryName + " translates " + fileName + " twice.");
    }
    return packages;
}

}  // namespace KelvaneData
