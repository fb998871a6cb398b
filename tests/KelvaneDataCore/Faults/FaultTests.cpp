/*
 * Interrupts installs and restores at one file call after another and checks that the game
 * survives. A Stage brings a sample game into the state its Scenario asks for and keeps a copy of
 * it. AtEveryStep then resets the game from that copy, lets KillAt, FillDiskAt or CancelAt run
 * Stage::Operate under a FileCallWatcher, and calls ExpectNoHarm, until the operation ends before
 * the chosen step. The remaining tests check that data is flushed before something refers to it,
 * and that a full disk is reported with the file concerned.
 */
#include <set>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileCalls.h"
#include "KelvaneDataCore/Formats/Digest.h"
#include "KelvaneDataCore/Foundation/Helpers.h"
#include "KelvaneDataCore/Game/ExternalFiles.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "SampleGames/SampleCore.h"
#include "SampleGames/SampleGame.h"
#include "Support/CapturedLog.h"
#include "Support/MixedPackage.h"
#include "Support/Snapshot.h"

using namespace KelvaneDataCore;
using namespace SampleGames;
using namespace TestSupport;
namespace fs = std::filesystem;

namespace {

/// VT4 has the most to do: it also sets an archive aside.
constexpr GameType Edition = GameType::VT4;

// Without InstalledBefore the operation starts from the shipped game.
struct Scenario {
    std::string Name;
    std::optional<std::string> InstalledBefore;
    std::optional<std::string> Install;  ///< none: restore
};

// GoogleTest builds the test names from this output, so a Name may hold only letters, digits and
// underscores.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.Name;
}

const std::vector<Scenario> Scenarios{
    {"FirstInstall", {}, "First.a3"},
    {"SecondInstallWithSameBlob", "First.a3", "SameBlob.a3"},
    {"SecondInstallWithOtherBlob", "First.a3", "OtherBlob.a3"},
    {"Restore", "First.a3", {}},  // the last
};

// The target is removed first, because files that exist only there would otherwise survive the
// copy, and the copy would fail on files present in both.
void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

/// A game with the scenario's earlier install in it, ready for the operation.
class Stage {
public:
    explicit Stage(Scenario scenario) : m_scenario(std::move(scenario)) {
        Sample.Add("First.a3", MixedPackage(Edition, "111", "blob"));
        Sample.Add("SameBlob.a3", MixedPackage(Edition, "222", "blob"));
        Sample.Add("OtherBlob.a3", MixedPackage(Edition, "333", "another blob"));
        // Contents are noted in three states: as shipped, after a clean install, and after the
        // earlier install if there is one. An interrupted operation may leave a mixture of these,
        // but nothing else.
        Shipped = TakeSnapshot(Sample.Root());
        NoteWhatTheGameReads();
        // A restore has no package of its own, so First.a3 serves for the clean install that
        // ExpectNoHarm compares with.
        Use(m_scenario.Install.value_or("First.a3"));
        EXPECT_TRUE(Install());
        CleanInstall = TakeSnapshot(Sample.Root());
        NoteWhatTheGameReads();
        // The earlier install has to start from the shipped game, not on top of the clean install
        // just recorded.
        Sample.Core.Restore();

        if (m_scenario.InstalledBefore) {
            Use(*m_scenario.InstalledBefore);
            EXPECT_TRUE(Install());
            NoteWhatTheGameReads();
        }
        // The package of the operation is put in place before the copy is made, while the game
        // still holds the earlier install. Reset therefore brings back both.
        Use(m_scenario.Install.value_or("First.a3"));
        CopyFolder(Sample.Root(), Sample.Folder / "start");
    }

    void Reset() const { CopyFolder(Sample.Folder / "start", Sample.Root()); }

    /// Whether the operation says it succeeded.
    bool Operate() try {
        if (m_scenario.Install)
            return Install();
        // A restore counts as successful when it does not throw.
        Sample.Core.Restore();
        return true;
    } catch (const std::exception&) {
        return false;
    }

