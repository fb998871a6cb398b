#include "KelvaneDataCore/Packages/PackageLoader.h"

#include <algorithm>

#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Foundation/NameLengthComparer.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Packages/Descriptor.h"
#include "KelvaneDataCore/Packages/Descriptors/CommonElements.h"
#include "KelvaneDataCore/Packages/Descriptors/FileLists.h"
#include "KelvaneDataCore/Packages/Descriptors/Sections.h"
#include "KelvaneDataCore/Packages/ModPack.h"
#include "KelvaneDataCore/Packages/UsedMediaIds.h"
#include "KelvaneDataCore/Packages/Verification.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

constexpr std::uint64_t MaxSevenZipLength = 50'000'000;

void Skip(LoadedFile& loaded, LoadFailure why) {
    if (!loaded.Skipped)
        loaded.Skipped = std::move(why);
}

PackageSources FindPackageFiles(const fs::path& folder, const GameProfile& game) {
    PackageSources sources;
    if (!fs::is_directory(folder))
        return sources;
    for (const fs::path& file : Helpers::GetFilesByExtensions(folder, PackageArchive::Extensions()))
        sources.Files.push_back(PackageLoadData::OfFile(file));
    for (const fs::path& file : Helpers::GetFilesByExtensions(folder, {ModPackExtension}))
        ParseModPack(file, game, &sources);
    return sources;
}

void ReadContent(DescriptorKind kind, const DescriptorSource& source, Package& package) {
    switch (kind) {
        case DescriptorKind::Info: return ReadFileLists(source, package);
        case DescriptorKind::Replace: return ReadReplaceSection(source, package);
        case DescriptorKind::Binary: return ReadBinarySection(source, package);
        case DescriptorKind::Script: return ReadScriptSection(source, package);
    }
}

void LoadDescriptor(const PackageLoadData& loadData, const PackageArchive& archive, const PackageArchiveEntry& entry,
                    const GameProfile& game, const PackageLoadOptions& options, LoadedFile& loaded) try {
    const DescriptorFormat* format = DescriptorFormat::Of(entry.Name);
    if (!format)
        return;
    const KVXDocument document = format->Load(archive, entry, options.Secrets);
    const RootName rootName = format->ParseRootName(document, options.Secrets);
    const DescriptorSource source{loadData.FileName, archive, entry,
                                  document.Root(),   game,    rootName != RootName::Current};
    const bool unreadOldFormat = source.IsOld && !game.Packages.OldFormat;
    if (unreadOldFormat)
        source.Log("Package uses old format which is not compatible with new Kelvane. Use new package format.");
    else if (source.IsOld)
        source.Log("Package uses old definitions.");
    if (rootName == RootName::Unknown) {
        return Skip(loaded,
                    {loadData.FileName, LoadFailureReason::NoDescription,
                     entry.Name + " has the root element " + document.Root().Name() + ", which describes no package"});
    }
    if (unreadOldFormat)
        return Skip(loaded, {loadData.FileName, LoadFailureReason::OldFormat, entry.Name + " has the old format"});

    Package package(loadData);
    ReadPresentation(source, options, package);
    if (!package.Games.empty() && std::ranges::count(package.Games, game.EditionTag) == 0) {
        source.Log("Package was created for different game, it can't be loaded.");
        loaded.WrongGamePackageNames.push_back(package.Name);
        return;
    }
    ReadChoices(source, options, package);
    ReadContent(format->Kind, source, package);
    loaded.Packages.push_back(std::move(package));
} catch (MissingPartError& missing) {
    missing.File = entry.FullName;  // where the author has to look
    throw;
}

}  // namespace

LoadedFile LoadAndParsePackage(const PackageLoadData& loadData, const GameProfile& game,
                               const PackageLoadOptions& options) {
    LoadedFile loaded;
    const std::string& fileName = loadData.FileName;
    Logging::Write(fileName + " - Loading package...");
    try {
        if (fileName.ends_with("a5") && loadData.GetLength() > MaxSevenZipLength) {
            Logging::Write(fileName +
                           " - Package is in 7zip format and is bigger than 50MB. This can cause very high "
                           "loading times because 7zip is not suitable for seeking in file. The package was "
                           "not loaded.");
            loaded.LeftOut =
                LoadFailure{fileName, LoadFailureReason::SevenZipTooLong, "it is a 7z file of more than 50 MB"};
            return loaded;
        }
        const PackageArchive archive = PackageArchive::LoadArchive(loadData, options.BaseDir, options.Secrets);
        for (const PackageArchiveEntry& entry : archive.Entries())
            LoadDescriptor(loadData, archive, entry, game, options, loaded);
        if (loaded.Packages.empty() && loaded.WrongGamePackageNames.empty()) {
            loaded.LeftOut = loaded.Skipped.value_or(
                LoadFailure{fileName, LoadFailureReason::NoDescription, "it holds no package description"});
            Logging::Write(fileName + " - Package left out: " + loaded.LeftOut->Detail + ".");
        }
        Logging::Write(fileName + " - Package loaded.");
    } catch (const std::exception& error) {
        loaded.Failure = LoadFailure::Of(fileName, error);
        // The reason without the file's name, which the line gives once.
        Logging::Write(
            (fileName + " - Package has not been loaded.").append(ExceptionNote).append(loaded.Failure->Detail));
    }
    return loaded;
}

namespace {

bool NeedsMediaIds(const Package& package) {
    return std::ranges::any_of(package.ComputeDatas(),
                               [](const auto& computed) { return computed.second.IsMediaId(); });
}

}  // namespace

PackageSet LoadPackagesC(const Game& game, const PackageLoadOptions& options) {
    PackageSources sources = FindPackageFiles(options.BaseDir / game.Profile.PackagesFolder(), game.Profile);
    std::vector<LoadedFile> loaded(sources.Files.size());
    ForEachParallel(loaded.size(), options.PackagesThreads,
                    [&](std::size_t i) { loaded[i] = LoadAndParsePackage(sources.Files[i], game.Profile, options); });

    PackageSet set{.FailedPackages = std::move(sources.FailedPackages),
                   .WrongGamePackageNames = std::move(sources.WrongGamePackageNames)};
    std::vector<Package*> order;
    for (LoadedFile& file : loaded) {
        for (Package& package : file.Packages)
            order.push_back(&package);
        std::ranges::move(file.WrongGamePackageNames, std::back_inserter(set.WrongGamePackageNames));
        if (file.Failure)
            set.FailedPackages.push_back(std::move(*file.Failure));
        if (file.LeftOut)
            set.LeftOutPackages.push_back(std::move(*file.LeftOut));
    }
    NameLengthComparer().Sort(order, [](const Package* package) -> std::string_view { return package->Name; });
    set.Packages.reserve(order.size());
    for (Package* package : order)
        set.Packages.push_back(std::move(*package));
    set.Link();

    if (std::ranges::any_of(set.Packages, NeedsMediaIds))
        set.UsedMediaIds = LoadWwiseMediaIDs(game.Profile.Type);
    VerifySelectedPackages(set, game);
    return set;
}

}  // namespace KelvaneDataCore
