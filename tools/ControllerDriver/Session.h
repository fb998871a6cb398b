#pragma once

#include "Builders/PackageBuilder.h"
#include "Builders/TempFolder.h"
#include "ControllerDriver/ScriptedDialogs.h"
#include "KelvaneData/MainClass.h"
#include "SampleGames/SampleSetup.h"

namespace ControllerDriver {

/// Runs the event loop until `done` agrees. Throws when that takes longer than a minute.
void WaitUntil(const std::function<bool()>& done);

/// Runs the event loop until the flow has completed or the program has ended. Its exception is rethrown.
void Run(QCoro::Task<> flow);

/// A base folder with a sample game, and the controller of its edition without a window. It needs a QCoreApplication.
class Session {
    Builders::TempFolder m_folder;

public:
    explicit Session(KelvaneDataCore::GameType type = KelvaneDataCore::GameType::VT5);

    const SampleGames::SampleSetup Sample;
    ScriptedDialogs User;
    std::unique_ptr<KelvaneData::MainClass> Main;

    /// A place that is neither the base folder nor the game's.
    std::filesystem::path Elsewhere(const std::filesystem::path& name) const { return m_folder / name; }
    std::filesystem::path SettingsFile() const;

    void AddPackage(const std::string& fileName, const Builders::PackageBuilder& package) const;
    /// A settings file that locates the game and has the further elements of `xml`.
    void WriteSettings(const std::string& xml = "<ZipPairs/>") const;

    /// Replaces the controller by a new one, as far as the first-run panel. Returns whether that is shown.
    bool Create(const std::vector<std::string>& commandLine = {});
    /// As Create, through the whole start sequence. Writes a settings file unless there is one.
    void Start(const std::vector<std::string>& commandLine = {});

    /// The captions of the package list, followed by " +" for a selected package and " !" for one with a problem.
    std::vector<std::string> Rows() const;
    QString RowId(const std::string& caption) const;
    void Click(const std::string& caption, bool withAlt = false);
    /// Rests the pointer on a package until its description is shown.
    void Hover(const std::string& caption);
    void Drop(const std::vector<std::filesystem::path>& files);
};

}  // namespace ControllerDriver
