#pragma once

#include "KelvaneDataCore/Formats/ZipReader.h"
#include "KelvaneDataCore/Packages/Containers/Container.h"

namespace KelvaneDataCore {

/// A zip package. One whose file is encrypted, compressed by a method that Kelvane does not read, or would take more
/// memory to unpack than one file is given is refused when it is opened, since its directory and the headers of its
/// files say so: an install must not find out when the game has begun to change.
class ZipContainer : public Container {
public:
    ZipContainer(const PackageFileStream& content, std::string name) : m_reader(content, std::move(name)) {
        for (const ZipEntry& entry : m_reader.Entries()) {
            if (entry.FullName.ends_with('/') || entry.FullName.ends_with('\\'))
                continue;
            if (entry.IsLink) {
                AddLink(entry.FullName);
                continue;
            }
            m_reader.RequireReadable(entry);
            m_reader.RequireModestMemory(entry);
            AddItem(entry.FullName, entry.Size);
            m_files.push_back(&entry);
        }
    }

    std::unique_ptr<InputStream> Open(std::size_t index) override { return m_reader.Open(*m_files[index]); }
    Bytes Read(std::size_t index) override { return m_reader.Read(*m_files[index], m_files[index]->Size); }

private:
    ZipReader m_reader;
    std::vector<const ZipEntry*> m_files;
};

}  // namespace KelvaneDataCore
