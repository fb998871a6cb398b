/*
 * Checks a table of expected placements against what PanelLayout::Of returns for an edition, a
 * layout and a number of options. Each row is one call, and its six results are compared one by
 * one, so a failure shows which value is off.
 */
#include <gtest/gtest.h>

#include "MarodaKelvane/PanelLayout.h"

namespace {

using KelvaneData::PanelState;
using KelvaneDataCore::GameType;
using MarodaKelvane::PanelLayout;
using Margin = QList<qreal>;

TEST(PanelLayout, GivesTheDescriptionAndTheOptionsTheRoomOfEachEditionAndLayout) {
    struct Case {
        GameType Type;
        PanelState::Layout Layout;
        int Options;
        Margin Description;
        qreal Width;
        qreal Height;
        bool OptionsShown;
        Margin OptionsAt;
        qreal OptionsHeight;
    };
    // OptionsShown is true just in the Options rows, even with a count of 0, yet the other rows
    // still expect a margin and a height for the hidden options. More options take height from the
    // description: at width 945 in the Options layout it is 725 with none, 585 with two and 480
    // with seven.
    const Case cases[] = {
        {GameType::VT5, PanelState::Layout::Base, 0, {0, 90, 27, 0}, 945, 725, false, {0, 620, 27, 0}, 200},
        {GameType::VT6, PanelState::Layout::Base, 0, {0, 100, 27, 0}, 945, 725, false, {0, 560, 20, 0}, 280},
        {GameType::VT5, PanelState::Layout::Options, 2, {0, 90, 27, 0}, 945, 585, true, {0, 725, 27, 0}, 90},
        {GameType::VTSM, PanelState::Layout::Options, 7, {0, 90, 27, 0}, 945, 480, true, {0, 610, 27, 0}, 220},
        {GameType::VT2, PanelState::Layout::Options, 1, {0, 140, 140, 0}, 640, 617, true, {0, 790, 140, 0}, 60},
        {GameType::VT4, PanelState::Layout::Options, 0, {0, 90, 27, 0}, 945, 725, true, {0, 630, 27, 0}, 200},
        {GameType::VT5, PanelState::Layout::FirstRun, 0, {0, 150, 40, 0}, 900, 260, false, {0, 620, 27, 0}, 200},
        {GameType::VT2, PanelState::Layout::FirstRun, 0, {0, 180, 140, 0}, 640, 290, false, {0, 640, 140, 0}, 200},
        {GameType::VT6, PanelState::Layout::Wiki, 0, {0, 100, 27, 0}, 945, 690, false, {0, 560, 20, 0}, 280},
        {GameType::VTOK, PanelState::Layout::Wiki, 0, {0, 100, 27, 0}, 945, 660, false, {0, 630, 27, 0}, 200},
    };
    for (const Case& c : cases) {
        const PanelLayout layout = PanelLayout::Of(c.Type, c.Layout, c.Options);
        // The enums are cast to int so that they are streamed into the message as numbers.
        const auto what = testing::Message() << static_cast<int>(c.Type) << " layout " << static_cast<int>(c.Layout)
                                             << " with " << c.Options << " options";
        EXPECT_EQ(layout.DescriptionMargin, c.Description) << what;
        EXPECT_EQ(layout.DescriptionWidth, c.Width) << what;
        EXPECT_EQ(layout.DescriptionHeight, c.Height) << what;
        EXPECT_EQ(layout.OptionsShown, c.OptionsShown) << what;
        EXPECT_EQ(layout.OptionsMargin, c.OptionsAt) << what;
        EXPECT_EQ(layout.OptionsHeight, c.OptionsHeight) << what;
    }
}

}  // namespace
