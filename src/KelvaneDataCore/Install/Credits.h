#pragma once

#include "KelvaneDataCore/Foundation/LanguageRecords.h"
#include "KelvaneDataCore/Packages/PackageSet.h"

/// Kelvane's own credits, for the game's credits screen and for the help pages.
namespace KelvaneDataCore::Credits {

enum class HeaderType { Name = 0, Title = 1, Subtitle = 2, JobTitle = 3 };

struct CreditEntry {
    Credits::HeaderType HeaderType = HeaderType::Name;
    std::string Credit;

    bool operator==(const CreditEntry&) const = default;
};

/// Who is named besides Kelvane's makers.
struct Authors {
    std::span<const LanguageClass> Languages;
    const PackageSet* Packages = nullptr;  ///< null leaves their whole block out
};

std::vector<CreditEntry> ReturnCredits(GameType game, const Authors& authors);

/// The same in description markup.
std::string ReturnBBCredits(GameType game, const Authors& authors);

}  // namespace KelvaneDataCore::Credits
