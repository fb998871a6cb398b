// The shake with which a dialog refuses a key of the window's, as the screen shows it, in every edition that takes
// keys.
#include <QDir>
#include <iostream>
#include <limits>
#include <numeric>
#include <thread>

#include "Driver/FrameGrabber.h"
#include "Windows/WindowTest.h"

namespace {

// How far the dialog is seen to move at least. Under the sanitizers a frame takes several times as long, and the few
// frames drawn during the shake may all fall beside its widest swings.
#if defined(__SANITIZE_ADDRESS__)
constexpr int LeastSwing = 3;
#else
constexpr int LeastSwing = 6;
#endif

using namespace std::chrono_literals;
using Driver::Frame;

/// Farther than any shake goes, in pixels to either side.
constexpr int Reach = 24;

/// The differences of grey between a part of the dialog, as `resting` shows it within `area`, and the same place in
/// `shown` moved by each shift from -Reach to Reach along its line: the sum of each row's, by shift. Both pictures are
/// the same part of the window, `Reach` wider on either side than the parts looked for.
using RowDifferences = std::vector<std::vector<qint64>>;

RowDifferences Compare(const QImage& shown, const QImage& resting, QRect area) {
    RowDifferences differences(2 * Reach + 1, std::vector<qint64>(area.height()));
    for (int shift = -Reach; shift <= Reach; ++shift) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const uchar* moved = shown.constScanLine(y) + 3 * shift;
            const uchar* still = resting.constScanLine(y);
            qint64& sum = differences[shift + Reach][y - area.top()];
            for (int x = area.left(); x <= area.right(); ++x)
                sum += std::abs(qGray(moved[3 * x], moved[3 * x + 1], moved[3 * x + 2]) -
                                qGray(still[3 * x], still[3 * x + 1], still[3 * x + 2]));
        }
    }
    return differences;
}

/// Where the part lies in a frame: how far to the side of where it rests, and how well it matches itself there, as
/// the mean difference of grey per pixel.
struct Placed {
    int Shift = 0;
    double Mismatch = std::numeric_limits<double>::max();
};

Placed Find(const RowDifferences& differences, QRect area) {
    Placed best;
    for (int shift = -Reach; shift <= Reach; ++shift) {
        const auto& rows = differences[shift + Reach];
        const double mismatch =
            static_cast<double>(std::accumulate(rows.begin(), rows.end(), qint64(0))) / (area.width() * area.height());
        if (mismatch < best.Mismatch)
            best = {shift, mismatch};
    }
    return best;
}

/// How well the part matches itself in two pieces, the rows above some row at one shift and the others at another:
/// so a grab shows it that read the screen while a frame was being written over the last.
double MismatchInTwo(const RowDifferences& differences, QRect area) {
    qint64 best = std::numeric_limits<qint64>::max();
    for (int row = 1; row < area.height(); ++row) {
        qint64 above = std::numeric_limits<qint64>::max();
        qint64 below = std::numeric_limits<qint64>::max();
        for (const auto& rows : differences) {
            above = std::min(above, std::accumulate(rows.begin(), rows.begin() + row, qint64(0)));
            below = std::min(below, std::accumulate(rows.begin() + row, rows.end(), qint64(0)));
        }
        best = std::min(best, above + below);
    }
    return static_cast<double>(best) / (area.width() * area.height());
}

/// How much the part stands out from its own background, as the mean difference of grey from its mean.
double Contrast(const QImage& resting, QRect area) {
    double sum = 0;
    std::vector<int> grays;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* pixel = resting.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x)
            grays.push_back(qGray(pixel[3 * x], pixel[3 * x + 1], pixel[3 * x + 2]));
    }
    const double mean = std::accumulate(grays.begin(), grays.end(), 0.0) / static_cast<double>(grays.size());
    for (const int gray : grays)
        sum += std::abs(gray - mean);
    return sum / static_cast<double>(grays.size());
}

struct ShakeCase {
    const char* Edition;
    bool Snow;
};

std::string CaseName(const ShakeCase& tested) {
    return std::string(tested.Edition) + (tested.Snow ? "InTheSnow" : "");
}

using DialogShake = TestSupport::WindowTestWith<ShakeCase>;

