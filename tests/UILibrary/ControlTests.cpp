/*
 * Drives controls with mouse and key events in an offscreen window, then checks their properties,
 * the clipboard or the scroll position. Many clicks go to fixed pixels, so a change to a control's
 * size or to a menu's row height can fail a test while the control still works.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "QmlScene.h"

using TestSupport::QmlScene;

TEST(KVTextBox, CutsAndPastesThroughItsMenuButKeepsAPassword) {
    QmlScene scene(R"(TextBox { id: box; width: 200; text: "wolf"; placeholderText: "Search" })", {400, 300});
    // Opens the menu at (10, 10) and clicks a row: row 0 at y 28, row 2 at y 88. Escape closes the
    // menu in case the click left it open.
    const auto choose = [&scene](int row) {
        QTest::mouseClick(scene.Window(), Qt::RightButton, {}, {10, 10});
        scene.Grab();
        QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, {60, 28 + 30 * row});
        QTest::keyClick(scene.Window(), Qt::Key_Escape);
    };
    scene.Run("box.forceActiveFocus(); box.selectAll()");
    choose(0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "wolf");
    EXPECT_TRUE(scene.Item("placeholder")->isVisible());
    choose(2);
    EXPECT_EQ(scene.Run("box.text"), "wolf");
    EXPECT_FALSE(scene.Item("placeholder")->isVisible());

    scene.Run("box.echoMode = TextInput.Password; box.text = 'secret'; box.selectAll()");
    choose(0);
    EXPECT_EQ(scene.Run("box.text"), "secret");
}

TEST(SlimScrollBar, PagesOnTheTrackAndKeepsItsThumbLongEnoughToDrag) {
    QmlScene scene(R"(Flickable {
        id: view; anchors.fill: parent; contentHeight: 100000
        T.ScrollBar.vertical: SlimScrollBar { id: bar }
    })");
    // True to scale the thumb would be 100 * 100 / 100000 = 0.1 px; it is kept at 10.
    EXPECT_NEAR(scene.GeometryOf("bar.contentItem").height(), 10, 0.01);
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, {198, 80});
    EXPECT_NEAR(scene.Run("view.contentY").toDouble(), 100, 1);

    // Taken at 5, inside the thumb, and moved 94 px, more than the 90 px of free track, so the
    // view must reach its end.
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, {198, 5});
    QTest::mouseMove(scene.Window(), {198, 99});
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, {198, 99});
    EXPECT_TRUE(scene.Run("view.atYEnd").toBool());
}

// Set KELVANE_GALLERY to a file name to keep the picture.
TEST(BaseTheme, GalleryShowsEveryControlAndTheyRespond) {
    QmlScene scene("Gallery { anchors.fill: parent }", {720, 480});
    const auto click = [&scene](const QString& name) {
        // Rendering a frame settles the layout, so that the mapped position is the one on screen.
        scene.Grab();
        const QQuickItem* item = scene.Item(name);
        QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, item->mapToScene({item->width() - 45, 15}).toPoint());
        return item;
    };
    EXPECT_TRUE(click("check")->property("checked").toBool());
    EXPECT_EQ(click("number")->property("value"), 8);
    EXPECT_TRUE(click("secondTab")->property("checked").toBool());
    EXPECT_FALSE(scene.Item("firstTab")->property("checked").toBool());
    EXPECT_TRUE(click("combo")->property("down").toBool());

    scene.Advance(200);
    if (const QString file = qEnvironmentVariable("KELVANE_GALLERY"); !file.isEmpty())
        scene.Grab().save(file);
}
