/*
 * Selects packages from a loaded folder, verifies them and checks which are marked as problems,
 * what is logged and which game files are noted as needed. Small helpers write the XML for file
 * targets, edits, dependencies and groups. The fixture's Problems selects, verifies and collects
 * the marks in one go, so a test can try several selections on one loaded set.
 */
#include "Builders/Files.h"
#include "KelvaneDataCore/Game/NameHash.h"
#include "KelvaneDataCore/Packages/Verification.h"
#include "PackagesFolder.h"

using namespace Builders;
using namespace KelvaneDataCore;
using namespace testing;

namespace {

using Names = std::vector<std::string>;

std::string Writes(const std::string& target, const std::string& more = "") {
    return "<Pairs><Pair><Source>a.dat</Source><Target>" + target + "</Target>" + more + "</Pair></Pairs>";
}

std::string Edits(const std::string& paths, const std::string& attributes = "") {
    return "<Replaces><Replace RequiredFile='" + paths + "' " + attributes + "/></Replaces>";
}

// One of the two packages gets selected by the tests and the other does not, so "or" is met and
// "and" is not.
std::string Needs(const std::string& action, const std::string& attributes = "") {
    return "<Dependencies><Dependency Action='" + action + "' " + attributes +
           "><Package>B.a3</Package><Package>Unselected.a3</Package></Dependency></Dependencies>";
}

std::string InGroup(const std::string& group, const std::string& condition = "") {
    return "<OnlyOnes><OnlyOne Option='" + condition + "'>" + group + "</OnlyOne></OnlyOnes>";
}

class Verification : public Test {
protected:
    /// Selects those packages alone and returns the named ones that have a problem.
    Names Problems(const Names& selected) {
        for (Package& package : folder.Set.Packages) {
            // Unnamed packages keep their own Include, as there is no name to select them by; a
            // child follows its parent during verification.
            if (package.IsNamed())
                package.Include = std::ranges::count(selected, package.Name) > 0;
        }
        VerifySelectedPackages(folder.Set, folder.Game);
        Names problems = folder.Names(PackageState::Problem);
        // This is compared before NoName is erased, because a problem in an unnamed package also
        // keeps the set from being verified.
        EXPECT_EQ(folder.Set.PackagesVerified, problems.empty());
        std::erase(problems, NoName);
        return problems;
    }

