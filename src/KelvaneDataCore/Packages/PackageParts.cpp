#include "KelvaneDataCore/Packages/PackageParts.h"

#include "KelvaneDataCore/Foundation/ContainedPath.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/Package.h"

namespace KelvaneDataCore {

int PackageOption::SelectedIndex() const {
    return Selected >= 0 && Selected < std::ssize(Values) ? Selected : 0;
}

void PackageOption::Select(int index) {
    Selected = index;
    Selected = SelectedIndex();
}

std::span<const std::string> PackageOption::SelectedValues() const {
    return Values.empty() ? std::span<const std::string>() : Values[SelectedIndex()];
}

std::string PackageOption::SelectedName() const {
    return SelectedIndex() < std::ssize(ValueNames) ? ValueNames[SelectedIndex()] : "";
}

std::string PackageOption::Marker(std::size_t position) const {
    std::string marker(MarkerPrefix);
    if (ID != "0")
        marker += ID + "**";
    if (position > 0)
        marker += std::to_string(position) + "**";
    return marker;
}

OptionBinding OptionBinding::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '|');
    if (parts.size() < 2)
        throw FormatError("The option condition \"" + std::string(text) + "\" names no value.");
    return {parts[0], parts[1], parts.size() > 2 ? ParseNumber<int>(parts[2]) : 0};
}

void PackageFile::SetTarget(std::string path, GameType game, std::string_view spelled) {
    TargetHash = FileNameToHash(path, game);
    SpelledTarget = ReplaceAll(spelled.empty() ? path : spelled, "\\", "/");
    Target = std::move(path);
}

PackageFile PackageFile::MakeCopy(const Package& package, GameType game) const {
    constexpr Placeholders all{.Dice = true, .LowerCase = true};
    PackageFile copy = *this;
    copy.Internal_ParentPackage = &package;
    copy.Source = package.ReplaceAllVariables(Source, all);
    copy.SpelledSource = package.ReplaceAllVariables(SpelledSource, all);
    copy.SetTarget(ToGamePath(package.ReplaceAllVariables(Target, all)), game,
                   package.ReplaceAllVariables(SpelledTarget, all));
    if (External)
        ContainedPath::Parse(copy.Target);
    return copy;
}

bool PackageDependency::IsAllowedByOption(const Package& package) const {
    return package.HasSelectedValue(*this);
}

bool PkgReplace::CanBeUsed(const Package& package) const {
    return package.OptionConditions(Replace.Attribute("KelvaneOption").value_or(""));
}

}  // namespace KelvaneDataCore
