#include "KelvaneData/Localisation/Languages.h"

#include <QLocale>
#include <QMetaEnum>
#include <mutex>

#include "KelvaneData/Localisation/LanguageFile.h"
#include "KelvaneData/Settings/DataFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData::Languages {
namespace {

// `Lock` guards the other three fields. It is not recursive, so code that holds it must not call
// FindString, GetString or Locale.
struct {
    std::mutex Lock;
    LanguageFile::Texts Strings;
    KelvaneDataCore::PackageTranslations Packages;
    std::string ISO;
} Loaded;

// No default or two of them throw, which LoadLanguage logs without loading anything.
std::string DefaultFileName(const KVXElement& languages) {
    std::vector<std::string> names;
    for (const KVXElement& language : languages.Elements("language")) {
        if (language.Attribute("default") == "1")
            names.push_back(language.RequiredAttribute("file"));
    }
    if (names.size() != 1)
        throw FormatError("config.xml must name exactly one default language.");
    return names.front();
}

bool CheckFormat(const LanguageFile& file) {
    if (!file.IsWellFormed())
        Logging::Write("Language file " + file.EntryName() + " doesn't have right format!");
    return file.IsWellFormed();
}

// Reads every listed file, even after a match, so the last of two files with the same code wins
// and one unreadable file ends the search with an exception. A badly named file is only logged
// here; LoadLanguage turns it down if it is the one chosen.
std::optional<LanguageFile> FindLanguage(const DataFile& dataFile, const KVXElement& languages, std::string_view iso) {
    std::optional<LanguageFile> found;
    for (const KVXElement& language : languages.Elements("language")) {
        LanguageFile file(dataFile, language.RequiredAttribute("file"));
        CheckFormat(file);
        if (file.Info().ISO == iso)
            found = std::move(file);
    }
    return found;
}

void LogFailure(std::string_view what, const std::exception& error) {
    Logging::Write(std::string(ExceptionNote).append(what).append("\n").append(error.what()));
}

}  // namespace

std::string SystemLanguage() {
    const QLocale locale;
    // The C locale names no language and counts as English; otherwise the part before the
    // underscore is the code, so "de_AT" gives "de".
    return locale.language() == QLocale::C ? "en" : locale.name().section('_', 0, 0).toStdString();
}

void LoadLanguage(const DataFile& dataFile, std::string& choice) try {
    Logging::Write("System language ISO: " + SystemLanguage());
    if (choice == Detect)
        choice.clear();

    const KVXElement languages = dataFile.RequiredConfig("Languages");
    const LanguageFile fallback(dataFile, DefaultFileName(languages));
    const LanguageFile chosen =
        FindLanguage(dataFile, languages, choice.empty() ? SystemLanguage() : choice).value_or(fallback);
    // Leaves the texts loaded before in place.
    if (!CheckFormat(chosen))
        return;

    // Taken only after the files have been read, so that lookups on other threads need not wait
    // for the disk.
    const std::scoped_lock lock(Loaded.Lock);
    Loaded.Strings = chosen.Strings();
    choice = chosen.Info().ISO;
    Loaded.ISO = choice;
    if (auto packages = chosen.Packages())
        Loaded.Packages = std::move(*packages);
    // Merging adds only ids that are not there yet, so the chosen language's own texts stay. When
    // the fallback is itself the chosen one, this adds nothing.
    Loaded.Strings.merge(fallback.Strings());
} catch (const std::exception& error) {
    LogFailure("Error when loading language.", error);
}

std::vector<LanguageClass> GetAllLanguages(const DataFile& dataFile) {
    std::vector<LanguageClass> all;
    try {
        const KVXElement languages = dataFile.RequiredConfig("Languages");
        for (const KVXElement& language : languages.Elements("language"))
            all.push_back(LanguageFile(dataFile, language.RequiredAttribute("file")).Info());
    } catch (const std::exception& error) {
        LogFailure("Error when loading languages.", error);
    }
    return all;
}

std::optional<QString> FindString(TextId id) {
    const std::scoped_lock lock(Loaded.Lock);
    const auto found = Loaded.Strings.find(id);
    // A text that is present but empty counts as missing.
    if (found == Loaded.Strings.end() || found->second.isEmpty())
        return std::nullopt;
    return found->second;
}

// Each placeholder is replaced wherever it occurs: with the name "file" and the value "a.txt",
// "Delete :file:?" becomes "Delete a.txt?".
QString GetString(TextId id, const LangRepl& replacements) {
    QString text = FindString(id).value_or("Missing string!");
    for (const Placeholder& placeholder : replacements)
        text.replace(':' + placeholder.Name + ':', placeholder.Value);
    return text;
}

QLocale Locale() {
    const QLocale system;
    const std::scoped_lock lock(Loaded.Lock);
    if (Loaded.ISO.empty())
        return system;
    const QLocale language(QString::fromStdString(Loaded.ISO));
    // The system's own conventions where they are of that language: a player in Austria keeps Austrian dates.
    return system.language() == language.language() ? system : language;
}

QVariantMap TextsByName() {
    const QMetaEnum ids = QMetaEnum::fromType<TextId>();
    QVariantMap texts;
    // Goes by position in the enum, since the ids themselves need not be consecutive.
    for (int i = 0; i < ids.keyCount(); ++i)
        texts.insert(ids.key(i), GetString(static_cast<TextId>(ids.value(i))));
    return texts;
}

// The return type is qualified because the bare name means this function inside the namespace.
KelvaneDataCore::PackageTranslations PackageTranslations() {
    const std::scoped_lock lock(Loaded.Lock);
    return Loaded.Packages;
}

}  // namespace KelvaneData::Languages
