#pragma once

#include "KelvaneDataCore/Install/GameFolderWriter.h"
#include "KelvaneDataCore/Install/PackRun.h"

namespace KelvaneDataCore {

/// The part of an install that lies outside the archives: patched executables and libraries, and external files.
class BinaryWorker {
public:
    /// Throws for a target that is not allowed, before anything is changed.
    explicit BinaryWorker(PackRun& run);

    /// Works out what to write. It changes nothing yet, and expects the previous install's files to be undone.
    void Plan();

    void PackBinaries();

private:
    /// All that happens to one executable or library, which is then written once.
    struct Patch {
        std::filesystem::path File;
        std::string Name;  ///< as the first package that patches it writes it
        /// The package files that change it, each once.
        std::vector<std::string> Packages;
        std::vector<const BinaryReplace*> ByteReplaces;
        std::vector<std::pair<const Package*, const RsrcReplace*>> ResourceReplaces;
    };

    /// Visits each file that a selected package patches, with its package, its patch and its name.
    template <class Replace, class Visit>
    void ForEachPatched(std::vector<Replace> Package::*replaces, Visit visit) const;
    template <class Replace, class Add>
    void PlanPatches(std::vector<Replace> Package::*replaces, Add add);
    Patch& PatchOf(const std::filesystem::path& file, const std::string& name, const std::string& package);

    void Apply(const Patch& patch);
    Bytes ReadResource(const Package& package, const RsrcReplace& replace);
    void CopyExternalFiles();

    PackRun& m_run;
    GameFolderWriter m_writer;
    std::vector<Patch> m_patches;
    std::map<const PackageFile*, std::filesystem::path> m_destinations;
};

}  // namespace KelvaneDataCore