    bool Install() { return Sample.Core.Pack(true).Result == PackResult::Installed; }

    // Runs right after an interruption. It looks at the game as it was left, then tries the two
    // ways on from there: a restore must give the shipped game, and an install must give the same
    // files as a clean one.
    void ExpectNoHarm() {
        // Entries are judged one by one, so old and new ones may stand side by side. A
        // half-written one has a digest that was never noted.
        for (const std::string& seen : WhatTheGameReads())
            EXPECT_TRUE(m_wholeContents.contains(seen)) << seen;
        // ASSERT leaves the method here, so a game in bad state is not put through the restore and
        // the install.
        ASSERT_EQ(Sample.Core.VerifyPatchFiles(), GameStatus::Good);

        // The restore changes the game, so the interrupted state is set aside; the install has to
        // start from that state and not from a restored game.
        CopyFolder(Sample.Root(), Sample.Folder / "stopped");
        Sample.Core.Restore();
        EXPECT_EQ(TakeSnapshot(Sample.Root()), Shipped);

        CopyFolder(Sample.Folder / "stopped", Sample.Root());
        EXPECT_TRUE(Install());
        EXPECT_EQ(TakeSnapshot(Sample.Root()), CleanInstall);
    }

    SampleCore Sample{Edition};
    Snapshot Shipped;
    Snapshot CleanInstall;

private:
    /// Always under one name, since the skip cache knows a blob by its package file.
    void Use(const std::string& package) {
        const fs::path folder = Sample.Core.PackagesFolder();
        fs::copy_file(folder / package, folder / "Mod.a3", fs::copy_options::overwrite_existing);
        Sample.Select({"Mod.a3"});
    }

    // Gives one text for the library and one for each archive entry, made of the archive's path,
    // the name hash and the digest of the content. Right content under a wrong name is thus
    // noticed too.
    std::set<std::string> WhatTheGameReads() const {
        std::set<std::string> contents{"library " + CalculateMD5File(Sample.Root() / Library, DigestScope::Whole)};
        for (const fs::path& fat : Helpers::FindFilesBelow(Sample.Core.Game.DataFolder(), ".fat")) {
            const GameArchive archive = GameArchive::Current(ArchiveFiles(fat), Sample.Core.Game.Profile);
            for (const FatEntry& entry : archive.Index().Entries())
                contents.insert(fat.string() + " " + std::to_string(entry.NameHash) + " " + Md5(archive.Read(entry)));
        }
        return contents;
    }

    void NoteWhatTheGameReads() { m_wholeContents.merge(WhatTheGameReads()); }

    const Scenario m_scenario;
    std::set<std::string> m_wholeContents;
};

/// One call of an operation. The two workers run side by side, but each makes its own calls in a fixed order, and
/// only the archive worker's concern the data folder.
struct Step {
    bool InDataFolder;
    int Number;

    // A call belongs either to the data folder or to the rest, so the two passes of AtEveryStep
    // cover them all between them. A rename is judged by its old path.
    bool Counts(const FileCall& call) const {
        return (call.Path.native().find("/data_win32") != std::string::npos) == InDataFolder;
    }
};

