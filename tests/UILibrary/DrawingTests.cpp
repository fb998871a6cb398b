/*
 * Renders small scenes with the software backend and reads single pixels back, with tolerances
 * where blending or blurring makes the exact value uncertain. Fonts are checked through the face
 * Qt really picks, and caption casing as plain strings, without a scene.
 */
#include <QDir>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "QmlScene.h"
#include "UILibrary/Text/Casing.h"

using TestSupport::QmlScene;
using UILibrary::Casing;

TEST(Picture, KeepsItsProportionsAndTakesTintMaskAndBlur) {
    const QTemporaryDir folder;
    QImage leftHalf(40, 20, QImage::Format_ARGB32);
    leftHalf.fill(Qt::transparent);
    // The painter is a temporary, so it has finished with the image before the save.
    QPainter(&leftHalf).fillRect(0, 0, 20, 20, Qt::white);
    leftHalf.save(folder.filePath("left.png"));
    // A quarter turn clockwise brings the white left half to the top.
    leftHalf.transformed(QTransform().rotate(90)).save(folder.filePath("top.png"));

    QmlScene scene(QString(R"(Picture { id: picture; x: 20; height: 80; source: "file://%1/left.png"; tint: "red" }
                              property url topHalf: "file://%1/top.png")")
                       .arg(folder.path()));
    // The 2:1 picture is 160 wide at height 80, so its white half covers x 20 to 100, where the
    // tint shows.
    EXPECT_EQ(scene.GeometryOf("picture"), QRectF(20, 0, 160, 80));
    EXPECT_EQ(scene.Grab().pixelColor(60, 60), Qt::red);
    EXPECT_EQ(scene.Grab().pixelColor(140, 20), Qt::black);

    scene.Run("picture.mask = topHalf");
    EXPECT_EQ(scene.Grab().pixelColor(60, 20), Qt::red);
    EXPECT_EQ(scene.Grab().pixelColor(60, 60), Qt::black);

    scene.Run("picture.blur = 12");
    // On the picture's left edge about half of what the blur gathers lies outside, hence half of
    // 255.
    EXPECT_NEAR(scene.Grab().pixelColor(20, 20).red(), 128, 25);
}

TEST(Shade, ReachesStopsBeyondItsEnds) {
    QmlScene scene(R"(Shade { anchors.fill: parent; colors: ["red", "black"]; offsets: [-1, 1]; thickness: 10 })");
    const QImage drawn = scene.Grab();
    // Between -1 and 1 the top edge, at 0, is halfway: 255 / 2 = 127. The middle, at 0.5, is three
    // quarters along: 63. Inside the 10 px rim nothing is drawn.
    EXPECT_NEAR(drawn.pixelColor(5, 0).red(), 127, 2);
    EXPECT_NEAR(drawn.pixelColor(5, 50).red(), 63, 2);
    EXPECT_EQ(drawn.pixelColor(100, 50), Qt::black);
}

TEST(MaskedText, RimsItsLettersEvenlyWhereAShadowFallsToOneSide) {
    QmlScene scene(R"(Rectangle { anchors.fill: parent; color: "#808080" }
                      MaskedText { id: title; anchors.fill: parent; text: "l"; color: "white"; rim: true
                                   font.family: "VT Sans"; font.pixelSize: 60 })");
    // How dark it is just left and just right of the letter's stem, halfway down.
    const auto besideTheStem = [&scene] {
        const QImage drawn = scene.Grab();
        int left = 0;
        int right = drawn.width() - 1;
        while (left < right && qGray(drawn.pixel(left, 50)) < 240)
            ++left;
        while (right > left && qGray(drawn.pixel(right, 50)) < 240)
            --right;
        int darkestLeft = 255;
        int darkestRight = 255;
        // Looks three pixels outward, since the letter's own soft edge can be lighter than the
        // grey of 128 and would hide the rim.
        for (int step = 1; step <= 3; ++step) {
            darkestLeft = std::min(darkestLeft, qGray(drawn.pixel(left - step, 50)));
            darkestRight = std::min(darkestRight, qGray(drawn.pixel(right + step, 50)));
        }
        return std::pair(darkestLeft, darkestRight);
    };
    const auto [left, right] = besideTheStem();
    EXPECT_LT(left, 110);
    EXPECT_LT(right, 110);
    EXPECT_NEAR(left, right, 12);

    scene.Run("title.rim = false; title.shadow = Qt.point(1, 1)");
    const auto [unshaded, shaded] = besideTheStem();
    EXPECT_GE(unshaded, 120);
    EXPECT_LT(shaded, 110);
}

TEST(Fonts, EveryFamilyDrawsWithItsFaceInEveryWeight) {
    const QFileInfoList families = QDir(":/fonts").entryInfoList(QDir::Dirs);
    // An empty folder would let the loops pass without a single check.
    ASSERT_FALSE(families.isEmpty());
    for (const QFileInfo& family : families) {
        for (const QFileInfo& face : QDir(family.filePath()).entryInfoList(QDir::Files)) {
            const QFont font(family.fileName(), 12, face.fileName().left(3).toInt());
            const QRawFont drawn = QRawFont::fromFont(font);
            // Qt silently puts another font in place of one it lacks, so the drawn face is
            // compared with the file itself, whose name begins with its weight in three digits.
            EXPECT_TRUE(
                QRawFont(face.filePath(), 12).familyName().startsWith(drawn.familyName(), Qt::CaseInsensitive) &&
                drawn.weight() == font.weight())
                << face.filePath().toStdString() << " draws as " << drawn.familyName().toStdString() << ' '
                << drawn.weight();
        }
    }
}

TEST(Casing, SpacesAndTitlesCaptions) {
    // The space is spaced like a letter, which makes three. A null string gives N/A, while an
    // empty one stays empty.
    EXPECT_EQ(Casing::SpacedCapitals("ab ä"), "A B   Ä");
    EXPECT_EQ(Casing::SpacedCapitals(""), "");
    EXPECT_EQ(Casing::SpacedCapitals({}), "N/A");
    EXPECT_EQ(Casing::TitleCase("DON'T re-pack ÜBER"), "Don't Re-Pack Über");
    EXPECT_EQ(Casing::TitleCase({}), "N/A");
}
