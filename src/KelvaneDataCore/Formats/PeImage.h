#pragma once

#include <array>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace KelvaneDataCore {

/// A Windows executable or library, PE32 or PE32+. Whatever is wrong with one is thrown as a FormatError.
class PeImage {
public:
    explicit PeImage(Bytes bytes);

    std::size_t Size() const { return m_bytes.size(); }

    /// The stored bytes from a virtual address to the end of its section.
    ByteView From(std::uint32_t address) const;

    /// The virtual address of the resource directory; 0 for an image without one.
    std::uint32_t ResourceAddress() const;
    /// The virtual address that SetResources will give to its section.
    std::uint32_t NextResourceAddress() const;
    /// Stores a resource directory as the last section. Every other section keeps its address, and whatever
    /// follows the sections in the file still follows them.
    void SetResources(ByteView directory);

    /// The file, with its checksum brought up to date if it has one.
    Bytes Take();

private:
    struct Section {
        std::array<char, 8> Name;
        std::uint32_t VirtualSize, Address, StoredSize, Offset;
        std::array<std::uint32_t, 3> Unused;
        std::uint32_t Flags;

        std::uint64_t End() const;
        bool Holds(std::uint32_t address) const { return address >= Address && address < End(); }
    };

    template <class T = std::uint32_t>
    T Get(std::uint64_t offset) const;
    template <class T>
    void Put(std::uint64_t offset, const T& value);

    std::size_t DirectoryEntry(std::size_t index) const;
    std::size_t SectionEntry(std::size_t index) const;
    std::uint32_t DirectoryAddress(std::size_t index) const;
    std::size_t OffsetOf(ByteView part) const;

    bool LastSectionIsOnlyResources() const;
    void AddSection();
    void MakeRoomForSectionEntry();
    void ResizeRange(std::size_t offset, std::size_t oldSize, std::size_t newSize);

    Bytes m_bytes;
    std::size_t m_fileHeader = 0;
    std::size_t m_optionalHeader = 0;
    std::size_t m_directories = 0;
    std::size_t m_directoryCount = 0;
    std::size_t m_sectionTable = 0;
    std::uint32_t m_sectionAlignment = 0;
    std::uint32_t m_fileAlignment = 0;
    std::vector<Section> m_sections;  ///< by ascending address
};

}  // namespace KelvaneDataCore
