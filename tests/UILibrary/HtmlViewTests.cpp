/*
 * Renders descriptions in the HTML view and judges the result largely by the colours of its
 * pixels, so the things to be found are given distinct colours. Layout runs in the background:
 * Show sets the text and waits until contentHeight leaves zero, and pixels or positions mean
 * something only after that. The tests cover which pictures may be loaded, where list numbers
 * stand, links and the cursor, scrolling and its limits, and the replacing of a text whose layout
 * is costly.
 */
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "QmlScene.h"

using TestSupport::QmlScene;

namespace {

constexpr const char* MainColor = "#33cc33";

/// A description as the controller sends it: its style sheet with the edition's colours, then its HTML.
QString Document(const QString& body) {
    // One call fills both places in a single pass, so a percent sign or %1 within the body stays
    // as it is; chained calls could replace inside it.
    return QString(R"(<html><head><style type="text/css">
            body {color: #dddddd; margin: 0; font-family: 'VT Sans'; font-size: 17px; padding: 2px;}
            table {border-collapse:collapse;}
            table, table th, table td {padding:3px;}
            table.bdr, table.bdr th, table.bdr td {border:1px solid #dcdcdc;}
            ol, ul, p {margin-top:0;padding-top:0;}
            img {max-width:100%;}
            a,a:link,a:visited,a:hover,a:active {color: %1;}
            strong {font-family: 'VTZ';}.header-text {color: #ffffff;font-size:25px;font-family:VTZ;margin-bottom:10px})"
                   R"(</style></head><body>%2</body></html>)")
        .arg(MainColor, body);
}

/// A package with two header pictures, a dependency box and a description.
QString PackageDescription(const QString& firstPicture, const QString& secondPicture, const QString& description) {
    // The isHeader attribute comes back as the second argument of linkClicked.
    const QString cell = R"(<td><a href="%1" isHeader="1"><img src="%1" style="width:305px;height:172px;" /></a></td>)";
    return Document(
        R"(<table width=100% style="margin-bottom:10px;text-align:center"><tr>)" + cell.arg(firstPicture) +
        cell.arg(secondPicture) +
        R"(</tr></table><p><div class="header-text">Green Valley</div>)"
        R"(<div style='width: 100%; border: 1px dashed #ff0000; margin: 15px 30px; padding: 10px; corner-radius: 10px; border-width: 2px'>)"
        R"(<div style='font-size: 18px; font-weight: bold; color: #ff0000;'>Dependencies</div>This package needs:<br />)"
        R"(<a href="select_deps;base.a3*trees.a3," target="_blank" title="select_deps;base.a3*trees.a3,">Select them</a>)"
        R"(<ul class="bbc-list"><li><span style="color:#33cc33;">Base textures</span></li><li><span style="color:#33cc33;">Trees</span></li></ul></div>)" +
        description + "</p>");
}

/// A picture of one colour.
void SavePicture(const QString& path, QSize size, QColor color) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    // The format is named because a name such as tmp1 has no ending to tell it by. A failed
    // assertion leaves this function, not the calling test.
    ASSERT_TRUE(picture.save(path, "PNG"));
}

/// The smallest rectangle that holds every pixel of this colour.
QRect Extent(const QImage& image, QColor color) {
    // Compares exactly, so pixels softened at an edge do not count. The rectangle stays empty when
    // the colour is absent.
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

/// The first pixel of this colour, row by row.
QPoint FirstOf(const QImage& image, QColor color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return {x, y};
    return {-1, -1};
}

/// A view of the given size, with the texts and folder of the description pane.
QString View(const QString& folder = {}) {
    return QString(R"(HtmlView {
        id: view; objectName: "view"; anchors.fill: parent; pictureFolder: "%1"; textColor: "white"
        pictureUnreadableText: "Not a readable picture: :path:"; pictureMissingText: "Not in the package: :path:"
    })")
        .arg(folder);
}

qreal ContentHeight(QmlScene& scene) {
    return scene.Item("view")->property("contentHeight").toReal();
}

/// Waits for the document to be laid out and shown.
bool Show(QmlScene& scene, const QString& html, int milliseconds = 5000) {
    // Emptying first brings contentHeight back to 0; otherwise the height of the text before could
    // end the wait at once.
    scene.Item("view")->setProperty("html", QString());
    scene.Item("view")->setProperty("html", html);
    return QTest::qWaitFor([&scene] { return ContentHeight(scene) > 0; }, milliseconds);
}

void Wheel(QmlScene& scene, int notches) {
    // 120 units are one notch, and a negative delta scrolls down, so a positive count moves
    // towards the end of the text.
    QWheelEvent wheel({100, 100}, {100, 100}, {}, {0, -120 * notches}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(scene.Window(), &wheel);
}

}  // namespace

// Set KELVANE_DESCRIPTION to a file name to keep the picture.
TEST(HtmlView, ShowsADescriptionWithPicturesFromItsFolderOnly) {
    const QTemporaryDir folder;
    const QTemporaryDir elsewhere;
    // The package has tmp1 but no tmp2: one header picture is to be drawn, the other reported as
    // missing. The file outside is magenta, so a single magenta pixel would give it away.
    SavePicture(folder.filePath("tmp1"), {40, 30}, Qt::blue);
    SavePicture(folder.filePath("plain.png"), {50, 20}, Qt::yellow);
    SavePicture(elsewhere.filePath("outside.png"), {50, 20}, Qt::magenta);
    QFile::link(elsewhere.filePath("outside.png"), folder.filePath("link.png"));
    // Stands for the web: a request by the view would show as a connection here.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString web = QString("http://127.0.0.1:%1/").arg(server.serverPort());

    // Ways out of the folder: an absolute path, a climb through the parent, a file URL, a link
    // inside the folder that leads out, and a web address.
    const QStringList refused = {elsewhere.filePath("outside.png"),
                                 "../" + QDir(elsewhere.path()).dirName() + "/outside.png",
                                 "file://" + elsewhere.filePath("outside.png"), "link.png", web + "outside.png"};
    QString pictures = R"(<img src="plain.png" border="0" alt="" /><br />)";
    for (const QString& source : refused)
        pictures += QString(R"(<img width="60" height="30" src="%1" border="0" alt="" />)").arg(source);
    // The longer raw string delimiter is needed because the text itself contains a bracket
    // followed by a quote.
    pictures += QString(R"-(<div style="width: 50px; height: 20px; background-image: url(%1)"></div>)-")
                    .arg(elsewhere.filePath("outside.png"));
    const QString fetching =
        QString(R"-(<link rel="stylesheet" href="%1a.css"><style>@import url(%1b.css);</style>)-").arg(web);

    QmlScene scene(View(folder.path()), {700, 700});
    ASSERT_TRUE(Show(scene, fetching + PackageDescription(folder.filePath("tmp1"), folder.filePath("tmp2"), pictures)));
    const QImage drawn = scene.Grab();
    if (const QString file = qEnvironmentVariable("KELVANE_DESCRIPTION"); !file.isEmpty())
        drawn.save(file);

    const QRect header = Extent(drawn, Qt::blue);
    EXPECT_EQ(header.size(), QSize(305, 172));
    EXPECT_NEAR(header.center().x(), 700 / 4.0, 3) << "centred in the first of two cells";
    EXPECT_EQ(Extent(drawn, Qt::yellow).size(), QSize(50, 20));
    EXPECT_TRUE(Extent(drawn, Qt::magenta).isEmpty());
    EXPECT_FALSE(server.waitForNewConnection(100));

    // The missing header picture is named in red in its cell, and the dependency box keeps its frame in the view.
    EXPECT_TRUE(Extent(drawn.copy(350, header.top(), 350, header.height()), Qt::red).isValid());
    // The box asks for the full width and has 30 px side margins as well; its red frame must still
    // end inside the view, between 600 and 680.
    const QRect box = Extent(drawn.copy(0, header.bottom() + 1, 700, 250), Qt::red);
    EXPECT_GT(box.right(), 600);
    EXPECT_LT(box.right(), 700 - 20);
}

TEST(HtmlView, StandsTheNumbersOfAListOnTheLinesTheyCount) {
    QmlScene scene(View(), {500, 100});
    // A bold word, in the larger face of strong text, lowers its line. A digit in the item's own face, like the
    // number's, shows where the line stands.
    for (const char* start : {"Then", R"(<strong style="color:#0000ff">Show</strong>)"}) {
        ASSERT_TRUE(Show(scene, Document(R"(<ol style="color:#ff0000"><li>)" + QString(start) +
                                         R"( <span style="color:#00ff00">1</span> more.</li></ol>)")));
        const QImage drawn = scene.Grab();
        // The crop at 40 px keeps the item's own red words out and leaves the number. Digits stand
        // on the baseline, so equal lower edges mean the same line.
        EXPECT_EQ(Extent(drawn.copy(0, 0, 40, 100), Qt::red).bottom(), Extent(drawn, Qt::green).bottom()) << start;
    }
}

TEST(HtmlView, ReportsClickedLinksAndPointsAtThem) {
    const QTemporaryDir folder;
    SavePicture(folder.filePath("tmp1"), {40, 30}, Qt::blue);
    QmlScene scene(View(folder.path()), {700, 500});
    ASSERT_TRUE(Show(scene, PackageDescription(folder.filePath("tmp1"), folder.filePath("tmp2"), "Plain text.")));
    const QImage drawn = scene.Grab();
    QQuickItem* view = scene.Item("view");
    QSignalSpy clicks(view, SIGNAL(linkClicked(QString, bool)));

    // A header picture, a link that is no picture, and an empty corner. The link comes before the
    // list entries that share its colour, and 3 px on from its first pixel lies inside it.
    const std::tuple<QPoint, QString, bool> cases[] = {
        {Extent(drawn, Qt::blue).center(), folder.filePath("tmp1"), true},
        {FirstOf(drawn, QColor(MainColor)) + QPoint(3, 3), "select_deps;base.a3*trees.a3,", false},
        {{690, 490}, {}, false},
    };
    for (const auto& [where, href, isHeaderPicture] : cases) {
        // The cursor follows the pointer's movement, so the move comes before the check.
        QTest::mouseMove(scene.Window(), where);
        EXPECT_EQ(view->cursor().shape(), href.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, where);
        if (href.isEmpty()) {
            EXPECT_TRUE(clicks.isEmpty());
            continue;
        }
        ASSERT_EQ(clicks.size(), 1) << href.toStdString();
        // Taking the click out leaves the spy empty for the next case.
        const QList<QVariant> click = clicks.takeFirst();
        EXPECT_EQ(click.at(0).toString(), href);
        EXPECT_EQ(click.at(1).toBool(), isHeaderPicture);
    }
}

TEST(HtmlView, ScrollsWithinItsTextAndLaysItOutAgainWhenNarrowed) {
    QmlScene scene(View(), {300, 200});
    QString lines = R"(<a href="#middle">To the middle</a>)";
    for (int line = 0; line < 40; ++line)
        lines += (line == 20 ? R"(<p id="middle">)" : "<p>") + QString("Line %1 of the text</p>").arg(line);
    ASSERT_TRUE(Show(scene, Document(lines)));
    const qreal height = ContentHeight(scene);
    // The view is 200 high, so this is the furthest that contentY can go.
    const qreal end = height - 200;
    ASSERT_GT(end, 200);

    Wheel(scene, 1);
    EXPECT_EQ(scene.Run("view.contentY").toReal(), 48);
    Wheel(scene, 1000);
    EXPECT_EQ(scene.Run("view.contentY").toReal(), end);
    Wheel(scene, -1000);
    EXPECT_EQ(scene.Run("view.contentY").toReal(), 0);
    // Values set from a script are held to the same limits as the wheel.
    scene.Run("view.contentY = 1e6");
    EXPECT_EQ(scene.Run("view.contentY").toReal(), end);
    scene.Run("view.contentY = -5");
    EXPECT_EQ(scene.Run("view.contentY").toReal(), 0);

    QSignalSpy clicks(scene.Item("view"), SIGNAL(linkClicked(QString, bool)));
    scene.Grab();
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, FirstOf(scene.Grab(), QColor("#2a6fdb")) + QPoint(3, 3));
    // Strictly between the limits, so the jump stopped at the paragraph in the middle. The view
    // follows a link within the text itself and does not report it.
    EXPECT_GT(scene.Run("view.contentY").toReal(), 0);
    EXPECT_LT(scene.Run("view.contentY").toReal(), end);
    EXPECT_TRUE(clicks.isEmpty());

    // The fill would override a width, so it goes first. At 100 px more lines wrap and the text
    // grows taller; contentY must then lie within the new range.
    scene.Run("view.anchors.fill = undefined; view.width = 100; view.height = 200");
    EXPECT_TRUE(QTest::qWaitFor([&] { return ContentHeight(scene) > height; }));
    EXPECT_LE(scene.Run("view.contentY").toReal(), ContentHeight(scene) - 200);
}

TEST(HtmlView, KeepsUpWithNewTextsWhileAPathologicalOneIsLaidOut) {
    QmlScene scene(View(), {700, 300});
    const QString small = Document("<p>Small</p>");
    ASSERT_TRUE(Show(scene, small));
    const qreal smallHeight = ContentHeight(scene);

    // Each is costly in its own way: 22 million characters, 100,000 nested blocks, an enormous
    // column span, 20,000 floats, 5,000 nested tables.
    const QString pathological[] = {
        Document("<p>" + QString("many words ").repeated(2'000'000) + "</p>"),
        Document(QString(R"(<div class="bbc-quotecontent"><p>)").repeated(100'000) + "deep"),
        Document(R"(<table style="width:100%"><tr><td colspan="1000000000">wide</td></tr></table>)"),
        Document(QString(R"(<span style="float:left;">float</span>)").repeated(20'000)),
        Document(QString(R"(<table style="width:100%"><tr><td>)").repeated(5000) + "nested"),
    };
    for (const QString& html : pathological) {
        scene.Run("view.html = ''");
        scene.Item("view")->setProperty("html", html);
        // Read at once, before events run: a height here would mean that setting the text had
        // blocked until the layout was done.
        EXPECT_EQ(ContentHeight(scene), 0) << "laid out in the background";
        scene.Item("view")->setProperty("html", small);
        // The small text must show within the default wait of five seconds, whatever became of the
        // layout it replaced; its known height tells the two apart.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ContentHeight(scene) == smallHeight; }));
    }
    // The first is cut to a length that lays out in about a second.
    EXPECT_TRUE(Show(scene, pathological[0], 20'000));
}
