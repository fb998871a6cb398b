#pragma once

#include <span>
#include <string>

#include "KelvaneData/Workflow/Tasks.h"

namespace KelvaneDataCore {
class CoreClass;
class Package;
}  // namespace KelvaneDataCore

namespace KelvaneData {

class Activity;
class Dialogs;

/// A descriptor that is no longer tied to a mod pack: without its ParentDir element and the suffix of its root's name.
/// The rest stays as it was written, with a byte-order mark and "\n" at the end of each line.
std::string StripParentDir(std::string_view descriptor, std::span<const std::string> rootNameSuffixes);

/// Writes a package out of its mod pack, as a file of its own in the packages folder.
class PackageUnpacker {
public:
    PackageUnpacker(const KelvaneDataCore::CoreClass& core, Dialogs& dialogs, Activity& activity)
        : m_core(core), m_dialogs(dialogs), m_activity(activity) {}

    QCoro::Task<> UnpackPkgFromBin(const KelvaneDataCore::Package& package);

private:
    QCoro::Task<> WriteOut(const KelvaneDataCore::Package& package);
    QCoro::Task<bool> Ask(const std::string& question);
    QCoro::Task<bool> Tell(const std::string& message);

    const KelvaneDataCore::CoreClass& m_core;
    Dialogs& m_dialogs;
    Activity& m_activity;
};

}  // namespace KelvaneData
