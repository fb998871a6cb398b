/*
 * Steps QML animations through hand-driven time and compares the animated values with numbers
 * worked out beforehand. A scene's Advance first lets queued events run and then moves the clock,
 * so an animation switched on by a script has begun before the time passes, and its value can be
 * read straight after. Picture sequences are read back by colour.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "QmlScene.h"
#include "UILibrary/Animation/Blend.h"

using TestSupport::QmlScene;

TEST(KeyFrames, PlayAsTheirTableSays) {
    struct Case {
        const char* Animation;
        std::vector<double> EveryQuarterSecond;
    };
    // The base value is 10. Without hold it returns at the end: 10 + 40 / 4 = 20 at 250 ms, 10
    // again at 1000. Frames missing at the ends take the base too: at 75% the third row is a third
    // of the way from 180 back to 10, 123.33. Easing bends the whole run, not each pair of frames:
    // 100 * (1 - cos 45°) / 2 = 14.64. An interval rounds time down: 500 ms counts as 400, and
    // 1250 as 1200, which is 200 into the second loop, 20.
    const Case cases[] = {
        {"duration: 1000; to: 50", {20, 30, 40, 10, 10}},
        {"delay: 500; duration: 500; hold: true; from: 0; to: 100", {10, 0, 50, 100, 100}},
        {"duration: 1000; loops: KeyFrames.Infinite; frames: ({25: 180, 62.5: 180})", {180, 180, 123.33, 10, 180}},
        {"duration: 500; loops: 2; alternate: true; hold: true; from: 0; to: 8", {4, 8, 4, 0, 0}},
        {"duration: 1000; hold: true; easing: KeyFrames.SineInOut; frames: ({0: 0, 50: 50, 100: 100})",
         {14.64, 50, 85.36, 100}},
        {"duration: 1000; loops: KeyFrames.Infinite; easing: KeyFrames.Seesaw; frames: ({0: 0, 25: 1, 50: 0, 100: 0})",
         {1, 0, 0, 0, 1}},
        {"duration: 1000; interval: 400; loops: KeyFrames.Infinite; from: 0; to: 100", {0, 40, 40, 80, 20}},
    };
    for (const auto& [animation, values] : cases) {
        QmlScene scene(
            QString("Item { id: item; rotation: 10; KeyFrames on rotation { when: item.clip; %1 } }").arg(animation));
        scene.Run("item.clip = true");
        for (const double expected : values) {
            scene.Advance(250);
            EXPECT_NEAR(scene.Run("item.rotation").toDouble(), expected, 0.01) << animation;
        }
    }
}

TEST(KeyFrames, TheLastToBeginGovernsAndTheBindingComesBack) {
    QmlScene scene(R"(property bool hovered; property real rest: 1
        Item {
            id: item; rotation: parent.rest
            KeyFrames on rotation { when: hovered; duration: 100; hold: true; to: 50 }
            KeyFrames on rotation { when: hovered; delay: 500; duration: 100; hold: true; to: 90 }
        })");
    scene.Run("hovered = true");
    scene.Advance(200);
    scene.Run("rest = 2");
    EXPECT_EQ(scene.Run("item.rotation"), 50);
    // Now 700 ms in: the second ended its delay at 500 and its run at 600, so its 90 replaces the
    // held 50.
    scene.Advance(500);
    EXPECT_EQ(scene.Run("item.rotation"), 90);
    scene.Run("hovered = false");
    EXPECT_EQ(scene.Run("item.rotation"), 2);
    scene.Run("rest = 3");
    EXPECT_EQ(scene.Run("item.rotation"), 3);
}

TEST(KeyFrames, RestWhileHiddenAndRestartOnShow) {
    QmlScene scene(R"(visible: false
        Text {
            id: label; font.pixelSize: 20
            transform: Translate { id: shift; KeyFrames on x { duration: 1000; to: 100 } }
            KeyFrames on font.pixelSize { duration: 1000; to: 30 }
        })");
    // The second pass shows that a run begins anew: a resumed one would start from 50 instead of
    // 0.
    for (int showing = 0; showing < 2; ++showing) {
        scene.Advance(300);
        EXPECT_EQ(scene.Run("shift.x + ' ' + label.font.pixelSize"), "0 20");
        scene.Run("visible = true");
        scene.Advance(500);
        EXPECT_EQ(scene.Run("shift.x + ' ' + label.font.pixelSize"), "50 25");
        scene.Run("visible = false");
    }
}

TEST(KeyFrames, ASlowChangeAsksForAFrameOnlyOnceAnInterval) {
    QmlScene scene(R"(property int changes
        Item {
            onOpacityChanged: ++changes
            KeyFrames on opacity { duration: 5000; interval: 100; loops: KeyFrames.Infinite; from: 0.5; to: 1 }
        })");
    for (int frame = 0; frame < 60; ++frame)
        scene.Advance(16);
    EXPECT_EQ(scene.Run("changes"), 10);  // at 0, 100, ... 900 ms
}

TEST(KeyFrames, ASlowChangeStepsInTheFramesOfItsPaceWhileTheyCome) {
    QmlScene scene(R"(property int changes
        Pace { id: pace; running: true }
        Item {
            id: item
            onOpacityChanged: ++changes
            KeyFrames on opacity { duration: 1000; interval: 100; loops: KeyFrames.Infinite; from: 0; to: 1; pace: pace }
            KeyFrames on rotation { duration: 200; interval: 100; hold: true; from: 0; to: 50; pace: pace }
        })");
    scene.Advance(16);
    EXPECT_EQ(scene.Run("item.opacity + ' ' + item.rotation"), "0 0");  // the first step at once
    scene.Advance(250);
    EXPECT_EQ(scene.Run("item.opacity + ' ' + item.rotation"), "0 50");  // the end, too
    // At 266 ms the first beat takes the step due at 200; the second finds nothing new, so the
    // count is 2, the change from 1 to 0 included.
    scene.Run("pace.Beat(); pace.Beat()");
    EXPECT_EQ(scene.Run("item.opacity + ' ' + changes"), "0.2 2");
    // With the pace stopped, the animation must step by its own clock: 366 ms gives the step at
    // 300.
    scene.Run("pace.running = false");
    scene.Advance(100);
    EXPECT_EQ(scene.Run("item.opacity"), 0.3);
}

TEST(KeyFrames, BlendColoursInLinearLightAndStepWhatCannotBlend) {
    // Half the light of white is 0.5 linear, which sRGB encodes as about 188, hex bc; alpha is
    // blended as it is, to 80.
    const QVariant halfway = UILibrary::Blend(QVariantList{"#00000000"}, QVariantList{"#FFFFFFFF"}, 0.5);
    EXPECT_EQ(halfway.toList().at(0).value<QColor>().name(QColor::HexArgb), "#80bcbcbc");
    EXPECT_EQ(UILibrary::Blend("a.png", "b.png", 0.99), "a.png");
    EXPECT_EQ(UILibrary::Blend(false, true, 0.99), false);
    EXPECT_EQ(UILibrary::Blend(false, true, 1), true);
}

TEST(FlipBook, StepsThroughItsRunsAndStartsOver) {
    const QTemporaryDir folder;
    // Numbers on both sides of 10 show that the range keeps its zero padding.
    for (const int number : {9, 10, 11}) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(qRgb(number, 0, 0));
        picture.save(folder.filePath(QString::asprintf("f%03d.png", number)));
    }
    QmlScene scene(QString(R"(FlipBook {
        id: book; visible: false; duration: 500; interval: 100; folder: "file://%1"
        shots: ({200: "f{009..011}.png"})
    })")
                       .arg(folder.path()));
    scene.Run("book.visible = true");
    // The pictures come at 200, 300 and 400 ms, and from 500 it is black until 200 ms into the
    // second round. A picture's red value is its number.
    for (const int red : {0, 9, 10, 11, 0, 0, 9}) {
        scene.Advance(100);
        EXPECT_EQ(qRed(scene.Grab().pixel(1, 1)), red);
    }
}
