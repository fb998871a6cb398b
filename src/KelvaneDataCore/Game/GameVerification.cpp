/*
 * Decides whether a game's files are fit for an install and sums the outcome up in one GameStatus.
 * A failed check throws a Finding that carries its status, and StatusOf turns that, or another
 * standard exception, into a logged result. Verification tests the folders first, then gathers
 * binaries and archives, then checks both groups side by side, judging the shipped state where a
 * backup exists. VerifyPatchFiles adds the archive listings to a Good result and stores both in
 * the game.
 */
#include "KelvaneDataCore/Game/GameVerification.h"

#include <algorithm>
#include <set>

#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Foundation/Parallel.h"
#include "KelvaneDataCore/Foundation/Text.h"
#include "KelvaneDataCore/Game/ArchiveBackup.h"
#include "KelvaneDataCore/Game/ArchiveListing.h"
#include "KelvaneDataCore/Game/BinaryFileBak.h"
#include "KelvaneDataCore/Game/ExternalFiles.h"
#include "KelvaneDataCore/Game/FatIndex.h"
#include "KelvaneDataCore/Game/GameDigests.h"
#include "KelvaneDataCore/Game/VT4PatchFix.h"
#include "KelvaneDataCore/Game/WritePermission.h"

namespace fs = std::filesystem;

namespace KelvaneDataCore {
namespace {

using enum GameStatus;

/// Ends the check of one file.
struct Finding : std::runtime_error {
    Finding(GameStatus status, const std::string& what) : runtime_error(what), Status(status) {}
    GameStatus Status;
};

void Require(bool holds, GameStatus otherwise, const fs::path& file, std::string_view problem) {
    if (!holds)
        throw Finding(otherwise, file.string() + " " + std::string(problem) + ".");
}

/// Runs `step`, taking an error of the given kind for the given status.
template <class Error, class Step>
auto Reporting(GameStatus status, Step step) {
    // An exception of another type passes through and ends up as CheckFailed in StatusOf.
    try {
        return step();
    } catch (const Error& error) {
        throw Finding(status, error.what());
    }
}

template <class Check>
GameStatus StatusOf(Check check) {
    // Finding has to be caught first: it is a std::exception too, and the general handler would
    // turn its status into CheckFailed.
    try {
        return check();
    } catch (const Finding& finding) {
        Logging::Write(finding.what());
        return finding.Status;
    } catch (const std::exception& error) {
        Logging::WriteCaught("Error when verifying the game files!", error);
        return CheckFailed;
    }
}

/// Checks all files, so that the log names every bad one, and returns the status of the first.
template <class Check>
GameStatus CheckEach(const std::set<fs::path>& fileSet, int threads, Check check) {
    // The set is sorted, so the status returned belongs to the first bad path in path order,
    // whichever thread finishes first.
    const std::vector<fs::path> files(fileSet.begin(), fileSet.end());
    std::vector<GameStatus> statuses(files.size());
    ForEachParallel(files.size(), threads, [&](std::size_t index) {
        // Each index writes only its own slot of a vector that no longer grows, so no lock is
        // needed. StatusOf sits inside the loop so that one bad file does not stop the others.
        statuses[index] = StatusOf([&] {
            check(files[index]);
            return Good;
        });
    });
    // For example, Good, SizeMismatch, Good, DatMismatch shrinks to SizeMismatch, DatMismatch, and
    // SizeMismatch is returned.
    std::erase(statuses, Good);
    return statuses.empty() ? Good : statuses.front();
}

class Verification {
public:
    Verification(const Game& game, const VerificationOptions& options) : m_game(game), m_options(options) {}

