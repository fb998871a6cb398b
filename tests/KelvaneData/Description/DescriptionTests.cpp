/*
 * Drives the description pane of a started application and checks the HTML it shows for package
 * pictures, links, control help and wiki pages. The fixture starts the application before each
 * test, and the picture tests write small packages and render one picture tag at a time to learn
 * the path that the view receives. Picture copies, panel state and the open wiki page all live in
 * Main, so the steps within a test build on each other and can't be reordered freely.
 */
#include "Builders/DataFile.h"
#include "KelvaneData/Workflow/WorkflowTest.h"

namespace fs = std::filesystem;
using namespace Builders;
using namespace KelvaneData;
using namespace KelvaneDataCore;
using namespace TestSupport;
using testing::HasSubstr;
using testing::Not;

namespace {

class Descriptions : public WorkflowTest {
protected:
    void SetUp() override { Start(); }

    PackageLoadData Package(const std::string& fileName, const PackageBuilder& package) const {
        package.Write(Elsewhere(fileName));
        return PackageLoadData::OfFile(Elsewhere(fileName));
    }

    /// The source that the view is given for a picture of that name.
    std::string SourceOf(const QString& name, const PackageLoadData& package) const {
        const QString html = Main->Description.Render("[img]" + name + "[/img]", &package);
        // The path is cut out as the text between the first src=" and the next quotation mark, so
        // a quote within a path would end it early.
        return html.section("src=\"", 1).section('"', 0, 0).toStdString();
    }

    std::string Shown() const { return Main->Description.Html().toStdString(); }
};

TEST_F(Descriptions, CopyEachPackagesPicturesAndCopyThemAgainWhenTheyAreGone) {
    // Both packages hold a picture of one file name, here inside a folder, and are asked for it in
    // other letter case. Reading the first copy again after the second was made shows that the two
    // don't overwrite each other.
    const auto one = Package("one.a3", PackageBuilder("One").Info().File("pics/a&[1].png", "first"));
    const auto two = Package("two.a3", PackageBuilder("Two").Info().File("a&[1].png", "second"));

    const fs::path copy = SourceOf("A&[1].PNG", one);
    EXPECT_EQ(copy.parent_path(), ToPath(Main->Description.PictureFolder()));
    EXPECT_EQ(ReadText(SourceOf("A&[1].PNG", two)), "second");
    EXPECT_EQ(ReadText(copy), "first");

    fs::remove(copy);
    EXPECT_EQ(ReadText(SourceOf("A&[1].PNG", one)), "first");
    fs::remove(Elsewhere("one.a3"));
    EXPECT_EQ(SourceOf("A&[1].PNG", one), copy) << "a picture that is there needs no package";
    EXPECT_ANY_THROW(SourceOf("other.png", one));
}

TEST_F(Descriptions, NameNoPictureOutsideThePackage) {
    // Two folders hold a twice.png, so the bare name is ambiguous and must throw instead of
    // picking one. A path or web address that isn't in the package is cut down to its last part.
    const auto package = Package("p.a3", PackageBuilder("P").Info().File("a/twice.png", "1").File("b/twice.png", "2"));
    EXPECT_EQ(SourceOf("/etc/private.png", package), "private.png");
    EXPECT_EQ(SourceOf("https://example.org/tracker.png", package), "tracker.png");
    EXPECT_THROW(SourceOf("twice.png", package), FormatError);
}

TEST_F(Descriptions, HandOnlyWebAndMailLinksToTheDesktop) {
    QStringList opened;
    QObject::connect(&Main->Description, &DescriptionPane::externalLinkClicked,
                     [&](const QUrl& url) { opened << url.toString(); });
    for (const char* link : {"https://a.b/c", "file:///bin/sh", "/bin/sh", "HTTP://a.b", "smb://a/b", "--help", "",
                             "mailto:a@b.c", "steam://run/1"})
        Main->Description.OnLinkClicked(link, false);
    EXPECT_EQ(opened, (QStringList{"https://a.b/c", "http://a.b", "mailto:a@b.c"}));
}

TEST_F(Descriptions, OpenTheViewerOnlyOnTheirOwnPictures) {
    DescriptionPane& pane = Main->Description;
    const fs::path folder = ToPath(pane.PictureFolder());
    WriteFile(Elsewhere("private.png"), "private");
    fs::create_symlink(Elsewhere("private.png"), folder / "link");
    // In turn: a file outside the folder, a way out through "..", a link inside the folder that
    // leads outside, and a file that doesn't exist.
    for (const fs::path& path :
         {Elsewhere("private.png"), folder / "../private.png", folder / "link", folder / "gone"}) {
        pane.OnLinkClicked(ToQString(path), true);
        EXPECT_TRUE(pane.ViewerPicture().isEmpty()) << path;
    }

    const QString own = ToQString(SourceOf("a.png", Package("p.a3", PackageBuilder("P").Info().File("a.png", "a"))));
    pane.OnLinkClicked(own, true);
    EXPECT_EQ(pane.ViewerPicture().toLocalFile(), own);
}

TEST_F(Descriptions, ExplainAControlWithLiveValuesButLeaveTheReportInPlace) {
    Main->Help.UIHelpDescriptions("button_patch");
    EXPECT_THAT(Shown(), HasSubstr(Sample.Game.ExePath().string()));
    EXPECT_THAT(Shown(), Not(HasSubstr("::")));
    Main->Help.UIHelpDescriptions("no such key");
    EXPECT_EQ(Shown(), "");

    Main->Panels.Show(PanelState::ActionRow::InstalledPackages);
    // While the installed packages are shown, the pane holds a report that help must not replace.
    // On the main row above, even an unknown key emptied the pane.
    Main->Description.DescriptionAreaStyle("the report");
    Main->Help.UIHelpDescriptions("button_pack");
    EXPECT_THAT(Shown(), HasSubstr("the report"));
    Main->Panels.Show(PanelState::ActionRow::Main);

    Main->Wiki.WikiToggle(true);
    Main->Wiki.WikiParseDescription("1");
    const std::string page = Shown();
    Main->Help.UIHelpDescriptions("");
    EXPECT_EQ(Shown(), page);
    EXPECT_EQ(Main->Panels.CurrentLayout(), PanelState::Layout::Wiki);
}

TEST_F(Descriptions, ShowHelpPagesUnderTheirFirstLineAndFillInTheCredits) {
    EditDataFile(Sample.BaseDir, "config.xml", [](KVXElement& config) {
        config.RequiredElement("Wiki").Add("WikiPage", "Title\n  ::modified:files::  \n\ntwo").SetAttribute("id", "77");
    });
    AddPackage("a.a3", FilePackage("A", "a.txt", "<Author>Ann Author</Author>"));
    // SetUp has already started the application, so it starts again to take in the added page and
    // package.
    Start();

    EXPECT_EQ(Main->Wiki.Rows()->Rows().back().ButtonContent, "Title");
    Main->Wiki.WikiParseDescription("77");
    EXPECT_THAT(Shown(), HasSubstr(R"(<div class="header-text">Title</div><br />ModifiedFilesVT5</p><p>two</p>)"));
    Main->Wiki.WikiParseDescription("6");
    EXPECT_THAT(Shown(), HasSubstr("Ann Author"));
}

}  // namespace
