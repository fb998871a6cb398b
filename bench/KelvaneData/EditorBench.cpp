/*
 * Times opening the weapon editor on a game whose patch holds a very large templates file, against
 * merely decoding that file. The ratio leaves half a decoding for all else that opening does.
 */
#include <QCoreApplication>

#include "ControllerDriver/Session.h"
#include "SampleGames/GameData.h"
#include "SampleGames/SampleGame.h"
#include "Support/Bench.h"

using namespace Bench;
using namespace Builders;
using namespace KelvaneData;
using namespace KelvaneDataCore;

namespace {

const Benchmark Opening("Editors: opening", [] {
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr);
    BinaryObject root = ManyObjects(500'000);
    // The real templates come after the filler objects, so there are weapons to find among them.
    root.Children.push_back(SampleGames::Templates());
    const Bytes templates = ObjectFile(std::move(root));

    ControllerDriver::Session session;
    GameBuilder game = SampleGames::SampleGame(GameType::VT5);
    game.ArchiveFile(game.Profile().PatchArchive(), std::string(TemplatesFile), templates, Compression::Lz4);
    WriteGameDigests(session.Sample.BaseDir, game.Build(session.Sample.Game.Root()));
    session.Start();

    EditorsPage& editors = session.Main->Editors;
    // The editor is closed before each run but not after the last, so its rows are still there for
    // the check below.
    const double opening = Seconds(
        7, [&] { ControllerDriver::Run(editors.Open(EditorKind::Weapons)); }, [&] { editors.Close(); });
    Require(editors.Rows()->rowCount() > 0, "the weapons to be found");
    Compare("the weapon editor on 500,000 objects", opening, "decoding them",
            Seconds(7, [&] { BinaryObjectFile::Deserialize(templates); }), 1.5);
});

}  // namespace
