/*
 * Writes the sample packages for each game profile, loads them through a CoreClass and installs
 * them into a generated game. Verification first runs with all but the script packages selected,
 * so that the rivals are marked as problems, and packing follows once two of the four are
 * deselected.
 */
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Packages/Verification.h"
#include "PackagesFolder.h"
#include "SampleGames/SamplePackages.h"

using namespace KelvaneDataCore;
using namespace testing;

TEST(SamplePackages, InstallIntoEveryGameOnceTheRivalsAreDeselected) {
    for (const GameProfile& profile : GameProfile::All()) {
        SCOPED_TRACE(profile.EditionTag);
        const Builders::TempFolder temp;
        const TestSupport::CapturedLog log;
        const auto setup = SampleGames::SampleSetup::Make(profile.Type, temp / "Kelvane", temp / "Games");
        SampleGames::WriteSamplePackages(setup);
        CoreClass core(profile.Type, setup.BaseDir);
        core.Game.PatchFatPath = setup.Game.PatchFatPath;
        core.VerifyPatchFiles();
        core.Packages = LoadPackagesC(core.Game, {.BaseDir = core.BaseDir});
        ASSERT_THAT(FileNamesOf(core.Packages.FailedPackages), IsEmpty()) << log.Text();

        for (Package& package : core.Packages.Packages)
            package.Include = !package.IsScriptPackage;
        VerifySelectedPackages(core.Packages, core.Game);
        std::vector<std::string> rivals;
        for (Package& package : core.Packages.Packages) {
            if (package.State == PackageState::Problem) {
                // The name is added before the size is compared, so the first two rivals stay
                // selected and the later two go: Starry Nights and Surveyor's Map are dropped.
                rivals.push_back(package.Name);
                package.Include = rivals.size() <= 2;
            }
        }
        EXPECT_THAT(rivals, ElementsAre("Clear Skies", "Minimal HUD", "Starry Nights", "Surveyor's Map"));
        EXPECT_EQ(core.Pack(false).Result, PackResult::Installed) << log.Text();
        EXPECT_THAT(log.Text(), Not(HasSubstr("was not found")));
    }
}
