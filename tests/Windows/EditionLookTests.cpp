// What a player sees of the VT2 and VTOK windows, measured on the running program: where things stand, what takes
// the pointer and what is drawn over what.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "Builders/DataFile.h"
#include "Peers/LoopbackPeers.h"
#include "Windows/WindowTest.h"

namespace {

class EditionLook : public TestSupport::WindowTest {
protected:
    /// Opens the edition on the sample games, past the check of the game, with the pointer off every element.
    Driver::RunningProgram& Open(const char* edition) {
        Installed.AddSampleGames();
        return Launch(edition);
    }

    /// VT2 as Open makes it, without snow: falling flakes would lighten its ink and its brush strokes.
    Driver::RunningProgram& OpenVT2WithoutSnow() {
        Installed.AddSampleGames();
        Installed.AddSetting("VT2", "SnowEE", "0");
        return Launch("vt2");
    }

    /// Starts the edition on what is installed and waits until it stands still.
    Driver::RunningProgram& Launch(const char* edition) {
        auto& app = Start({QString("-game=") + edition});
        app.WaitFor("ic");
        app.WaitUntilGone("animGrid");
        app.Hover("packageDescription");
        return app;
    }

    /// Selects the package, whose one option then shows its arrows under the pointer.
    static void ShowOptions(Driver::RunningProgram& app) {
        app.Click("ic > \"Clear Skies\"");
        app.Hover("packageOptionName0");
    }

    QPoint Origin(Driver::RunningProgram& app) { return app.WaitForWindow().topLeft(); }
};

/// The rows, counted from the top, in which dark ink has turned red. Falling snow, which whitens what it passes over,
/// does not count.
std::vector<int> ReddenedRows(const QImage& before, const QImage& after) {
    std::vector<int> rows;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QColor is = after.pixelColor(x, y);
            if (is.red() - before.pixelColor(x, y).red() > 100 && is.green() < 100) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

TEST_F(EditionLook, VT2SquareButtonsShowTheirWholeLetterAndTurnItRed) {
    auto& app = Open("vt2");
    app.Click("expandButton");
    app.WaitFor("ExpandMenu");
    std::map<std::string, std::vector<int>> letters;
    for (const char* button : {"closeButton", "minimizeButton", "expandButton", "ClearButton", "InstalledButton",
                               "PresetButton", "SavesButton", "PatchButton", "wikiButton"}) {
        app.Hover("packageDescription");
        const QRect square = app.WaitFor(button);
        ASSERT_EQ(square.size(), QSize(45, 45)) << button;
        const QImage black = Desktop.Grab(square);
        app.Hover(button);
        std::vector<int> letter;
        Driver::WaitUntil(QString(button) + " to turn red", [&] {
            letter = ReddenedRows(black, Desktop.Grab(square));
            return !letter.empty();
        });
        // A letter cut by its square reaches into the square's first or last row.
        EXPECT_GT(letter.front(), 0) << button;
        EXPECT_LT(letter.back(), square.height() - 1) << button;
        letters[button] = letter;
    }
    // The minimise mark lies at the square's foot, below the "-" of the opened menu's button, so the two read apart.
    EXPECT_GT(letters["minimizeButton"].front(), letters["expandButton"].back());
}

TEST_F(EditionLook, VT2OptionArrowsTakeThePointerWhereTheyAreDrawnUnderTheirHeading) {
    auto& app = Open("vt2");
    ShowOptions(app);
    const QPoint origin = Origin(app);
    EXPECT_EQ(app.WaitFor("packageOptionHeader").x() - origin.x(), 820);
    const QRect options = app.WaitFor("packageOptionScrollView").translated(-origin);
    EXPECT_EQ(options.left(), 820);
    EXPECT_EQ(options.right() + 1, 1460);
    // The left arrow takes the pointer 320 into the row, and is drawn 10 left of that.
    EXPECT_EQ(app.WaitFor("packageOptionPrevious0").x() - origin.x(), 1140);
    for (auto [arrow, drawnLeft] : {std::pair("packageOptionPrevious0", 10), std::pair("packageOptionNext0", 0)}) {
        const QRect box = app.WaitFor(arrow);
        const QRect picture = app.WaitFor(QString(arrow) + " > btnarrow");
        EXPECT_EQ(box.left() - picture.left(), drawnLeft) << arrow;
        EXPECT_EQ(box.right() - picture.right(), drawnLeft) << arrow;
    }
}

TEST_F(EditionLook, VT2ScrollBarPagesOnItsTrackAndNotOnItsArrows) {
    auto& app = Open("vt2");
    const auto position = [&] { return app.Property("ic", "contentY").toDouble(); };
    const double top = position();
    app.Click("ic > scrollDown");
    EXPECT_EQ(position(), top);
    app.Click("ic > PART_PageDownButton");
    Driver::WaitUntil("the list to turn a page", [&] { return position() > top; });
    const double paged = position();
    for (const char* arrow : {"ic > scrollUp", "ic > scrollDown"}) {
        app.Click(arrow);
        EXPECT_EQ(position(), paged) << arrow;
    }
}

/// The pixels of the picture that `is` picks.
std::vector<QPoint> PixelsWhere(const QImage& picture, const std::function<bool(QColor)>& is) {
    std::vector<QPoint> found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (is(picture.pixelColor(x, y)))
                found.emplace_back(x, y);
        }
    }
    return found;
}

