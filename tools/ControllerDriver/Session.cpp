/*
 * Drives the controller without a window and makes its asynchronous flows look like blocking
 * calls. Run and WaitUntil spin the event loop until a flow or condition is done. A Session sets
 * up a sample game in a temporary folder, and its actions find list rows by caption. Create or
 * Start has to provide Main before rows are read, clicked or hovered.
 */
#include "ControllerDriver/Session.h"

#include <QDeadlineTimer>
#include <algorithm>

#include "Builders/DataFile.h"
#include "Builders/Files.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace KelvaneData;
using namespace KelvaneDataCore;

namespace ControllerDriver {
namespace {

// Storing the exception lets the outer task finish normally, so Run can wait for it and rethrow
// afterwards. The end of the program counts as ordinary completion. The referenced error has to
// outlive the coroutine.
QCoro::Task<> CatchInto(QCoro::Task<> flow, std::exception_ptr& error) {
    try {
        co_await flow;
    } catch (const ProgramEnded&) {
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
}

}  // namespace

void WaitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(1min);
    QTimer wakeUp;
    // The event processing below blocks until something arrives. The timer guarantees a wake-up,
    // so the condition and the deadline are checked even when nothing else happens.
    wakeUp.start(5ms);
    while (!done()) {
        if (deadline.hasExpired())
            throw std::runtime_error("What was waited for did not happen.");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents does not deliver deferred deletions by itself, so objects released with
        // deleteLater would otherwise linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Run(QCoro::Task<> flow) {
    std::exception_ptr error;
    const QCoro::Task<> caught = CatchInto(std::move(flow), error);
    WaitUntil([&] { return caught.isReady(); });
    if (error)
        std::rethrow_exception(error);
}

// Sample is built from paths inside m_folder, which is therefore declared first; it is also
// destroyed last, after the controller.
Session::Session(GameType type)
    : Sample(SampleGames::SampleSetup::Make(type, m_folder / "Kelvane", m_folder / "Games")) {
    Builders::WriteDataFile(Sample.BaseDir);
}

fs::path Session::SettingsFile() const {
    return Sample.BaseDir / (Sample.Game.Profile.SettingsSection() + ".xml");
}

void Session::AddPackage(const std::string& fileName, const Builders::PackageBuilder& package) const {
    package.Write(Sample.PackagesFolder() / fileName);
}

void Session::WriteSettings(const std::string& xml) const {
    Builders::WriteFile(SettingsFile(), "<?xml version='1.0'?><Settings>" + xml + "<PatchLocationLinux>" +
                                            Sample.Game.PatchFatPath.string() +
                                            "</PatchLocationLinux><Language>en</Language></Settings>");
}

bool Session::Create(const std::vector<std::string>& commandLine) {
    // The old controller is gone before its successor is built, so the two never share the base
    // folder.
    Main.reset();
    Main = MainClass::Create({.Type = Sample.Game.Profile.Type,
                              .BaseDir = Sample.BaseDir,
                              .Args = Arguments(commandLine),
                              .SystemTempDir = m_folder.Path(),
                              .HoverDelay = 1ms,
                              .WatchDelay = 20ms},
                             User);
    return Main && Main->FirstRun.PrepareFirstRunWindow();
}

void Session::Start(const std::vector<std::string>& commandLine) {
    if (!fs::exists(SettingsFile()))
        WriteSettings();
    // True means the first-run panel is showing and a null Main means there is no controller;
    // neither leads on to InitWindow.
    if (Create(commandLine) || !Main)
        throw std::runtime_error("The controller did not reach its start sequence.");
    Run(Main->InitWindow());
}

std::vector<std::string> Session::Rows() const {
    // Indexed by the numeric value of ButtonState, so the order here must follow that enum.
    constexpr const char* Marks[] = {"", " +", " !"};
    std::vector<std::string> captions;
    for (const ListButton& row : Main->List.Model()->Rows())
        captions.push_back(row.ButtonContent.toStdString() + Marks[static_cast<int>(row.ButtonState)]);
    return captions;
}

QString Session::RowId(const std::string& caption) const {
    const std::vector<ListButton>& rows = Main->List.Model()->Rows();
    // Compares the bare caption, without the marks that Rows appends, and takes the first match.
    const auto row = std::ranges::find(rows, ToQString(caption), &ListButton::ButtonContent);
    if (row == rows.end())
        throw std::runtime_error("The list has no row " + caption + ".");
    return row->ButtonID;
}

void Session::Click(const std::string& caption, bool withAlt) {
    Run(Main->Selection.HandlePkgSelect(RowId(caption), withAlt));
}

void Session::Hover(const std::string& caption) {
    // A description left from an earlier hover would satisfy the wait at once.
    Main->Description.Clear();
    Main->Details.BuildPackageDescription(RowId(caption));
    WaitUntil([&] { return !Main->Description.Html().isEmpty(); });
}

void Session::Drop(const std::vector<fs::path>& files) {
    QList<QUrl> urls;
    for (const fs::path& file : files)
        urls.append(QUrl::fromLocalFile(ToQString(file)));
    Run(Main->Drops.DragDropInstallFile(urls));
}

}  // namespace ControllerDriver