/// These return false when the operation ended before it came to that step.
bool KillAt(Step step, Stage& stage) {
    // The child shares the disk with the test but not its memory, so the parent can inspect what
    // the dead process left behind. The child leaves by _exit, which keeps it from running the
    // parent's cleanup or further tests.
    const pid_t child = ::fork();
    if (child == 0) {
        int seen = 0;
        // The count goes up only for calls that belong to the step's half. With Number 2, the
        // calls counted 0 and 1 proceed and the third one kills the process.
        const FileCallWatcher watcher([&](const FileCall& call) {
            return step.Counts(call) && seen++ == step.Number ? Fate::KillProcess : Fate::Proceed;
        });
        ::_exit(stage.Operate() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 0 means that the operation finished before the step, and KilledExitCode that it
    // was killed there. Code 1 is a failure without an interruption, which is an error of its own,
    // as is an end by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 1);
    return WEXITSTATUS(status) == KilledExitCode;
}

bool FillDiskAt(Step step, Stage& stage) {
    int seen = 0;
    const FileCallWatcher watcher([&](const FileCall& call) {
        // Once the chosen call has failed, all later writes fail too, in either half, while
        // renames, unlinks and flushes go through. This is read before the count goes up, so it
        // does not yet hold for the chosen call.
        const bool staysFull = seen > step.Number && call.Name == "write";
        return (step.Counts(call) && seen++ == step.Number) || staysFull ? Fate::FailAsIfDiskFull : Fate::Proceed;
    });
    const bool succeeded = stage.Operate();
    // The operation must succeed exactly when the step was not reached. An error that is swallowed
    // on the way shows up here.
    EXPECT_EQ(succeeded, seen <= step.Number);
    return seen > step.Number;
}

/// The user cancels as the operation comes to that step.
bool CancelAt(Step step, Stage& stage) {
    KelvaneDataCore::StopRequest& cancel = stage.Sample.Core.CancelRequested;
    int seen = 0;
    {
        const FileCallWatcher watcher([&](const FileCall& call) {
            // Only the request is made here; the call itself still proceeds.
            if (step.Counts(call) && seen++ == step.Number)
                cancel.Request();
            return Fate::Proceed;
        });
        // The result is left open, since a request that comes late in the install may no longer
        // stop it.
        stage.Operate();
    }
    // The install in ExpectNoHarm must not find the request still standing.
    cancel.Clear();
    return seen > step.Number;
}

class Faults : public testing::TestWithParam<Scenario> {
protected:
    void AtEveryStep(bool (*interrupt)(Step, Stage&)) {
        for (const bool inDataFolder : {true, false}) {
            Step step{inDataFolder, 0};
            // The game is reset before each attempt, also before the last one, which finds that
            // there is no such step. A failure ends the loop, as later steps would mostly repeat
            // it.
            for (; m_stage.Reset(), !HasFailure() && interrupt(step, m_stage); ++step.Number) {
                SCOPED_TRACE("step " + std::to_string(step.Number) + (inDataFolder ? " in" : " outside") +
                             " the data folder");
                m_stage.ExpectNoHarm();
            }
            // The loop would also pass if no call reached the watcher, for instance when the
            // linker no longer redirects them. The number of steps rules that out.
            EXPECT_GT(step.Number, 15) << "the engine's calls were not intercepted";
        }
    }

    Stage m_stage{GetParam()};
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Scenarios, Faults, testing::ValuesIn(Scenarios), testing::PrintToStringParamName());

TEST_P(Faults, AKilledProcessHarmsNothing) {
    AtEveryStep(KillAt);
}

TEST_P(Faults, AFullDiskIsReportedAndHarmsNothing) {
    AtEveryStep(FillDiskAt);
}

// A restore cannot be cancelled.
class Cancels : public Faults {};

// Leaves out the last scenario, so Restore has to stay at the end of the list.
INSTANTIATE_TEST_SUITE_P(Installs, Cancels, testing::ValuesIn(Scenarios.begin(), Scenarios.end() - 1),
                         testing::PrintToStringParamName());

TEST_P(Cancels, HarmNothing) {
    AtEveryStep(CancelAt);
}

// A power cut, unlike a kill, loses whatever was not flushed.
TEST_P(Faults, NothingRefersToDataThatIsNotFlushed) {
    // Holds the paths written or truncated since their last flush. Only the order of calls matters
    // here, so it does no harm that the flushes never reach the disk.
    std::set<fs::path> unflushed;
    const FileCallWatcher watcher([&](const FileCall& call) {
        if (call.Name == "write" || call.Name == "truncate")
            unflushed.insert(call.Path);
        if (call.Name == "flush")
            unflushed.erase(call.Path);
        const fs::path& changed = call.Name == "rename" ? call.RenamedTo : call.Path;
        // Two kinds of call make earlier data count: a rename puts a file in its final place, and
        // deleting a .fat.plevBak gives up the way back to the old index.
        if (call.Name == "rename" || (call.Name == "unlink" && changed.native().ends_with(".fat.plevBak"))) {
            const std::string name = changed.filename();
            // The index refers to the data file beside it: "common.fat.plevBak" is cut at ".fat"
            // and gives "common.dat". That file must be flushed, and so must the one being
            // renamed.
            const fs::path dat = changed.parent_path() / (name.substr(0, name.find(".fat")) + ".dat");
            EXPECT_FALSE(unflushed.contains(call.Path) || unflushed.contains(dat)) << call.Name << " " << changed;
        }
        return Fate::Proceed;
    });
    EXPECT_TRUE(m_stage.Operate());
    EXPECT_THAT(unflushed, testing::IsEmpty());
}

TEST(FullDisk, NamesTheRecordThatItKeepsFromBeingWritten) {
    SampleCore sample{Edition};
    sample.Add("External.a3",
               Builders::PackageBuilder("External")
                   .Info("<Pairs>" + Pair("file", "Mods/ReadMe.txt", "<External>true</External>") + "</Pairs>")
                   .File("file", "read me"));
    sample.Select({"External.a3"});
    PackOutcome outcome;
    {
        // Its content goes to a file of a random name first, which becomes the record by a rename.
        const FileCallWatcher watcher([](const FileCall& call) {
            // Other calls leave RenamedTo empty, so they cannot match the record's name.
            const bool record = call.RenamedTo.filename() == ExternalFiles::FileName;
            return call.Name == "rename" && record ? Fate::FailAsIfDiskFull : Fate::Proceed;
        });
        outcome = sample.Core.Pack(false);
    }
    EXPECT_EQ(outcome.Result, PackResult::Failed);
    // The record belongs to no package, so the first field is empty, unlike in the next test.
    EXPECT_THAT(outcome.Failure, testing::FieldsAre("", "KelvaneExternalFiles.bin", FailureReason::DiskFull,
                                                    testing::HasSubstr("No space left on device"), "", false));
}

// A disk that the install found room on can still fill up while it writes, by the hand of another program.
TEST(FullDisk, IsToldWithTheGameFileAndItsPackage) {
    SampleCore sample;
    // The folder exists in lower case while the package writes "Full". The file goes to the
    // existing folder, and the failure names it in that spelling.
    fs::create_directory(sample.Root() / "full");
    sample.Add("Large.a3",
               Builders::PackageBuilder("Large")
                   .Info("<Pairs>" + Pair("large.bin", "Full/Large.bin", "<External>true</External>") + "</Pairs>")
                   .File("large.bin", KelvaneDataCore::Bytes(256 << 10, 'l')));
    sample.Select({"Large.a3"});
    const CapturedLog log;
    PackOutcome outcome;
    {
        const FileCallWatcher watcher([](const FileCall& call) {
            return call.Name == "write" && call.Path.parent_path().filename() == "full" ? Fate::FailAsIfDiskFull
                                                                                        : Fate::Proceed;
        });
        outcome = sample.Core.Pack(false);
    }
    EXPECT_EQ(outcome.Result, PackResult::Failed);
    EXPECT_THAT(outcome.Failure, testing::FieldsAre("Large.a3", "full/Large.bin", FailureReason::DiskFull,
                                                    testing::HasSubstr("No space left on device"), "", false));
    // The name of a temporary file would tell the user nothing, so the detail must not contain it.
    EXPECT_THAT(outcome.Failure.Detail, testing::Not(testing::HasSubstr(".kvtmp")));
    EXPECT_THAT(log.Text(), testing::HasSubstr("Large.a3 > full/Large.bin: Cannot write "));
}