TEST_F(EditionLook, VT2TitleShowsWholeWhileTheExpandMenuIsOpen) {
    auto& app = OpenVT2WithoutSnow();
    // The title's room up to the expand button, whose own letter turns round.
    QRect title = app.WaitFor("langEntryHeader");
    title.setRight(app.WaitFor("expandButton").left() - 1);
    const auto isInk = [](QColor pixel) { return qGray(pixel.rgb()) < 60; };
    const std::vector<QPoint> ink = PixelsWhere(Desktop.Grab(title), isInk);
    ASSERT_GT(ink.size(), 1000U);
    app.Click("expandButton");
    app.WaitFor("ExpandMenu");
    const QImage open = Desktop.Grab(title);
    // The edges of the letters shade a little differently over the drifting clouds under the page.
    const auto lost = std::ranges::count_if(ink, [&](QPoint pixel) { return qGray(open.pixel(pixel)) > 120; });
    EXPECT_EQ(lost, 0);
}

TEST_F(EditionLook, VT2SearchStrokeRunsOnWhereItsTilesMeet) {
    auto& app = OpenVT2WithoutSnow();
    // The field from past its placeholder to its right end, across the tiles' meeting at 300, with four rows of the
    // paper above it. A tile that started dry left bare paper at 300; an end cap drawn from another part of the
    // stroke broke its streaks at 540 and let the paper through at the end.
    const QRect field = app.WaitFor("search_input");
    ASSERT_EQ(field.width(), 560);
    constexpr int from = 250;
    constexpr int above = 4;
    const QImage shot =
        Desktop.Grab(QRect(field.left() + from, field.top() - above, field.width() - from, field.height() + above));
    const auto gray = [&](int x, int y) { return qGray(shot.pixel(x, y)); };
    // How much the stroke darkens each column against the paper above it.
    std::vector<int> stroke(shot.width());
    for (int x = 0; x < shot.width(); ++x) {
        int paper = 0;
        for (int y = 0; y < above; ++y)
            paper += gray(x, y);
        for (int y = above; y < shot.height(); ++y)
            stroke[x] += std::max(0, paper / above - gray(x, y));
    }
    std::vector<int> sorted = stroke;
    std::ranges::sort(sorted);
    const int usual = sorted[sorted.size() / 2];
    std::vector<int> bare;
    std::vector<int> seams;
    for (int x = 0; x < shot.width(); ++x) {
        if (stroke[x] < usual / 2)
            bare.push_back(from + x);
        // Along the streaks a column differs from the one before it by a shade or two.
        int change = 0;
        for (int y = above; x > 0 && y < shot.height(); ++y)
            change += std::abs(gray(x, y) - gray(x - 1, y));
        if (change > 3 * field.height())
            seams.push_back(from + x);
    }
    EXPECT_THAT(bare, testing::IsEmpty());
    EXPECT_THAT(seams, testing::IsEmpty());
}

TEST_F(EditionLook, VT2AndVT3SearchPlaceholdersStandInTheMiddleOfTheirBoxes) {
    Installed.AddSampleGames();
    for (const char* edition : {"vt2", "vt3"}) {
        auto& app = Start({QString("-game=") + edition});
        app.WaitFor("ic");
        const QRect box = app.WaitFor("search_input");
        const QRect placeholder = app.WaitFor("search_input > placeholder");
        // The typed text stands 6 lower; the placeholder once did too.
        EXPECT_EQ(placeholder.center().y(), box.center().y()) << edition;
        EXPECT_EQ(placeholder.left() - box.left(), 15) << edition;
    }
}

/// The first row in which the pictures differ by more than the drifting clouds under the page make them, or -1.
int FirstChangedRow(const QImage& before, const QImage& after) {
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (std::abs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) > 40)
                return y;
        }
    }
    return -1;
}

/// What the area shows once it has stopped changing: a picture in a description comes in after the text around it.
QImage GrabAtRest(const Driver::Desktop& desktop, const QRect& area) {
    QImage last = desktop.Grab(area);
    int still = 0;
    Driver::WaitUntil("the page to come to rest", [&] {
        QImage now = desktop.Grab(area);
        still = FirstChangedRow(last, now) < 0 ? still + 1 : 0;
        last = std::move(now);
        return still == 10;
    });
    return last;
}

