/*
 * Gathers missing files under one lock; backslashes become slashes beforehand, so a\b and a/b from
 * the same package end up as one entry in the set.
 */
#include "KelvaneDataCore/Install/PackRun.h"

#include "KelvaneDataCore/Foundation/Text.h"

namespace KelvaneDataCore {

void MissingFiles::Add(const PackageFile& file) {
    MissingFile missing{file.Internal_ParentPackage->LoadData.FileName, ReplaceAll(file.SpelledSource, "\\", "/")};
    const std::scoped_lock lock(m_lock);
    m_files.insert(std::move(missing));
}

std::vector<MissingFile> MissingFiles::List() const {
    const std::scoped_lock lock(m_lock);
    return {m_files.begin(), m_files.end()};
}

}  // namespace KelvaneDataCore