    GameStatus Run() {
        if (m_game.PatchFatPath.empty())
            throw Finding(WrongPath, "No game has been chosen: the path of its patch archive, which ends in " +
                                         m_game.Profile.DataFolder + "/" + m_game.Profile.PatchArchive() +
                                         ", is empty.");
        Require(m_game.IsLocated(), WrongPath, m_game.PatchFatPath, "is not the path of the game's patch archive");
        Require(fs::is_directory(m_game.DataFolder()), NoDataFolder, m_game.DataFolder(), "does not exist");
        Require(fs::is_regular_file(m_game.ExePath()), NoExecutable, m_game.ExePath(), "does not exist");
        // WritePermissionA returns true for a game that is not located and passes over missing
        // folders, so its answer means something only after the checks above.
        Require(WritePermissionA(m_game), NotWritable, m_game.Root(), "is not writable");
        // This may create files, hence its place after the write test.
        ProvideVT6PatchArchive();
        CollectFiles();

        GameStatus binaries = Good;
        GameStatus archives = Good;
        // Both groups run to the end even if one fails, so the log covers both. When both have
        // findings, the status of the binaries wins.
        RunSideBySide(
            [&] {
                binaries = CheckEach(m_binaries, m_options.VerifyDllThreads, [&](auto& file) { CheckBinary(file); });
            },
            [&] { archives = CheckEach(m_fats, m_options.VerifyDatThreads, [&](auto& fat) { CheckArchive(fat); }); });
        return binaries != Good ? binaries : archives;
    }

private:
    /// Vantrel 6 ships without one. An empty DAT by itself is an earlier attempt that was cut short.
    void ProvideVT6PatchArchive() const {
        // A DAT with content but no FAT is left as it is, and CheckArchive then reports the pair
        // as incomplete.
        const ArchiveFiles patch(m_game.PatchFatPath);
        if (m_game.Profile.Type != GameType::VT6 || fs::exists(patch.Fat) ||
            (fs::exists(patch.Dat) && !fs::is_empty(patch.Dat)))
            return;
        // The FAT is written last because its presence makes this method return early; written
        // first, a cut-off run could leave it without a DAT for good.
        ReplaceFile(patch.Dat, {});
        CreateNewFat(patch.Fat, {}, m_game.Profile);
    }

    // The sources overlap, and the sets see to it that a file named by several of them is checked
    // once.
    void CollectFiles() {
        m_fats.insert(m_game.PatchFatPath);
        for (const std::string& name : m_options.ExtraArchives) {
            if (const auto archive = ArchiveFiles::Named(name, m_game.DataFolder()))
                m_fats.insert(archive->Fat);
        }
        for (const ArchiveFiles& archive : FindBackedUpArchives(m_game.DataFolder()))
            m_fats.insert(archive.Fat);
        for (const fs::path& file : FindBackedUpBinaries(m_game))
            m_binaries.insert(file);

        m_digests = LoadGameDigests(m_options.BaseDir, m_game);
        // Digests may list a FAT and its DAT separately; both lead to the same FAT path here, so
        // the pair is checked as one archive.
        for (const auto& [file, expected] : m_digests) {
            if (const auto archive = m_game.ArchiveOwning(file))
                m_fats.insert(archive->Fat);
            else
                m_binaries.insert(file);
        }
    }

    void CheckBinary(const fs::path& file) const {
        // With a backup present the file itself may be missing at this point, and BelongsTo gives
        // the verdict.
        const bool hasBackup = fs::exists(BackupPathOf(file));
        Require(hasBackup || fs::exists(file), UnsupportedBinary, file, "does not exist");
        // An unreadable backup is a ForeignBackup, while a readable one that does not match the
        // file makes the binary unsupported.
        const bool belongs =
            !hasBackup || Reporting<FormatError>(ForeignBackup, [&] { return BinaryFileBak::BelongsTo(file); });
        Require(belongs, UnsupportedBinary, file, "has changed since its backup was made");

        // CheckDigest passes over unlisted files by itself, but asking first saves opening them.
        if (m_digests.contains(file)) {
            const auto shipped =
                Reporting<std::exception>(DigestFailed, [&] { return BinaryFileBak::OpenShipped(file); });
            CheckDigest(file, shipped.Length(), UnsupportedBinary, [&] { return Md5OfTail(shipped); });
        }
    }

