/*
 * Checks the rectangles that alignment, margins and implicit sizes give in a parent of 200 by 100,
 * and how they follow changes at run time.
 */
#include <gtest/gtest.h>

#include "QmlScene.h"

using TestSupport::QmlScene;

TEST(Place, PutsAnItemWhereItsAlignmentAndMarginSay) {
    // Margins run left, top, right, bottom; without an alignment the item fills what they leave:
    // 200 - 10 - 30 = 160 wide. A fixed size is centred there instead: 40 + (160 - 100) / 2 = 70.
    const std::pair<const char*, QRectF> cases[] = {
        {"Place.margin: [10, 20, 30, 40]", {10, 20, 160, 40}},
        {"Place.margin: 5; Place.h: Place.Left; Place.v: Place.Bottom", {5, 85, 30, 10}},
        {"Place.h: Place.Right; Place.v: Place.Center; Place.margin: [0, 20, 15, 0]", {155, 55, 30, 10}},
        {"Place.margin: [40, 0, 0, 0]; width: 2 * 50", {70, 0, 100, 100}},
        {"Place.h: Place.Left; Place.at: ({h: Place.Right, v: Place.Top, width: 60, margin: [0, 7, 9, 0]})",
         {131, 7, 60, 10}},
    };
    for (const auto& [placement, expected] : cases) {
        QmlScene scene(QString("Item { id: item; implicitWidth: 30; implicitHeight: 10; %1 }").arg(placement));
        EXPECT_EQ(scene.GeometryOf("item"), expected) << placement;
    }
}

TEST(Place, FollowsLaterChanges) {
    QmlScene scene("Item { id: item; implicitWidth: 30; Place.at: ({width: 60}) }");
    // The new value replaces the old as a whole: the width of 60 goes, and the implicit 30 puts x
    // at 170.
    scene.Run("item.Place.at = {h: Place.Right}");
    EXPECT_EQ(scene.GeometryOf("item"), QRectF(170, 0, 30, 100));
    scene.Run("item.implicitWidth = 50; width = 300");
    EXPECT_EQ(scene.GeometryOf("item"), QRectF(250, 0, 50, 100));
}

TEST(Stack, LinesUpVisibleChildrenWithTheirMargins) {
    QmlScene scene(R"(Stack {
        id: stack; horizontal: true; Place.h: Place.Right; Place.v: Place.Top
        Item { id: first; width: 20; height: 40 }
        Item { id: second; implicitWidth: 30; implicitHeight: 10; Place.v: Place.Center; Place.margin: [5, 0, 7, 0] }
    })");
    // 20 for the first plus 5 + 30 + 7 for the second is 62. Hiding the first leaves 42, and the
    // height falls to the second's 10.
    EXPECT_EQ(scene.GeometryOf("stack"), QRectF(138, 0, 62, 40));
    EXPECT_EQ(scene.GeometryOf("second"), QRectF(25, 15, 30, 10));
    scene.Run("first.visible = false");
    EXPECT_EQ(scene.GeometryOf("stack"), QRectF(158, 0, 42, 10));
    EXPECT_EQ(scene.GeometryOf("second"), QRectF(5, 0, 30, 10));
}
