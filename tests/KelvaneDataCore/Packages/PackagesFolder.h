#pragma once

#include <gmock/gmock.h>

#include "Builders/PackageBuilder.h"
#include "KelvaneDataCore/Packages/PackageLoader.h"
#include "Support/CapturedLog.h"

/// A base folder with an empty game beside it, to fill with packages and load.
class PackagesFolder {
public:
    explicit PackagesFolder(KelvaneDataCore::GameType type = KelvaneDataCore::GameType::VT5);

    std::filesystem::path operator/(const std::string& fileName) const;
    void Add(const std::string& fileName, const Builders::PackageBuilder& package) const;
    /// "<name>.a3", a package of that name with this in its info.xml.
    void AddInfo(const std::string& name, std::string_view xml = {}) const;

    KelvaneDataCore::PackageSet& Load();
    /// Loads the folder, which must give exactly one package.
    KelvaneDataCore::Package& LoadOne();
    /// The loaded package of that name.
    KelvaneDataCore::Package& operator[](std::string_view name);

    /// The names of the loaded packages, or of those in that state.
    std::vector<std::string> Names(std::optional<KelvaneDataCore::PackageState> state = {}) const;

    Builders::TempFolder Temp;
    TestSupport::CapturedLog Log;
    KelvaneDataCore::Game Game;
    KelvaneDataCore::PackageLoadOptions Options;
    KelvaneDataCore::PackageSet Set;
};

/// A whole descriptor, for those that PackageBuilder does not write.
std::string Xml(const std::string& root, std::string_view content);

/// The option with the ID 1, whose values have the texts "Low" and "10", then "High" and "90".
inline const std::string QualityOption = R"(<Options><Option ID="1" name="Quality">
    <option name="Coarse" value="Low" value1="10"/><option name="Fine" value="High" value1="90"/></Option></Options>)";