TEST_P(DialogShake, MovesTheWholeDialogAtARefusedKeyInWholeFramesAndBringsItBack) {
    const QString shownTo = qEnvironmentVariable("KELVANE_DIALOG_FRAMES");  // a folder for the frames of the shake
    Installed.AddSampleGames();
    // Snow on any day, or on none: in the snow a dialog at rest is kept in a picture, which must not show it standing
    // still while it shakes.
    Installed.AddSetting(GetParam().Edition, "SnowEE", GetParam().Snow ? "3000" : "0");
    auto& app = StartChecked(GetParam().Edition);
    app.Activate();
    app.Key("p");  // a message says that there is nothing to restore
    app.WaitFor("button_ok");
    Desktop.Xdotool({"mousemove", "0", "0"});
    if (GetParam().Snow)
        app.WaitForProperty("dialogPicture", "pictured", true);
    else
        std::this_thread::sleep_for(1200ms);
    std::this_thread::sleep_for(300ms);

    const QRect window = app.WaitForWindow();
    const QRect title = app.WaitFor("dialog_header").translated(-window.topLeft());
    const QRect ok = app.WaitFor("button_ok").translated(-window.topLeft());
    // The whole frames, where they are to be looked at.
    const QRect whole(QPoint(), window.size());
    const QRect kept = shownTo.isEmpty() ? (title | ok).adjusted(-Reach, 0, Reach, 0) & whole : whole;
    // Each part within the frames kept, with room to move to either side.
    const QRect room = kept.translated(-kept.topLeft()).adjusted(Reach, 0, -Reach, 0);
    const std::pair<const char*, QRect> parts[] = {{"the title", title.translated(-kept.topLeft()) & room},
                                                   {"the OK button", ok.translated(-kept.topLeft()) & room}};

    Driver::FrameGrabber grabber(Desktop, window, kept);
    Driver::WaitUntil("a few frames before the key", [&] { return grabber.Count() >= 3; });
    const int refused = app.Property("animGrid", "refusals").toInt();
    app.Key("w");  // would install, without the dialog
    app.WaitForProperty("animGrid", "refusals", refused + 1);
    std::this_thread::sleep_for(900ms);  // the shake is over
    const std::vector<Frame> frames = grabber.Stop();
    ASSERT_GE(frames.size(), 10u);
    const QImage& resting = frames.front().Shown;

    for (const auto& [name, area] : parts) {
        const double contrast = Contrast(resting, area);
        ASSERT_GT(contrast, 3) << name << " does not show";
        int farthest = 0;
        int between = 0;
        std::string shifts;
        for (const Frame& frame : frames) {
            const RowDifferences differences = Compare(frame.Shown, resting, area);
            const Placed placed = Find(differences, area);
            shifts += " " + std::to_string(placed.Shift);
            farthest = std::max(farthest, std::abs(placed.Shift));
            // Drawn whole where it has got to, neither torn nor half gone: it matches itself far better than it
            // matches its background. The screen may have been grabbed between two such frames.
            if (placed.Mismatch < contrast / 3)
                continue;
            ++between;
            EXPECT_LT(MismatchInTwo(differences, area), contrast / 3)
                << name << " in the frame " << frame.Time << " ms in";
        }
        std::cout << "[ shake    ] " << name << " at" << shifts << " px, " << between << " grabs between two frames\n";
        EXPECT_GE(farthest, LeastSwing) << name << " stood still";
        EXPECT_LT(between * 5, std::ssize(frames)) << name << " was seen between two frames too often";
        EXPECT_EQ(Find(Compare(frames.back().Shown, resting, area), area).Shift, 0) << name << " did not come back";
    }
    if (!shownTo.isEmpty()) {
        QDir().mkpath(shownTo);
        for (const Frame& frame : frames)
            frame.Shown.save(QString("%1/%2-%3ms.png").arg(shownTo, CaseName(GetParam()).c_str()).arg(frame.Time));
    }
    // The next step: the dialog still takes its own keys.
    app.Key("space");
    app.WaitUntilGone("animGrid");
}

const ShakeCase Cases[] = {{"VT4", false}, {"VT4", true},   {"VTOK", false}, {"VTOK", true}, {"VT5", false},
                           {"VT5", true},  {"VTSM", false}, {"VTSM", true},  {"VT6", false}, {"VT6", true}};

INSTANTIATE_TEST_SUITE_P(Editions, DialogShake, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ShakeCase>& tested) { return CaseName(tested.param); });

}  // namespace
