// The frames that the screen shows as a side panel closes in the snow, while the window keeps its still parts in
// pictures.
#include <algorithm>
#include <iostream>
#include <thread>

#include "Driver/FrameGrabber.h"
#include "Windows/WindowTest.h"

namespace {

using namespace std::chrono_literals;
using Driver::Frame;
using Driver::FrameGrabber;

/// Whether the part of a frame looks more like that part of the first view than of the second: flakes tell any two
/// frames apart.
bool NearerTo(const Frame& frame, QRect part, const QImage& first, const QImage& second) {
    const QImage shown = frame.Shown.copy(part);
    return TestSupport::Differing(shown, first.copy(part)) < TestSupport::Differing(shown, second.copy(part));
}

class PanelFrames : public TestSupport::WindowTest {};

TEST_F(PanelFrames, ShowTheListWithoutTheScriptsPanelInTheFrameThatFollowsItsClose) {
    const int times = std::max(qEnvironmentVariableIntValue("KELVANE_PANEL_CLOSES"), 3);
    Installed.AddSampleGames();
    Installed.AddSetting("VT4", "SnowEE", "3000");  // snow on any day
    auto& app = StartChecked("VT4");
    app.Activate();
    const QRect window = app.WaitForWindow();
    const auto halved = [&](QRect area) {
        const QRect inWindow = area.translated(-window.topLeft());
        return QRect(inWindow.topLeft() / 2, inWindow.size() / 2);
    };
    // Until the window stands still and keeps its still parts in pictures, with the pointer where nothing lights up.
    const auto rest = [&] {
        const QRect description = app.WaitFor("packageDescription");
        Desktop.Xdotool(
            {"mousemove", QString::number(description.center().x()), QString::number(description.center().y())});
        app.WaitForProperty("snow", "cachesStillScene", true);
        std::this_thread::sleep_for(500ms);
    };
    const auto shot = [&] {
        const QImage whole = app.Screenshot();
        return whole.scaled(whole.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    };
    const auto open = [&] {
        app.Click("button_scripts");
        app.WaitFor("scriptsControls");
        rest();
    };
    // The panel takes the place of the action bar, and the list shows only the script packages while it is open.
    const QRect actions = halved(app.WaitFor("button_restore"));
    const QRect list = halved(app.WaitFor("ic"));
    rest();
    const QImage closed = shot();
    open();
    const QImage opened = shot();
    app.Key("Escape");
    app.WaitUntilGone("scriptsControls");

    qint64 afterPress = 0;
    qint64 afterHidden = 0;
    for (int time = 0; time < times; ++time) {
        SCOPED_TRACE(time);
        open();
        FrameGrabber grabber(Desktop, window, true);
        Driver::WaitUntil("a few frames before the close", [&] { return grabber.Count() >= 5; });
        const qint64 pressed = grabber.Elapsed();
        // By its key, or by its button as a player without the keys closes it.
        if (time % 2 == 0)
            app.Key("Escape");
        else
            app.Click("button_scrclose");
        app.WaitUntilGone("scriptsControls");
        const qint64 hidden = grabber.Elapsed();
        // Once the window has drawn two frames since, the screen shows what it drew.
        const int drawn = app.FramesDrawn();
        Driver::WaitUntil("two frames after the close", [&] { return app.FramesDrawn() >= drawn + 2; });
        const std::size_t grabbed = grabber.Count();
        Driver::WaitUntil("a frame grabbed after them", [&] { return grabber.Count() > grabbed; });
        std::vector<Frame> frames = grabber.Stop();
        std::erase_if(frames, [&](const Frame& frame) { return frame.Time < pressed; });

        // From the first frame that shows anything of the close on, each shows the panel gone and the list back. A
        // view seen in a single grab only may be one taken while the screen was being written, half old and half new;
        // any that the screen showed for a frame is seen in two grabs in a row.
        const auto closes = [&](const Frame& frame) {
            return std::pair(NearerTo(frame, actions, closed, opened), NearerTo(frame, list, closed, opened));
        };
        const auto first = std::ranges::find_if(frames, [&](const Frame& frame) {
            const auto [panelGone, listBack] = closes(frame);
            return panelGone || listBack;
        });
        ASSERT_NE(first, frames.end()) << "the panel still shows two frames after its close";
        std::optional<qint64> gone;
        for (auto frame = first; frame != frames.end(); ++frame) {
            const auto [panelGone, listBack] = closes(*frame);
            if (panelGone && listBack) {
                gone = gone.value_or(frame->Time);
                continue;
            }
            const bool lasted = std::next(frame) == frames.end() || closes(*std::next(frame)) == closes(*frame);
            EXPECT_FALSE(lasted) << "a frame " << frame->Time - pressed << " ms after the close shows "
                                 << (panelGone ? "the panel gone and the list not back" : "the panel");
        }
        ASSERT_TRUE(gone);
        afterPress = std::max(afterPress, *gone - pressed);
        afterHidden = std::max(afterHidden, *gone - hidden);
    }
    std::cout << "[ frames   ] the scripts panel gone from the screen, its list back, at most " << afterPress
              << " ms after the key or the click was sent and " << afterHidden
              << " ms after the window had hidden it, in " << times << " closes\n";

    // The next step: the list's own packages take a click.
    const std::size_t logged = app.Log().size();
    app.Click("ic > \"Clear Skies\"");
    app.WaitForLog("Settings saved.", logged);
}

}  // namespace
