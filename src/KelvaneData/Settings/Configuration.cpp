/*
 * Turns sections of config.xml into plain structs. The Sites section may be absent and then leaves
 * its fields empty or at their defaults, while the sections for thread counts and package secrets
 * are required. Parsing runs inside NamingFile wherever a value can be malformed.
 */
#include "KelvaneData/Settings/Configuration.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

constexpr double MaxWorkers = 1024;
/// Named before whatever its sections lack or get wrong.
const std::string ConfigFile = "config.xml";

double FactorOf(const KVXElement& section, const std::string& name) {
    // The list holds references, so erasing from it drops candidates and leaves the section itself
    // untouched. Two entries of one name are refused like none, since nothing tells which of them
    // counts.
    KVXElement::ConstList factors = section.Elements("Multithread");
    std::erase_if(factors, [&](const KVXElement& factor) { return factor.Attribute("name") != name; });
    if (factors.size() != 1)
        throw FormatError("There must be exactly one Multithread named " + name + ".");
    return ParseNumber<double>(factors.front().get().Value());
}

// Takes off one slash at most, so that a path beginning with a slash can be appended without
// doubling it.
std::string WithoutClosingSlash(std::string address) {
    if (address.ends_with('/'))
        address.pop_back();
    return address;
}

}  // namespace

Sites LoadSites(const DataFile& dataFile) {
    const KVXElement section = dataFile.GetConfig("Sites").value_or(KVXElement("Sites"));
    // An absent element and an empty one both read as empty text.
    const auto setting = [&](std::string_view name) { return section.ElementValue(name).value_or(""); };
    Sites sites{.DownloadSite = WithoutClosingSlash(setting("DownloadSite")),
                .CommunitySite = WithoutClosingSlash(setting("CommunitySite")),
                .CommunityName = setting("CommunityName"),
                .DiscordClientId = setting("DiscordClientId")};
    if (sites.CommunityName.empty())
        sites.CommunityName = sites.CommunitySite;
    // Without a value the default of 300 seconds stays; one that is no unsigned number is thrown.
    if (const std::string wait = setting("ReportAnswerSeconds"); !wait.empty())
        sites.ReportAnswerWait =
            std::chrono::seconds(NamingFile(ConfigFile, [&] { return ParseNumber<unsigned>(wait); }));
    return sites;
}

ThreadCounts LoadMultithreadSettings(const DataFile& dataFile, int processorCount) {
    const KVXElement section = dataFile.RequiredConfig("Multithreads");
    const auto count = [&](const std::string& name) {
        const double workers = processorCount * FactorOf(section, name);
        // Fractions are cut off and the result stays between 1 and 1024: 8 processors with a
        // factor of 0.3 give 2.4 and so 2 workers, with 0.1 they give 0.8 and so 1. The upper
        // limit is applied before the cast, because converting a double beyond the range of int is
        // undefined.
        return workers >= 1 ? static_cast<int>(std::min(workers, MaxWorkers)) : 1;
    };
    const ThreadCounts counts = NamingFile(ConfigFile, [&] {
        return ThreadCounts{count("VerifyDll"), count("VerifyDat"), count("Packages"), count("Packing")};
    });
    Logging::Write("MultithreadSettings:\n-ProcessorCount: " + std::to_string(processorCount) + "\n-VerifyDLL: " +
                   std::to_string(counts.VerifyDll) + "\n-VerifyDat: " + std::to_string(counts.VerifyDat) +
                   "\n-Packages: " + std::to_string(counts.Packages) + "\n-Packing: " + std::to_string(counts.Packing));
    return counts;
}

PackageSecrets LoadPackageSecrets(const DataFile& dataFile) {
    const KVXElement section = dataFile.RequiredConfig("PackageSecrets");
    return NamingFile(ConfigFile, [&] {
        PackageSecrets secrets{
            .RarPassword = section.RequiredElement("RarPassword").Value(),
            .ReplaceInfoKeyBytes = StringToByteArray(section.RequiredElement("ReplaceInfoKey").Value()),
            .ReplaceInfoSaltBytes = StringToByteArray(section.RequiredElement("ReplaceInfoSalt").Value())};
        // This element may occur any number of times, also not at all; the suffixes keep the order
        // of the file.
        for (const KVXElement& suffix : section.Elements("RootNameSuffix"))
            secrets.RootNameSuffixes.push_back(suffix.Value());
        return secrets;
    });
}

}  // namespace KelvaneData