    PackagesFolder folder;
};

TEST_F(Verification, MarksThePackagesThatCannotGoTogether) {
    // Marked holds the packages with a problem when A and B are both selected.
    struct Case {
        std::string A, B;
        Names Marked;
    };
    // One side with this flag is enough to settle a clash over a target.
    const std::string overwrite = "<Overwrite>true</Overwrite>";
    // Quality stands at its first value, so Option1 is Low: a pair under 1|Low takes part, one
    // under 1|High does not, and sky_{Option1} meets sky_low because case is ignored. A plain
    // target and a UseHD one do not meet, but UseHDAndPatch clashes with UseHD.
    const std::vector<Case> cases{
        {Writes("sky"), Writes("SKY"), {"A", "B"}},
        {Writes("sky"), Writes("sky", "<UseHD>true</UseHD>"), {}},
        {Writes("sky", "<UseHDAndPatch>true</UseHDAndPatch>"), Writes("sky", "<UseHD>true</UseHD>"), {"A", "B"}},
        {Writes("sky"), Writes("sky", overwrite), {}},
        {Writes("sky", overwrite), Writes("sky", overwrite), {}},
        {Writes("sky", "<Option>1|Low</Option>"), Writes("sky"), {"A", "B"}},
        {Writes("sky", "<Option>1|High</Option>"), Writes("sky"), {}},
        {Writes("sky_{Option1}"), Writes("sky_low"), {"A", "B"}},
        {Writes("", "<Prepacked>true</Prepacked>"), Writes("inside"), {"A", "B"}},
        {Needs("or"), "", {}},
        {Needs("and"), "", {"A"}},
        {Needs("and", "Option1='High'"), "", {}},
        {Needs("optional"), "", {}},
        {"<Dependencies><Dependency Action='or'/></Dependencies>", "", {"A"}},
        {InGroup("{Option1}"), InGroup("Low"), {"A", "B"}},
        {InGroup("sky", "1|High"), InGroup("sky"), {"A"}},
        {InGroup("sky", "unreadable"), InGroup("sea"), {"A"}},
        {"<CannotBeEnabledWith><Package>B.a3</Package></CannotBeEnabledWith>", "", {"A", "B"}},
        {"<CannotBeEnabledWith><Package>Unselected.a3</Package></CannotBeEnabledWith>", "", {}},
        {Writes("{Compute1}", "<External>true</External>") +
             "<ComputeData><Compute ID='1' Value='../a' Process=''/></ComputeData>",
         "",
         {"A"}},
    };
    // For a prepacked pair the names in this index count as targets. A's pair has an empty target,
    // yet it clashes with B over "inside".
    const std::string index = Xml("Prepacked", "<File Name='inside' Hash='1' Offset='0' Length='0'/>");
    // It shares a target and a group with many cases but is not selected in them, so a check that
    // looked at unselected packages would mark too much.
    folder.AddInfo("Unselected", Writes("sky") + InGroup("sky"));
    for (const Case& test : cases) {
        folder.Add("A.a3", PackageBuilder("A").Info(QualityOption + test.A).File("a.dat", "").File("a.xml", index));
        folder.AddInfo("B", test.B);
        ASSERT_THAT(FileNamesOf(folder.Load().FailedPackages), IsEmpty());
        EXPECT_EQ(Problems({"A", "B"}), test.Marked) << test.A << " with " << test.B;
        // The same set is verified again without A, so B's mark from the run before has to be
        // cleared.
        EXPECT_THAT(Problems({"B"}), IsEmpty());
    }
}

TEST_F(Verification, LogsEachConflictAndThePackagesInIt) {
    folder.AddInfo("A", Writes("sky"));
    folder.AddInfo("B", Writes("sky"));
    folder.AddInfo("C", Writes("sea", "<Overwrite>true</Overwrite>"));
    folder.AddInfo("D", Writes("sea", "<Overwrite>true</Overwrite>"));
    folder.Load();

    Problems({"A", "B", "C", "D"});
    // A line gives the target, its archive and, where overwriting is allowed, $overwrite. The
    // clash over sea is listed too, but C and D both allow it and so are not named among the
    // packages.
    EXPECT_THAT(folder.Log.Text(), HasSubstr("There are some conflicts between files in selected packages:\n"
                                             "sky$patch.fat\nsea$patch.fat$overwrite\nIn packages:\nA.a3\nB.a3\n\n"));
}

TEST_F(Verification, TakesRequiredFilesFromAPackageOrElseFromTheGame) {
    const std::uint64_t hash = FileNameToHash("a.vtb", GameType::VT5);
    // The file is in two archives and is asked for twice by Game, yet it must be noted only once
    // in PseudoFiles.
    folder.Game.FatNameHashes = {{"patch.fat", {hash}}, {"common.fat", {hash}}};
    folder.Add("Game.a3", PackageBuilder("Game").Replace(Edits("a.vtb,a.vtb")));
    folder.Add("Child.a3", PackageBuilder("Child").Info().Replace(Edits("data.vtb")));
    folder.Add("Omitted.a3", PackageBuilder("Omitted").Replace(Edits("none.vtb", "CanBeOmitted='true'")));
    // Quality stands at Low, so the condition 1|High does not hold and the absent none.vtb is not
    // required.
    folder.Add("Unused.a3",
               PackageBuilder("Unused").Replace(QualityOption + Edits("none.vtb", "KelvaneOption='1|High'")));
    folder.AddInfo("Data", Writes("data.vtb"));
    folder.Load();

    EXPECT_THAT(Problems({"Game", "Child", "Omitted", "Unused", "Data"}), IsEmpty());
    // Child's data.vtb is not noted here, since the package Data supplies it and not the game.
    EXPECT_THAT(folder.Set.PseudoFiles, ElementsAre("a.vtb"));

    // Without Data nothing supplies data.vtb. PseudoFiles is made anew in each run, so a.vtb from
    // the run before is gone.
    EXPECT_THAT(Problems({"Child"}), ElementsAre("Child"));
    EXPECT_TRUE(folder["Child"].ReplaceMissingFile);
    EXPECT_THAT(folder.Set.PseudoFiles, IsEmpty());
}

TEST_F(Verification, LetsChildrenFollowTheirParentAtOnce) {
    folder.Add("A.a3", PackageBuilder("A").Replace("").Info(Writes("sky")));
    folder.AddInfo("B", Writes("sky"));
    // Problems cannot deselect a package without a name, and this one is included by default. Its
    // target must still not clash with B's, as it has no parent to follow.
    folder.Add("Orphan.a3", PackageBuilder("").Info("<DefaultInclude>true</DefaultInclude>" + Writes("sky")));
    folder.Load();

    EXPECT_THAT(Problems({"A", "B"}), ElementsAre("A", "B"));
    // A's unnamed child has to drop out in the same run that deselects A, without a second
    // verification.
    EXPECT_THAT(Problems({"B"}), IsEmpty());
}

TEST_F(Verification, LooksForTheBinariesThatAPatchMustHave) {
    folder.Add("A.a3",
               PackageBuilder("A").Binary(R"(<BinaryReplaces><BinaryReplace><FindBytes>00</FindBytes><ReplaceBytes/>
        <Files><File>bin\game.dll</File><File MustExist="false">other.dll</File></Files></BinaryReplace></BinaryReplaces>)"));
    folder.Load();

    EXPECT_THAT(Problems({"A"}), ElementsAre("A"));
    // The descriptor asks for bin\game.dll, so both the separator and the case differ from the
    // file written here. The absent other.dll does not count, because of its MustExist="false".
    WriteFile(folder.Game.Root() / "bin/Game.dll", "");
    EXPECT_THAT(Problems({"A"}), IsEmpty());
}

TEST_F(Verification, RefusesTwoDescriptorsOfOneKindEvenUnselected) {
    // Replace writes the descriptor in the root, and File adds a second one of the same kind in a
    // subfolder.
    folder.Add("A.a3", PackageBuilder("A").Replace("").File("more/info_replace.xml", Xml("PackageInfoReplace", "")));
    folder.Load();

    EXPECT_THAT(Problems({}), ElementsAre("A"));
    EXPECT_THAT(folder.Log.Text(), HasSubstr("Package A.a3 has info_replace.xml in root and then another"));
}

}  // namespace
