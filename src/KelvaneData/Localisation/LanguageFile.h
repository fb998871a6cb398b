#pragma once

#include <QString>
#include <map>
#include <optional>

#include "KelvaneData/Localisation/TextId.h"
#include "KelvaneDataCore/Foundation/KVXElement.h"
#include "KelvaneDataCore/Foundation/LanguageRecords.h"

namespace KelvaneData {

class DataFile;

/// One language as the data file holds it. What is wrong with it is thrown as a FormatError.
class LanguageFile {
public:
    using Texts = std::map<TextId, QString>;

    LanguageFile(const DataFile& dataFile, std::string entryName);

    const std::string& EntryName() const { return m_entryName; }
    KelvaneDataCore::LanguageClass Info() const;
    /// Whether the file goes by the English name of its language.
    bool IsWellFormed() const;

    Texts Strings() const;
    /// Nothing when the file has no such section.
    std::optional<KelvaneDataCore::PackageTranslations> Packages() const;

private:
    std::string m_entryName;
    KelvaneDataCore::KVXElement m_root;
};

}  // namespace KelvaneData
