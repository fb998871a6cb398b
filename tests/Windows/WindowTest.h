#pragma once

#include <algorithm>
#include <chrono>
#include <list>
#include <thread>

#include <gmock/gmock.h>

#include "Driver/Installation.h"
#include "Driver/RunningProgram.h"
#include "Driver/Waiting.h"

namespace TestSupport {

/// A test of the installed program on a desktop of its own. A warning from Qt or QML fails it.
class WindowTest : public testing::Test {
protected:
    Driver::RunningProgram& Start(const QStringList& arguments = {}) {
        return m_programs.emplace_back(Desktop, Installed.Program(), arguments);
    }

    /// Starts the edition, "vt5" or another, on the sample games, and waits until it has checked the game.
    Driver::RunningProgram& StartOnSamples(const QString& edition) {
        Installed.AddSampleGames();
        return StartChecked(edition);
    }

    /// The same on sample games that are already there.
    Driver::RunningProgram& StartChecked(const QString& edition) {
        auto& app = Start({"-game=" + edition.toLower()});
        app.WaitFor("ic");
        app.WaitUntilGone("animGrid");
        return app;
    }

    /// Clicks the first of the description's header pictures, of which there are `shown` side by side, and closes the
    /// viewer that it opens.
    void ViewFirstHeaderPicture(Driver::RunningProgram& app, int shown) {
        const QRect description = app.WaitFor("packageDescription");
        OpenPictureViewer(app, {description.left() + description.width() / (2 * shown), description.top() + 100});
        app.Click("headerPictureViewer");
        app.WaitUntilGone("headerPictureViewer");
    }

    /// Clicks the description's picture at `at` until the viewer shows it: the description lays its pictures out once
    /// they are decoded, a while after it shows, and later still on a busy machine or under a sanitizer.
    void OpenPictureViewer(Driver::RunningProgram& app, QPoint at) {
        for (int attempt = 0; attempt < 20 && !app.IsShown("headerPictureViewer"); ++attempt) {
            Desktop.Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
            for (int wait = 0; wait < 10 && !app.IsShown("headerPictureViewer"); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        app.WaitFor("headerPictureViewer");
    }

    void TearDown() override {
        for (const Driver::RunningProgram& program : m_programs)
            EXPECT_EQ(program.Warnings(), "");
    }

    Driver::Installation Installed;
    Driver::Desktop Desktop;

private:
    std::list<Driver::RunningProgram> m_programs;
};

/// Waits until the package list has been loaded again with the package in that file.
inline void WaitForPackageList(const Driver::RunningProgram& app, const std::string& packageFile) {
    Driver::WaitUntil("the packages to be loaded again", [&] {
        const std::string log = app.Log();
        return log.find("Packages loaded.", log.find(packageFile + " - Package loaded.")) != std::string::npos;
    });
}

/// Opens the weapon editor through its key and the chooser, and returns the AK-47's fire-rate field once it can be
/// typed in.
inline QString OpenWeaponEditor(Driver::RunningProgram& app) {
    app.Hover("langEntryHeader");
    app.Key("r");
    app.Click("buttonEditor2");
    const QString field = "weaponsList > \"AK-47\" > firerate";
    app.WaitFor(field);
    app.WaitUntilGone("animGrid");
    return field;
}

/// How bright a picture is on the whole, from 0 for black to 255 for white.
inline double MeanGray(const QImage& picture) {
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sum += qGray(picture.pixel(x, y));
    return sum / (picture.width() * picture.height());
}

/// The share of the pixels of two screenshots of the window that differ by more than the faint edge of a flake.
inline double Differing(const QImage& one, const QImage& other) {
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int most =
                std::max({std::abs(qRed(left[x]) - qRed(right[x])), std::abs(qGreen(left[x]) - qGreen(right[x])),
                          std::abs(qBlue(left[x]) - qBlue(right[x]))});
            differing += most > 40;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

/// A window test that runs for each row of a table.
template <typename Row>
class WindowTestWith : public WindowTest, public testing::WithParamInterface<Row> {};

}  // namespace TestSupport
