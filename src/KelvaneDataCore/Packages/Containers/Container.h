#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace KelvaneDataCore {

/// What PackageArchive needs of one kind of package file.
class Container {
public:
    struct Item {
        std::string FullName;
        std::uint64_t Size = 0;
    };

    virtual ~Container() = default;

    /// The files in container order, without the folders and the links.
    const std::vector<Item>& Items() const { return m_items; }
    /// The links, which are left out: a package installs files, and what a link leads to lies outside it.
    const std::vector<std::string>& Links() const { return m_links; }

    virtual bool IsSequential() const { return false; }
    virtual std::unique_ptr<InputStream> Open(std::size_t index) = 0;
    virtual Bytes Read(std::size_t index) { return Open(index)->ReadToEnd(m_items[index].Size); }
    /// Gives up what a container that is unpacked in passes holds between reads.
    virtual void EndPass() {}
    /// Called by a container that is unpacked in passes while it passes over files that are not read; what it throws
    /// ends the pass.
    virtual void SetCheckpoint(std::function<void()>) {}

protected:
    void AddItem(std::string fullName, std::uint64_t size) { m_items.push_back({std::move(fullName), size}); }
    void AddLink(std::string fullName) { m_links.push_back(std::move(fullName)); }

private:
    std::vector<Item> m_items;
    std::vector<std::string> m_links;
};

}  // namespace KelvaneDataCore
