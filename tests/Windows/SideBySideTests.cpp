/*
 * Runs three starts of the program on one desktop and watches the folders they make under
 * KelvaneTemp. A killed VT4 run leaves one folder behind, VT5 replaces it with its own, and VT6
 * then adds a second without touching the first. The counts 1, 1, 2 and 0 trace that path, so the
 * steps depend on their order. The RAR package serves twice: its pictures fill VT5's folder, and
 * its clouds show that the install reached the game.
 */
#include <QBuffer>
#include <QImage>

#include "Builders/Files.h"
#include "Builders/RarWriter.h"
#include "KelvaneDataCore/Game/Game.h"
#include "KelvaneDataCore/Game/GameArchive.h"
#include "SampleGames/SamplePackages.h"
#include "Support/Snapshot.h"
#include "Windows/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using KelvaneDataCore::Game;
using KelvaneDataCore::GameType;

class SideBySide : public TestSupport::WindowTest {
protected:
    /// Where the programs on the desktop keep their temporary folders.
    fs::path SharedTemp() const { return Desktop.Home() / "KelvaneTemp"; }

    // Throws when KelvaneTemp itself is gone, so the last check of the test also needs that parent
    // folder to outlive both programs. The order of the entries is unspecified, which is why the
    // test takes an index only after asserting a size of 1.
    std::vector<fs::path> TempFolders() const {
        std::vector<fs::path> folders;
        for (const fs::path& entry : fs::directory_iterator(SharedTemp()))
            folders.push_back(entry);
        return folders;
    }
};

KelvaneDataCore::Bytes Picture(Qt::GlobalColor colour) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to take the format from, so it is given here.
    image.save(&buffer, "PNG");
    return KelvaneDataCore::ToBytes(buffer.data().toStdString());
}

/// A RAR package with two header pictures, which replaces the sample games' clouds.
KelvaneDataCore::Bytes RarSkies() {
    // The clouds are the bytes of a Clear Skies file, so the end of the test can compare the
    // game's copy with that same sample file.
    Builders::PackageBuilder package("Rar Skies");
    package.Info(R"(<Category>6</Category><Header1>Dawn</Header1><HeaderPicture1>dawn.png</HeaderPicture1>
        <Header2>Dusk</Header2><HeaderPicture2>dusk.png</HeaderPicture2><Description>Packed skies.</Description>
        <Pairs><Pair><Source>clouds.xbt</Source><Target>graphics/sky/clouds.xbt</Target>
        <ToDatFiles><ToDatFile>common.fat</ToDatFile></ToDatFiles></Pair></Pairs>)");
    package.File("dawn.png", Picture(Qt::darkYellow))
        .File("dusk.png", Picture(Qt::darkBlue))
        .File("clouds.xbt", SampleGames::SamplePackageFile("Clear Skies", "clouds_none.xbt"));
    return Builders::ToRar(package);
}

/// Finds the package through the search box and rests the pointer on it until its pictures show.
void ShowPictures(Driver::RunningProgram& app, const QString& name) {
    app.Click("search_input");
    app.Type(name);
    app.Hover("ic > \"" + name + "\"");
    // Waits for two mentions of the folder in the description's HTML, so that one picture alone
    // does not end the wait.
    Driver::WaitUntil("the pictures of " + name, [&] {
        return app.Property("packageDescription > html", "html").toString().count("KelvaneTemp/") >= 2;
    });
}

}  // namespace

TEST_F(SideBySide, AnEditionKeepsWhatItUnpackedAndInstallsWhileAnotherStarts) {
    Installed.AddSampleGames();
    Builders::WriteFile(Installed.BaseDir() / "ModifiedFilesVT5/Rar Skies.a4", RarSkies());

    {  // ended without a chance to clear up
        Driver::RunningProgram killed(Desktop, Installed.Program(), {"-game=vt4"});
        killed.WaitFor("ic");
        killed.WaitUntilGone("animGrid");
        ShowPictures(killed, "Living Weather");
    }
    const std::vector<fs::path> leftovers = TempFolders();
    ASSERT_EQ(leftovers.size(), 1);
    EXPECT_FALSE(fs::is_empty(leftovers[0]));

    auto& first = StartChecked("VT5");
    ShowPictures(first, "Rar Skies");
    const std::vector<fs::path> firstsOwn = TempFolders();
    ASSERT_EQ(firstsOwn.size(), 1);
    // Still one folder, yet under another path: the start of VT5 removed what the killed run left.
    EXPECT_NE(firstsOwn[0], leftovers[0]);
    const TestSupport::Snapshot unpacked = TestSupport::TakeSnapshot(firstsOwn[0]);
    EXPECT_GE(unpacked.size(), 2);

    auto& second = StartChecked("VT6");
    ShowPictures(second, "Living Weather");
    EXPECT_EQ(TempFolders().size(), 2);
    // An equal snapshot, taken once VT6 shows its own pictures, means that VT6 neither deleted nor
    // changed VT5's files.
    EXPECT_EQ(TestSupport::TakeSnapshot(firstsOwn[0]), unpacked);

    // The first picture opens in the viewer, which shows only pictures that are still there.
    first.Raise();
    ViewFirstHeaderPicture(first, 2);

    first.Click("ic > \"Rar Skies\"");
    first.Click("button_pack");
    first.WaitFor("button_ok");
    first.Click("button_ok");  // installed
    first.WaitUntilGone("animGrid");
    const Game game = Game::AtRoot(GameType::VT5, Installed.GamesFolder() / "Vantrel 5");
    EXPECT_TRUE(
        KelvaneDataCore::GetFileFromDat(game.DataFolder() / "common.fat", "graphics/sky/clouds.xbt", game.Profile) ==
        SampleGames::SamplePackageFile("Clear Skies", "clouds_none.xbt"));

    for (Driver::RunningProgram* app : {&first, &second}) {
        app->Raise();
        app->Click("closeButton");
        EXPECT_EQ(app->WaitForExit(), 0);
    }
    EXPECT_TRUE(TempFolders().empty());
}