    void CheckArchive(const fs::path& fatPath) const {
        // Digests are looked up under the archive's own names, while the bytes are read from
        // wherever VT4PatchFix has the files just now.
        const ArchiveFiles named(fatPath);
        const ArchiveFiles archive = VT4PatchFix::Locate(named);
        const bool isExpected = m_digests.contains(named.Fat) || m_digests.contains(named.Dat);
        // An archive that no digest lists and that is not on the disk, such as an extra one this
        // game lacks, is no error.
        if (!isExpected && !fs::exists(archive.Fat) && !fs::exists(archive.Dat))
            return;
        Require(archive.Exists(), IncompletePair, fatPath, "or its DAT does not exist");

        // Without a backup the files on the disk count as shipped.
        const ArchiveBackup shipped =
            archive.HasBackup()
                ? Reporting<FormatError>(ForeignBackup, [&] { return ArchiveBackup::ReadOwn(archive, m_game.Profile); })
                : ArchiveBackup{fs::file_size(archive.Dat), ReadAllBytes(archive.Fat)};

        CheckDigest(named.Fat, shipped.Fat.size(), ArchiveMismatch, [&] { return Md5OfTail(shipped.Fat); });
        // Only the shipped part of the DAT is measured and hashed. If the backup recorded 1000
        // bytes and the DAT now has 1400, the 400 behind them play no part.
        CheckDigest(named.Dat, shipped.DatLength, DatMismatch,
                    [&] { return Md5OfTail(PackageFileStream(archive.Dat).Window(0, shipped.DatLength)); });

        const FatIndex index = Reporting<FormatError>(ArchiveMismatch, [&] {
            return NamingFile(fatPath, [&] { return FatIndex::Parse(shipped.Fat, m_game.Profile); });
        });
        // Measured against the shipped length, not the current one, so a shipped index cannot pass
        // by pointing into data added later.
        Require(index.FitsIn(shipped.DatLength), ArchiveMismatch, fatPath, "lists files beyond the end of its DAT");
    }

    template <class ComputeMd5>
    void CheckDigest(const fs::path& file, std::uint64_t size, GameStatus mismatch, ComputeMd5 computeMd5) const {
        // A file without a digest passes, since there is nothing to compare it with.
        const auto expected = m_digests.find(file);
        if (expected == m_digests.end())
            return;
        // The size goes first because it is cheap: `computeMd5` is a callable so that no data is
        // hashed when the sizes already differ.
        Require(size == expected->second.Size, SizeMismatch, file, "does not have the size of the supported version");
        const std::string md5 = Reporting<std::exception>(DigestFailed, computeMd5);
        Require(md5 == expected->second.Md5, mismatch, file, "differs from the supported version");
    }

    const Game& m_game;
    const VerificationOptions& m_options;
    // CollectFiles fills this and the two sets before the threads start; the checks only read them
    // and so need no lock.
    GameDigests m_digests;
    std::set<fs::path> m_binaries;
    std::set<fs::path> m_fats;
};

}  // namespace

GameStatus VerifyPatchFiles(Game& game, const VerificationOptions& options) {
    std::vector<ArchiveListing> listings;
    // Listing happens inside StatusOf too, so an error there becomes CheckFailed instead of
    // leaving the function.
    const GameStatus status = StatusOf([&] {
        const GameStatus found = Verification(game, options).Run();
        if (found == Good)
            listings = ListArchives(game, options.VerifyDatThreads);
        return found;
    });
    // Assigned on failure as well: the list is then empty, which clears hashes left from an
    // earlier verification.
    game.FatNameHashes = std::move(listings);
    game.GameFilesVerified = status == Good;
    return status;
}

}  // namespace KelvaneDataCore