TEST_F(EditionLook, VT2DescriptionStartsClearOfTheTitleOverIt) {
    auto& app = OpenVT2WithoutSnow();
    // The opened menu is what keeps the title low.
    app.Click("expandButton");
    app.WaitFor("ExpandMenu");
    app.Hover("packageDescription");
    const auto html = [&] { return app.Property("packageDescription > html", "html").toString(); };
    Driver::WaitUntil("the button's help to go", [&] { return html().isEmpty(); });
    // From the title's top into the description, across the description's width, while it shows nothing.
    const QRect title = app.WaitFor("langEntryHeader");
    const QRect description = app.WaitFor("packageDescription");
    const QRect area(description.left(), title.top(), description.width(), description.top() + 60 - title.top());
    const QImage empty = GrabAtRest(Desktop, area);
    const auto isInk = [](QColor pixel) { return qGray(pixel.rgb()) < 60; };
    const std::vector<QPoint> ink = PixelsWhere(empty, isInk);
    ASSERT_GT(ink.size(), 1000U);
    const int titleFoot = std::ranges::max(ink, {}, &QPoint::y).y();

    // One description starts with a picture, the other with the caption over its picture.
    for (const char* package : {"Clean Picture", "Clear Skies"}) {
        app.Click("search_input");
        app.Key("ctrl+a");
        app.Type(package);
        app.Hover(QString("ic > \"%1\"").arg(package));
        Driver::WaitUntil(QString("the description of ") + package, [&] { return html().contains(package); });
        const int first = FirstChangedRow(empty, GrabAtRest(Desktop, area));
        EXPECT_GE(first - titleFoot - 1, 8) << package;
    }
}

TEST_F(EditionLook, VT6TitleStandsClearOfTheRuleUnderIt) {
    auto& app = Open("vt6");
    const QPoint origin = Origin(app);
    // The three rows above the rule at 65, under the whole title; the cream of the letters, not the grey of snow.
    const QImage gap = Desktop.Grab(QRect(origin + QPoint(200, 62), QSize(1200, 3)));
    const auto isCream = [](QColor pixel) {
        return pixel.red() > 200 && pixel.green() > 190 && pixel.green() - pixel.blue() > 10;
    };
    EXPECT_THAT(PixelsWhere(gap, isCream), testing::IsEmpty());
}

TEST_F(EditionLook, ThinThumbsLieOnWholePixelsInTheMiddleOfTheirBars) {
    Installed.AddSampleGames();
    for (const char* edition : {"vt3", "vtsm", "vtok"}) {
        auto& app = Start({QString("-game=") + edition});
        app.WaitFor("ic");
        app.WaitUntilGone("animGrid");
        // The thumb, 5 wide, in the 18 wide bar along the list's right edge.
        const QRect list = app.WaitFor("ic");
        const QRect thumb = app.WaitFor("ic > thumb");
        EXPECT_EQ(thumb.width(), 5) << edition;
        EXPECT_EQ(list.right() - thumb.right(), 6) << edition;
        const double x = app.Property("ic > thumb", "x").toDouble();
        EXPECT_EQ(x, std::round(x)) << edition;
    }
}

TEST_F(EditionLook, VTOKUpdateButtonTakesItsHelpAwayWhenThePointerLeaves) {
    const Peers::HttpsPeer site;
    Builders::WriteDataFile(Installed.BaseDir(), {{"DownloadSite", site.Url()}});
    site.AnswerWith(200, "20250101-0000");
    auto& app = Open("vtok");
    app.WaitForProperty("UpdateButton", "visible", true);
    const auto help = [&] { return app.Property("packageDescription > html", "html").toString(); };
    app.Hover("UpdateButton");
    Driver::WaitUntil("the update's help", [&] { return !help().isEmpty(); });
    app.Hover("langEntryHeader");
    Driver::WaitUntil("the help to go", [&] { return help().isEmpty(); });
}

/// How many pixels of the key label over the button are white, once it has faded in.
int WhiteOfKeyLabel(Driver::RunningProgram& app, const Driver::Desktop& desktop, const QString& button) {
    app.Hover(button);
    const QString label = button + " > toptxt";
    app.WaitForProperty(label, "opacity", 1.0);
    const QImage shown = desktop.Grab(app.WaitFor(label));
    int white = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            white += qGray(shown.pixel(x, y)) > 245;
    }
    return white;
}

TEST_F(EditionLook, VTOKKeyLabelsShowOverTheListAndTheOptions) {
    auto& app = Open("vtok");
    app.Click("search_input");
    app.Type("no such package");
    app.WaitForProperty("ic", "count", 0);
    const int alone = WhiteOfKeyLabel(app, Desktop, "button_pack");
    app.Click("search_input");
    app.Key("ctrl+a");
    app.Key("BackSpace");
    ShowOptions(app);
    // Rows drawn over the label would dim its white caption and key.
    EXPECT_GE(WhiteOfKeyLabel(app, Desktop, "button_pack"), alone * 9 / 10);
}

}  // namespace
