#pragma once

#include <list>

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
        Desktop.Xdotool({"mousemove", QString::number(description.left() + description.width() / (2 * shown)),
                         QString::number(description.top() + 100), "click", "1"});
        app.WaitFor("headerPictureViewer");
        app.Click("headerPictureViewer");
        app.WaitUntilGone("headerPictureViewer");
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

/// A window test that runs for each row of a table.
template <typename Row>
class WindowTestWith : public WindowTest, public testing::WithParamInterface<Row> {};

}  // namespace TestSupport
