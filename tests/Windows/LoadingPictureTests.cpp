// The loading pictures that step through frames, as two loading dialogs in a row show them.
#include <QElapsedTimer>
#include <QRegularExpression>
#include <iostream>
#include <set>
#include <thread>

#include "Windows/WindowTest.h"

namespace {

using namespace std::chrono_literals;

/// What the picture showed when, in milliseconds from the first look, under which header.
struct Look {
    qint64 Time;
    QString Header;
    QString Frame;
};

/// The frames that a dialog's picture showed within `within` ms of the dialog's first look.
std::set<QString> FramesWithin(const std::vector<Look>& dialog, qint64 within) {
    std::set<QString> frames;
    for (const Look& look : dialog) {
        if (look.Time - dialog.front().Time <= within)
            frames.insert(look.Frame);
    }
    return frames;
}

/// A frame's place in its picture's cycle, from the number in its file's name: "0197.png" is the 197th.
int FrameNumber(const QString& frame) {
    static const QRegularExpression number("(\\d+)\\.\\w+$");
    const QRegularExpressionMatch found = number.match(frame);
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

std::string Listed(const std::set<QString>& frames) {
    std::string listed;
    for (const QString& frame : frames)
        listed += " " + (frame.isEmpty() ? std::string("(none)") : frame.section('/', -1).toStdString());
    return listed;
}

struct PictureCase {
    const char* Edition;
    const char* Picture;
};

class LoadingPictures : public TestSupport::WindowTestWith<PictureCase> {};

// An install checks the game and then installs, in two loading dialogs, each of which draws one of its edition's
// pictures at random. The flows go on until both have drawn the picture of the case.
TEST_P(LoadingPictures, StartFromTheirFirstFrameInALoadingDialogThatFollowsOneWhichDrewTheSame) {
    const QString frames = QString(GetParam().Picture) + " > btnimage1";
    auto& app = StartOnSamples(GetParam().Edition);
    app.Click("ic > \"Clear Skies\"");
    constexpr int MostFlows = 60;  // at 1 in 9 a flow, missed in fewer than one run in a thousand
    for (int flow = 0; flow < MostFlows; ++flow) {
        // The picture's frame under each header, as often as the program answers, from before the first dialog
        // opens until the install is told.
        std::vector<std::vector<Look>> dialogs;
        std::vector<Look> drawnElsewhere;  // looks at dialogs that do not show the picture
        QElapsedTimer clock;
        clock.start();
        std::thread clicking([&] { app.Click("button_pack"); });
        while (!app.PropertyIfShown("button_ok", "visible")) {
            const std::optional<QVariant> header = app.PropertyIfShown("dialog_header", "text");
            const std::optional<QVariant> frame = app.PropertyIfShown(frames, "source");
            // Without a dialog, or with a frame that may be the next dialog's, the look tells nothing.
            if (!header || header != app.PropertyIfShown("dialog_header", "text"))
                continue;
            std::this_thread::sleep_for(5ms);  // a look in each frame of the fastest picture
            const Look look{clock.elapsed(), header->toString(), frame ? frame->toString() : QString()};
            if (!frame) {
                drawnElsewhere.push_back(look);
                continue;
            }
            if (dialogs.empty() || dialogs.back().front().Header != look.Header)
                dialogs.emplace_back();
            dialogs.back().push_back(look);
        }
        clicking.join();
        app.Click("button_ok");
        app.WaitUntilGone("animGrid");
        // A dialog that drew another picture lies between any two that drew this one.
        const bool inARow = dialogs.size() == 2 && std::ranges::none_of(drawnElsewhere, [&](const Look& look) {
                                return look.Time > dialogs[0].back().Time && look.Time < dialogs[1].front().Time;
                            });
        if (!inARow)
            continue;
        // Shown afresh, the second dialog's picture begins among the frames that the first showed from its start;
        // carried over, it would go on from where the first had got to, at least the second that the first dialog
        // stayed. Looks may come late on a slow machine, and miss a first frame or two of either dialog.
        const std::set<QString> first = FramesWithin(dialogs[0], 800);
        const std::set<QString> second = FramesWithin(dialogs[1], 600);
        const auto byNumber = [](const QString& a, const QString& b) { return FrameNumber(a) < FrameNumber(b); };
        EXPECT_GE(std::ranges::count_if(dialogs[1],
                                        [&](const Look& look) { return look.Time - dialogs[1].front().Time <= 600; }),
                  3)
            << "the program was asked too seldom to tell";
        ASSERT_FALSE(first.empty() || second.empty());
        EXPECT_LE(FrameNumber(*std::ranges::min_element(second, byNumber)),
                  FrameNumber(*std::ranges::max_element(first, byNumber)))
            << dialogs[0].front().Header.toStdString() << " showed" << Listed(first) << "; "
            << dialogs[1].front().Header.toStdString() << " showed" << Listed(second);
        std::cout << "[ picture  ] in the install of flow " << flow + 1 << ", after" << Listed(first) << ":"
                  << Listed(second) << "\n";
        return;
    }
    ADD_FAILURE() << "no two loading dialogs in a row drew " << GetParam().Picture << " in " << MostFlows
                  << " installs";
}

const PictureCase Cases[] = {
    {"VTOK", "loadingPic2"},  // the figure drawn stroke by stroke
    {"VT5", "loadingPic2"},   // the star in its swirl
    {"VT5", "loadingPic3"},   // the lighter
};

INSTANTIATE_TEST_SUITE_P(Editions, LoadingPictures, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<PictureCase>& tested) {
                             return std::string(tested.param.Edition) + tested.param.Picture;
                         });

}  // namespace
