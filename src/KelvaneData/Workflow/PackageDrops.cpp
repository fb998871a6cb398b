/*
 * Takes dropped files in turn: presets go to the preset command, while packages and mod packs are
 * read on a worker, checked, confirmed by the user and moved into the packages folder.
 * DragDropInstallFile marks the application busy for the whole batch, and PackageInstall picks the
 * path by the file's extension. Both paths end in MoveIn, which gets its wording from a Kind. A
 * file that fails a check stays where it was and the user is told why.
 */
#include "KelvaneData/Workflow/PackageDrops.h"

#include <algorithm>

#include "KelvaneData/Workflow/Activity.h"
#include "KelvaneData/Workflow/Dialogs.h"
#include "KelvaneData/Workflow/FailureTexts.h"
#include "KelvaneData/Workflow/PresetCommand.h"
#include "KelvaneDataCore/CoreClass.h"
#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/Logging.h"
#include "KelvaneDataCore/Packages/Descriptor.h"
#include "KelvaneDataCore/Packages/ModPack.h"
#include "KelvaneDataCore/Packages/PackageLoader.h"

namespace fs = std::filesystem;
using namespace KelvaneDataCore;

namespace KelvaneData {
namespace {

// What InstallPackage has to know before it asks the user. When Refusal is set, the other fields
// keep their defaults.
struct PackageIdentity {
    std::string Name;  ///< empty when no descriptor gives one
    bool HasParentDir = false;
    /// Why the list would leave the package out, in the player's language; empty when it would load it.
    QString Refusal;
};

/// Loads the file as the list will, so that a package that it would leave out is not moved in to be left out there.
QString RefusalOf(const fs::path& file, const CoreClass& core) {
    const LoadedFile loaded = LoadAndParsePackage(PackageLoadData::OfFile(file), core.Game.Profile,
                                                  {.BaseDir = core.BaseDir, .Secrets = core.Secrets});
    const QString name = ToQString(file.filename().string());
    if (const std::optional<LoadFailure> failure = loaded.Failure ? loaded.Failure : loaded.LeftOut)
        return Languages::GetString(TextId::AddPackageRefused, {{"file", name}, {"reason", LoadFailureText(*failure)}});
    // The file loaded without a failure but yielded no package for this game's profile.
    if (loaded.Packages.empty())
        return Languages::GetString(TextId::AddPackageForAnotherGame, {{"file", name}});
    return {};
}

PackageIdentity ReadIdentity(const fs::path& file, const CoreClass& core) {
    // The reason goes back without a name, and the archive is opened a second time only for a file
    // that would load.
    if (QString refusal = RefusalOf(file, core); !refusal.isEmpty())
        return {.Refusal = std::move(refusal)};
    const PackageArchive archive =
        PackageArchive::LoadArchive(PackageLoadData::OfFile(file), core.BaseDir, core.Secrets);
    // The enciphered forms of a descriptor count only where they are the whole file.
    const bool isEnciphered =
        archive.Type() == ContainerType::ReplaceBin || archive.Type() == ContainerType::ReplaceProgram;
    for (const PackageArchiveEntry& entry : archive.Entries()) {
        const DescriptorFormat* format = DescriptorFormat::Of(entry.Name);
        // An entry that is no descriptor is passed over, and so is one in another encoding than
        // Xml inside an ordinary archive.
        if (!format || (format->Encoding != DescriptorEncoding::Xml && !isEnciphered))
            continue;
        const KVXDocument document = format->Load(archive, entry, core.Secrets);
        // Another root name does not end the search: a later entry may still be the descriptor
        // that counts.
        if (format->ParseRootName(document, core.Secrets) != RootName::Current)
            continue;
        const std::string& name = document.Root().RequiredElement("Name").Value();
        const KVXElement* parentDir = document.Root().Element("ParentDir");
        // Only the first line of the name is kept: "Fog\r\nv2" gives "Fog", and a name without a
        // break is kept whole. A ParentDir element counts only when it has no child elements.
        return {name.substr(0, name.find_first_of("\r\n")), parentDir && !parentDir->HasElements()};
    }
    return {};
}

}  // namespace

/// How packages and mod packs are spoken of.
struct PackageDrops::Kind {
    std::string LogName;
    // The key under which the questions' texts take the name.
    const char* Placeholder;
    TextId AddQuestion;
    TextId ReplaceQuestion;
    TextId Added;
};

QString PackageDrops::DragDropInstallFileText(const QList<QUrl>& files) {
    // The first local file alone decides the text, even when presets and packages are dragged
    // together.
    const auto first = std::ranges::find_if(files, &QUrl::isLocalFile);
    if (first == files.end())
        return {};
    return Languages::GetString(PresetCommand::IsPreset(ToPath(first->toLocalFile())) ? TextId::DropPreset
                                                                                      : TextId::DropPackage);
}

// The list is taken by value, since the caller's own may be gone once the coroutine has suspended.
QCoro::Task<> PackageDrops::DragDropInstallFile(QList<QUrl> files) {
    if (m_activity.IsBusy())
        co_return;
    const Activity::Scope busy(m_activity);

    for (const QUrl& url : std::as_const(files)) {
        if (!url.isLocalFile())
            continue;
        const fs::path file = ToPath(url.toLocalFile());
        // The path lives until the end of this pass and the task is awaited within it, so the
        // callee may hold a reference to it.
        auto handled = PresetCommand::IsPreset(file) ? m_presets.Import(file) : PackageInstall(file);
        co_await handled;
    }
}

QCoro::Task<> PackageDrops::PackageInstall(const fs::path& file) {
    const std::string extension = file.extension();
    // The extension is compared with its dot and letter for letter, so case matters.
    const bool isPackage = std::ranges::count(PackageArchive::Extensions(), extension) > 0;
    try {
        if (isPackage || extension == ModPackExtension) {
            auto installing = isPackage ? InstallPackage(file) : InstallModPack(file);
            co_await installing;
            // Also reached when the user said no or has been told of a refusal. Only an unknown
            // extension or an exception gets to the Refuse below, which stands outside the catch
            // block because co_await is not allowed in one.
            co_return;
        }
        Logging::Write(file.string() + " is not valid package / modpack.");
    } catch (const std::exception& error) {
        Logging::WriteCaught("", error);
    }
    co_await Refuse(file, TextId::NotAPackage);
}

QCoro::Task<> PackageDrops::InstallModPack(const fs::path& file) {
    // Static, so that the reference MoveIn holds across its dialogs stays valid.
    static const Kind modPack{"ModPack", "modpack", TextId::AddModPackQuestion, TextId::ReplaceModPackQuestion,
                              TextId::ModPackAdded};

    auto reading = m_activity.OnWorker([&] { return ParseModPack(file, m_core.Game.Profile); });
    const ModPackInfo info = co_await reading;
    // A mod pack without a name is spoken of by its file name.
    const std::string name = info.Name.value_or(file.filename());
    if (GameType{info.GameType} == m_core.Game.Profile.Type) {
        co_await MoveIn(file, modPack, name);
    } else {
        Logging::Write(file.string() + " is for different game.");
        const LangRepl named{{modPack.Placeholder, name}};
        co_await m_dialogs.Message(TextId::AddPackageTitle, TextId::ModPackForAnotherGame, named);
    }
}

QCoro::Task<> PackageDrops::InstallPackage(const fs::path& file) {
    static const Kind package{"Package", "package", TextId::AddPackageQuestion, TextId::ReplacePackageQuestion,
                              TextId::PackageAdded};

    auto reading = m_activity.OnWorker([&] { return ReadIdentity(file, m_core); });
    const PackageIdentity identity = co_await reading;
    // Has to come first: a refusal arrives with an empty name, and the next branch would report it
    // as no package and lose the reason.
    if (!identity.Refusal.isEmpty()) {
        Logging::Write(file.string() + " is not added, since the list would leave it out.");
        auto told = m_dialogs.Message(Languages::GetString(TextId::AddPackageTitle), identity.Refusal);
        co_await told;
    } else if (identity.Name.empty()) {
        Logging::Write(file.string() + " is not valid a3 package. No info found. Package name is empty.");
        co_await Refuse(file, TextId::NotAPackage);
    } else if (identity.HasParentDir) {
        Logging::Write(file.string() + " has own ModifiedFiles folder. Package can't be installed.");
        co_await Refuse(file, TextId::PackageHasOwnFolder);
    } else {
        co_await MoveIn(file, package, identity.Name);
    }
}

QCoro::Task<> PackageDrops::MoveIn(const fs::path& file, const Kind& kind, const std::string& name) {
    const LangRepl named{{kind.Placeholder, name}};
    const bool wanted = co_await m_dialogs.Confirm(TextId::AddPackageTitle, kind.AddQuestion, named);
    if (!wanted)
        co_return;

    const fs::path target = m_core.PackagesFolder() / file.filename();
    const bool isTaken = fs::exists(target);
    // Asked only once the target exists, as equivalent can fail on a missing file. It compares the
    // files themselves and not the spelling of their paths.
    const bool isThereAlready = isTaken && fs::equivalent(file, target);
    // A file dropped from the packages folder is its own target: nothing is asked about replacing
    // it and nothing is moved, yet it is reported as added.
    if (isTaken && !isThereAlready) {
        Logging::Write(kind.LogName + " is installed. Overwrite?");
        const bool overwrite = co_await m_dialogs.Confirm(TextId::AddPackageTitle, kind.ReplaceQuestion, named);
        if (!overwrite) {
            Logging::Write("No.");
            co_return;
        }
    }
    if (!isThereAlready) {
        auto moving = m_activity.OnWorker([&] { MoveFile(file, target); });
        co_await moving;
    }
    Logging::Write(kind.LogName + " successfully installed.");
    co_await m_dialogs.Message(TextId::AddPackageTitle, kind.Added, named);
}

// No coroutine itself: the file name is read before the dialog's task is returned, so the path
// need not outlive the call.
QCoro::Task<bool> PackageDrops::Refuse(const fs::path& file, TextId text) {
    return m_dialogs.Message(TextId::AddPackageTitle, text, {{"file", file.filename().string()}});
}

}  // namespace KelvaneData
