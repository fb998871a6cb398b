/*
 * Turns the current selection into a KVX tree and such a tree back into a selection. Export writes
 * just what import needs: file names, option IDs and option indices. Import reads the whole tree
 * first, then has ApplySelection change the packages and VerifySelectedPackages judge the result.
 */
#include "KelvaneDataCore/Packages/Preset.h"

#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Packages/Selection.h"
#include "KelvaneDataCore/Packages/Verification.h"

namespace KelvaneDataCore {
namespace {

Selection ReadSelection(const KVXElement& root) {
    Selection selection;
    for (const KVXElement& element : root.RequiredElement("Packages").Elements("Package")) {
        // Read before the test below, so an entry that is switched off must still have a file
        // name.
        SelectedPackage package{.FileName = element.RequiredAttribute("FileName")};
        // A package without the attribute counts as selected, which is how PresetExport writes it.
        if (element.Attribute("Selected") == "false")
            continue;
        for (const KVXElement& option : element.Elements("Options", "Option"))
            package.Options.push_back({option.RequiredAttribute("ID"), ParseNumber<int>(option.Value())});
        selection.push_back(std::move(package));
    }
    return selection;
}

}  // namespace

KVXDocument PresetExport(const PackageSet& packages, GameType game) {
    KVXElement root{std::string(PresetRootName)};
    root.Add("GameType", std::to_string(static_cast<int>(game)));
    KVXElement& list = root.Add("Packages");
    for (const SelectedPackage& package : CurrentSelection(packages)) {
        KVXElement& element = list.Add("Package").SetAttribute("FileName", package.FileName);
        if (package.Options.empty())
            continue;
        KVXElement& options = element.Add("Options");
        for (const SelectedOption& option : package.Options)
            options.Add("Option", std::to_string(option.Selected)).SetAttribute("ID", option.ID);
    }
    return KVXDocument(std::move(root));
}

std::vector<std::string> PresetImportRead(const KVXElement& root, PackageSet& packages, const Game& game) {
    std::vector<std::string> missing = ApplySelection(ReadSelection(root), packages);
    // ApplySelection leaves unnamed packages deselected; this call gives them their parent's
    // Include again.
    VerifySelectedPackages(packages, game);
    return missing;
}

}  // namespace KelvaneDataCore
