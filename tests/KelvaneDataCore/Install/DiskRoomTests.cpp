#include <gmock/gmock.h>

#include "Builders/Files.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "SampleGames/SampleCore.h"
#include "Support/MixedPackage.h"
#include "Support/SmallDisk.h"
#include "Support/Snapshot.h"
#include "Support/ZipEdits.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace SampleGames;
using namespace TestSupport;
using enum PackResult;
using testing::FieldsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

const std::string External = "<External>true</External>";

class DiskRoom : public testing::Test {
protected:
    /// Refused before it wrote anything, for the disk of `folder`, naming `package`.
    void ExpectRefusedFor(const std::string& package, const fs::path& folder) {
        const Snapshot before = TakeSnapshot(Sample.Root());
        const PackOutcome outcome = Sample.Core.Pack(false);
        EXPECT_EQ(outcome.Result, Failed);
        EXPECT_THAT(outcome.Failure,
                    FieldsAre(package, folder.string(), FailureReason::NoRoom, HasSubstr("lacks room"), "", false));
        EXPECT_FALSE(outcome.GameChanged);
        EXPECT_EQ(TakeSnapshot(Sample.Root()), before);
    }

    SampleCore Sample;
};

}  // namespace

TEST_F(DiskRoom, LetsALargeSelectionBeInstalledAgainOnADiskThatHoldsItWithLittleToSpare) {
    const fs::path full = Sample.Root() / "full";
    fs::create_directory(full);
    const Snapshot shipped = TakeSnapshot(Sample.Root());
    const SmallDisk disk(full, 16 << 20);
    if (!disk.IsMounted())
        GTEST_SKIP() << "A small file system to fill cannot be mounted here: " << disk.Reason();
    // Ten of its sixteen MiB: the install that replaces it is written once the restore has deleted the one before.
    Sample.Add("Movie.a3", PackageBuilder("Movie")
                               .Info("<Pairs>" + Pair("movie.bin", "full/movie.bin", External) + "</Pairs>")
                               .File("movie.bin", Bytes(10 << 20, 'm')));
    ASSERT_EQ(Sample.Install({"Movie.a3"}), Installed);
    EXPECT_EQ(Sample.Install({"Movie.a3"}), Installed);
    EXPECT_EQ(fs::file_size(full / "movie.bin"), 10u << 20);
    Sample.Core.Restore();
    EXPECT_EQ(TakeSnapshot(Sample.Root()), shipped);
}

TEST_F(DiskRoom, CountsTheWholeBlocksThatSmallFilesTake) {
    const fs::path full = Sample.Root() / "full";
    fs::create_directory(full);
    const SmallDisk disk(full, 8 << 20);
    if (!disk.IsMounted())
        GTEST_SKIP() << "A small file system to fill cannot be mounted here: " << disk.Reason();
    // 3,000 bytes as they state it, and twelve MiB in blocks of four KiB.
    PackageBuilder crumbs("Crumbs");
    std::string pairs;
    for (int file = 0; file < 3000; ++file) {
        const std::string name = std::to_string(file) + ".txt";
        crumbs.File(name, "c");
        pairs += Pair(name, "full/" + name, External);
    }
    Sample.Add("Crumbs.a3", crumbs.Info("<Pairs>" + pairs + "</Pairs>"));
    Sample.Select({"Crumbs.a3"});
    ExpectRefusedFor("Crumbs.a3", full);
}

TEST_F(DiskRoom, CountsWhatReplaceRulesAddToAFile) {
    // The data folder on a disk of its own, with twelve MiB to spare.
    const fs::path data = Sample.Core.Game.DataFolder();
    const fs::path shipped = data.string() + ".shipped";
    fs::rename(data, shipped);
    fs::create_directory(data);
    std::uintmax_t size = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped))
        size += entry.is_regular_file() ? (entry.file_size() | 4095) + 1 : 4096;
    const SmallDisk disk(data, size + (12 << 20));
    if (!disk.IsMounted())
        GTEST_SKIP() << "A small file system to fill cannot be mounted here: " << disk.Reason();
    fs::copy(shipped, data, fs::copy_options::recursive);

    // A package of a few KiB whose rule gives an object a field of sixteen MiB.
    Sample.Add("Grow.a3", PackageBuilder("Grow").Replace(
                              "<Replaces><Replace RequiredFile='" + std::string(TemplatesFile) +
                              "'><object name='Entity'><primaryKey name='Id' type='UInt32'>3</primaryKey>"
                              "<field name='Story' type='String'>" +
                              std::string(16 << 20, 's') + "</field></object></Replace></Replaces>"));
    Sample.Select({"Grow.a3"});
    ExpectRefusedFor("Grow.a3", data);
}

TEST_F(DiskRoom, IsNotFooledBySizesThatAddUpToAMultipleOfTheLargestNumber) {
    // Four entries that state 4 EiB each, which a sum of 64 bits takes for nothing at all.
    PackageBuilder huge("Huge");
    std::string pairs;
    const std::vector<std::string> names{"a.xbt", "b.xbt", "c.xbt", "d.xbt"};
    for (const std::string& name : names) {
        huge.File(name, std::string(100'000, 'h'));
        pairs += Pair(name, name);
    }
    Bytes zip = huge.Info("<Pairs>" + pairs + "</Pairs>").WrittenBy("zip -q -r -fz -Z bzip2 ../out.bin .");
    for (const std::string& name : names)
        zip = StatingSize(std::move(zip), name, std::uint64_t{1} << 62);
    WriteFile(Sample.Core.PackagesFolder() / "Huge.a3", zip);
    Sample.Select({"Huge.a3"});
    ExpectRefusedFor("Huge.a3", Sample.Core.Game.DataFolder());
}
