#pragma once

#include <QLocale>
#include <QVariantMap>
#include <optional>
#include <string>
#include <vector>

#include "KelvaneData/Localisation/TextId.h"
#include "KelvaneData/QtText.h"
#include "KelvaneDataCore/Foundation/LanguageRecords.h"

namespace KelvaneData {

class DataFile;

/// A value for the ":name:" of a text.
struct Placeholder {
    Placeholder(QString name, QString value) : Name(std::move(name)), Value(std::move(value)) {}
    Placeholder(QString name, const std::string& value) : Placeholder(std::move(name), ToQString(value)) {}
    Placeholder(QString name, const char* value) : Placeholder(std::move(name), ToQString(value)) {}

    QString Name;
    QString Value;
};

using LangRepl = std::vector<Placeholder>;

}  // namespace KelvaneData

/// The texts of the user's language, one set per process. Usable from any thread.
namespace KelvaneData::Languages {

/// The choice that stands for the system's language, as does an empty one.
inline constexpr std::string_view Detect = "detect";

/// The ISO code of the system's language, which a choice of `Detect` looks for first.
std::string SystemLanguage();

/// Loads the language with the ISO code `choice`, or else the default one, which also supplies the texts that the other
/// lacks. `choice` becomes the code of what was loaded. Errors are logged.
void LoadLanguage(const DataFile& dataFile, std::string& choice);

/// In the configuration's order. An error is logged and ends the list.
std::vector<KelvaneDataCore::LanguageClass> GetAllLanguages(const DataFile& dataFile);

/// Nothing when no loaded language has the text.
std::optional<QString> FindString(TextId id);

QString GetString(TextId id, const LangRepl& replacements = {});

/// The conventions of the loaded language, for the dates and numbers that the player reads: the system's locale
/// only where it is of that language.
QLocale Locale();

/// Every text under the name of its TextId, for layouts to bind to.
QVariantMap TextsByName();

KelvaneDataCore::PackageTranslations PackageTranslations();

}  // namespace KelvaneData::Languages
