#pragma once

#include <chrono>
#include <string>

#include "KelvaneData/Settings/DataFile.h"
#include "KelvaneDataCore/CoreClass.h"

// The sections of config.xml that hold settings. What is missing or malformed in them is thrown.
namespace KelvaneData {

/// The parties that the program may contact. One that is left empty is neither contacted nor linked.
struct Sites {
    std::string DownloadSite;   ///< "https://host", without a closing slash
    std::string CommunitySite;  ///< likewise
    std::string CommunityName;  ///< what texts call that site: its address, unless it was given a name
    std::string DiscordClientId;
    /// How long a crash report waits for the community site's answer once the whole form has gone out.
    std::chrono::seconds ReportAnswerWait{300};
};

Sites LoadSites(const DataFile& dataFile);

/// Each count is the number of processors times its factor, and at least 1.
KelvaneDataCore::ThreadCounts LoadMultithreadSettings(const DataFile& dataFile, int processorCount);

KelvaneDataCore::PackageSecrets LoadPackageSecrets(const DataFile& dataFile);

}  // namespace KelvaneData
