// Every frame that the screen shows while one dialog follows another and comes to rest, in every edition.
#include <QDir>
#include <iostream>
#include <thread>

#include "Driver/FrameGrabber.h"
#include "Windows/WindowTest.h"

namespace {

using namespace std::chrono_literals;
using Driver::Frame;
using Driver::FrameGrabber;
using Driver::Tile;

/// The mean grey of the squares of a frame: all of them, or a strip along the left edge of the window, which no dialog
/// covers but every veil darkens.
double Brightness(const QImage& squares, QRect within) {
    double sum = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            sum += squares.constScanLine(y)[x];
    return sum / (within.width() * within.height());
}

double Edge(const Frame& frame) {
    return Brightness(frame.Squares, QRect(0, 250 / Tile, 100 / Tile, 300 / Tile));
}

double Whole(const Frame& frame) {
    return Brightness(frame.Squares, frame.Squares.rect());
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// The frames between the first under the veil after `clicked` and the last before `answered` that show something else
/// than the veiled window: the bare window, or one much darker (a black one, or a veil drawn twice), along the edge or
/// on the whole. The dialogs that follow each other differ in size, and flakes come and go, by far less.
std::vector<std::size_t> BrokenFrames(const std::vector<Frame>& frames, qint64 clicked, qint64 answered) {
    // Taken over the frames before the click: a busy machine may still show the last dialog's veil when the grabbing
    // begins, and the row under the pointer may light up.
    std::vector<double> before;
    std::size_t first = 0;
    for (; first < frames.size() && frames[first].Time < clicked; ++first)
        before.push_back(Edge(frames[first]));
    if (before.empty())
        return {0};
    const double bare = Median(before);
    while (first < frames.size() && Edge(frames[first]) >= bare * 0.8)
        ++first;
    std::size_t last = first;
    while (last < frames.size() && frames[last].Time < answered)
        ++last;
    if (last - first < 10)
        return {std::min(first, frames.size() - 1)};  // the veil hardly showed
    std::vector<double> edges;
    std::vector<double> wholes;
    for (std::size_t index = first; index < last; ++index) {
        edges.push_back(Edge(frames[index]));
        wholes.push_back(Whole(frames[index]));
    }
    const double edge = Median(edges);
    const double whole = Median(wholes);
    std::vector<std::size_t> broken;
    for (std::size_t index = first; index < last; ++index) {
        if (frames[index].Time < frames[first].Time + 400)
            continue;  // still fading in
        const double shownEdge = Edge(frames[index]);
        const double shownWhole = Whole(frames[index]);
        if (shownEdge > edge * 1.2 || shownEdge < edge * 0.8 || shownWhole < whole * 0.75 || shownWhole > whole * 1.25)
            broken.push_back(index);
    }
    return broken;
}

/// Writes a broken frame into the folder, to be looked at.
void Keep(const QString& folder, const Frame& frame, const QString& name) {
    QDir().mkpath(folder);
    frame.Shown.save(QString("%1/%2-%3ms.png").arg(folder, name).arg(frame.Time));
}

struct FramesCase {
    const char* Edition;
    bool Snow;
};

std::string CaseName(const FramesCase& tested) {
    return std::string(tested.Edition) + (tested.Snow ? "InTheSnow" : "");
}

class DialogFrames : public TestSupport::WindowTestWith<FramesCase> {
protected:
    /// Waits until the dialog that shows `button` has come to rest: in the snow, until it is kept in its picture.
    void ComesToRest(Driver::RunningProgram& app, const QString& button) {
        app.WaitFor(button);
        Desktop.Xdotool({"mousemove", "0", "0"});
        if (GetParam().Snow)
            app.WaitForProperty("dialogPicture", "pictured", true);
        else
            std::this_thread::sleep_for(1200ms);
        std::this_thread::sleep_for(300ms);  // and a few frames of the picture
    }
};

TEST_P(DialogFrames, ShowTheVeiledWindowWithItsDialogInEveryFrameOfAnInstallAndARestore) {
    const int rounds = std::max(qEnvironmentVariableIntValue("KELVANE_DIALOG_ROUNDS"), 1);
    const QString shownTo = qEnvironmentVariable("KELVANE_DIALOG_FRAMES");  // a folder for the broken frames
    Installed.AddSampleGames();
    // Snow on any day, or on none, December's neither.
    Installed.AddSetting(GetParam().Edition, "SnowEE", GetParam().Snow ? "3000" : "0");
    auto& app = StartChecked(GetParam().Edition);
    app.Activate();
    app.Click("ic > \"Clear Skies\"");
    const QRect window = app.WaitForWindow();

    int brokenFlows = 0;
    int kept = 0;
    qint64 longestGap = 0;
    int longGaps = 0;
    std::size_t grabbed = 0;
    for (int round = 0; round < rounds; ++round) {
        // Checking, Installing, Installed; then Checking, the question, Restoring, Restored.
        const auto flow = [&](const QString& button, const std::function<void()>& through) {
            FrameGrabber grabber(Desktop, window, !shownTo.isEmpty());
            app.WaitFor(button);
            // The window as it was before the click is what the veiled one is told from: a busy machine may not have
            // grabbed it yet.
            Driver::WaitUntil("a few frames before the click", [&] { return grabber.Count() >= 5; });
            const qint64 clicked = grabber.Elapsed();
            app.Click(button);
            through();
            const qint64 answered = grabber.Elapsed();
            app.Click("button_ok");
            app.WaitUntilGone("animGrid");
            const std::vector<Frame> frames = grabber.Stop();
            grabbed += frames.size();
            for (std::size_t index = 1; index < frames.size(); ++index) {
                const qint64 gap = frames[index].Time - frames[index - 1].Time;
                longestGap = std::max(longestGap, gap);
                longGaps += gap > 20;
            }
            const std::vector<std::size_t> broken = BrokenFrames(frames, clicked, answered);
            brokenFlows += !broken.empty();
            for (const std::size_t index : broken) {
                ADD_FAILURE() << "round " << round << ": a broken frame " << frames[index].Time << " ms after "
                              << button.toStdString() << ", answered after " << answered << " ms";
                if (!shownTo.isEmpty() && ++kept <= 20)
                    Keep(shownTo, frames[index],
                         QString("%1-%2-%3").arg(CaseName(GetParam()).c_str(), button).arg(round));
            }
        };
        flow("button_pack", [&] { ComesToRest(app, "button_ok"); });
        flow("button_restore", [&] {
            ComesToRest(app, "button_nok");
            app.Click("button_ok");
            app.WaitUntilGone("button_nok");
            ComesToRest(app, "button_ok");
        });
    }
    std::cout << "[ frames   ] " << grabbed << " frames grabbed, at most " << longestGap << " ms apart (" << longGaps
              << " more than 20 ms); " << brokenFlows << " of " << 2 * rounds << " flows broken\n";
    EXPECT_EQ(brokenFlows, 0);
}

const FramesCase Cases[] = {
    {"VT2", false}, {"VT2", true},  {"VT3", false}, {"VT3", true},   {"VT4", false}, {"VT4", true},  {"VTOK", false},
    {"VTOK", true}, {"VT5", false}, {"VT5", true},  {"VTSM", false}, {"VTSM", true}, {"VT6", false}, {"VT6", true},
};

INSTANTIATE_TEST_SUITE_P(Editions, DialogFrames, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FramesCase>& tested) { return CaseName(tested.param); });

}  // namespace
