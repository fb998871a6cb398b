#pragma once

#include "KelvaneDataCore/Packages/Containers/Container.h"

namespace KelvaneDataCore {

/// A package file that is nothing but a descriptor, seen as a container of that one entry.
class BareContainer : public Container {
public:
    BareContainer(PackageFileStream content, std::string entryName) : m_content(std::move(content)) {
        AddItem(std::move(entryName), m_content.Length());
    }

    std::unique_ptr<InputStream> Open(std::size_t) override { return std::make_unique<PackageFileStream>(m_content); }

private:
    PackageFileStream m_content;
};

}  // namespace KelvaneDataCore
