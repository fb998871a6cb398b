#include "KelvaneDataCore/Formats/PeImage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore {
namespace {

constexpr std::size_t SignaturePointer = 0x3C;
constexpr std::uint16_t DosMagic = 0x5A4D;
constexpr std::uint32_t Signature = 0x4550;
constexpr std::uint16_t Pe32Magic = 0x10B;
constexpr std::uint16_t Pe32PlusMagic = 0x20B;
constexpr std::uint32_t MaxAlignment = 1 << 21;
constexpr std::uint32_t ReadableData = 0x40000040;

namespace FileHeader {
constexpr std::size_t SectionCount = 2, SymbolTable = 8, OptionalHeaderSize = 16, Size = 20;
}

namespace OptionalHeader {
constexpr std::size_t EntryPoint = 16, SectionAlignment = 32, FileAlignment = 36, ImageSize = 56, HeadersSize = 60,
                      Checksum = 64, Directories32 = 96, Directories64 = 112;
}

namespace Directory {
constexpr std::size_t Resources = 2, Certificates = 4, Debug = 6, BoundImports = 11, MaxCount = 16, EntrySize = 8;
}

namespace DebugEntry {
constexpr std::size_t DataOffset = 24, Size = 28;
}

void Require(bool condition, const char* otherwise) {
    if (!condition)
        throw FormatError(otherwise);
}

std::uint32_t Narrow(std::uint64_t value) {
    Require(std::in_range<std::uint32_t>(value), "the image would be too large");
    return static_cast<std::uint32_t>(value);
}

/// The sum of all 16-bit words with its carries folded back in, plus the length.
std::uint32_t Checksum(ByteView file) {
    std::uint64_t sum = file.size() % 2 ? file.back() : 0;
    for (std::size_t i = 0; i + 1 < file.size(); i += 2)
        sum += file[i] | file[i + 1] << 8;
    while (sum > 0xFFFF)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint32_t>(sum + file.size());
}

}  // namespace

std::uint64_t PeImage::Section::End() const {
    return std::uint64_t{Address} + (VirtualSize ? VirtualSize : StoredSize);
}

template <class T>
T PeImage::Get(std::uint64_t offset) const {
    Require(offset + sizeof(T) <= m_bytes.size(), "the image's headers are cut short");
    T value;
    std::memcpy(&value, &m_bytes[offset], sizeof value);
    return value;
}

template <class T>
void PeImage::Put(std::uint64_t offset, const T& value) {
    Require(offset + sizeof(T) <= m_bytes.size(), "the image's headers are cut short");
    std::memcpy(&m_bytes[offset], &value, sizeof value);
}

PeImage::PeImage(Bytes bytes) : m_bytes(std::move(bytes)) {
    static_assert(sizeof(Section) == 40, "A Section is copied to and from the section table as it is.");

    Require(Get<std::uint16_t>(0) == DosMagic && Get(Get(SignaturePointer)) == Signature, "it is no PE image");
    m_fileHeader = Get(SignaturePointer) + sizeof Signature;
    m_optionalHeader = m_fileHeader + FileHeader::Size;
    m_sectionTable = m_optionalHeader + Get<std::uint16_t>(m_fileHeader + FileHeader::OptionalHeaderSize);

    const auto magic = Get<std::uint16_t>(m_optionalHeader);
    Require(magic == Pe32Magic || magic == Pe32PlusMagic, "the image is neither PE32 nor PE32+");
    m_directories =
        m_optionalHeader + (magic == Pe32Magic ? OptionalHeader::Directories32 : OptionalHeader::Directories64);
    m_directoryCount = std::min<std::size_t>(Get(m_directories - 4), Directory::MaxCount);
    Require(DirectoryEntry(m_directoryCount) <= m_sectionTable, "the image's headers overlap");

    m_sectionAlignment = Get(m_optionalHeader + OptionalHeader::SectionAlignment);
    m_fileAlignment = Get(m_optionalHeader + OptionalHeader::FileAlignment);
    Require(std::has_single_bit(m_sectionAlignment) && std::has_single_bit(m_fileAlignment) &&
                m_fileAlignment <= m_sectionAlignment && m_sectionAlignment <= MaxAlignment,
            "the image's alignment is invalid");

    const std::size_t count = Get<std::uint16_t>(m_fileHeader + FileHeader::SectionCount);
    const std::size_t headersSize = Get(m_optionalHeader + OptionalHeader::HeadersSize);
    Require(count > 0 && SectionEntry(count) <= headersSize && headersSize <= Size(), "the section table is damaged");
    for (std::size_t i = 0; i < count; ++i) {
        const auto section = Get<Section>(SectionEntry(i));
        Require(section.Address >= (i ? m_sections.back().End() : headersSize), "the image's sections overlap");
        Require(section.StoredSize == 0 ||
                    (section.Offset >= headersSize && std::uint64_t{section.Offset} + section.StoredSize <= Size()),
                "a section lies outside the image");
        m_sections.push_back(section);
    }
}

ByteView PeImage::From(std::uint32_t address) const {
    const auto next = std::ranges::upper_bound(m_sections, address, {}, &Section::Address);
    Require(next != m_sections.begin(), "an address lies outside the image's sections");
    const Section& section = *std::prev(next);
    Require(address - section.Address < section.StoredSize, "an address lies outside the image's sections");
    return ByteView(m_bytes).subspan(section.Offset, section.StoredSize).subspan(address - section.Address);
}

std::uint32_t PeImage::ResourceAddress() const {
    return DirectoryAddress(Directory::Resources);
}

std::uint32_t PeImage::NextResourceAddress() const {
    const Section& last = m_sections.back();
    return LastSectionIsOnlyResources() ? last.Address : Narrow(Align(last.End(), m_sectionAlignment));
}

void PeImage::SetResources(ByteView directory) {
    Require(m_directoryCount > Directory::Resources, "the image has no place for resources");
    if (!LastSectionIsOnlyResources())
        AddSection();

    Section& section = m_sections.back();
    const std::uint32_t storedSize = Narrow(Align(directory.size(), m_fileAlignment));
    ResizeRange(section.Offset, std::exchange(section.StoredSize, 0), storedSize);
    std::ranges::copy(directory, m_bytes.begin() + section.Offset);
    section.StoredSize = storedSize;
    section.VirtualSize = Narrow(directory.size());

    for (std::size_t i = 0; i < m_sections.size(); ++i)
        Put(SectionEntry(i), m_sections[i]);
    Put(m_fileHeader + FileHeader::SectionCount, static_cast<std::uint16_t>(m_sections.size()));
    Put(m_optionalHeader + OptionalHeader::ImageSize, Narrow(Align(section.End(), m_sectionAlignment)));
    Put(DirectoryEntry(Directory::Resources), std::array{section.Address, section.VirtualSize});
}

Bytes PeImage::Take() {
    const std::size_t field = m_optionalHeader + OptionalHeader::Checksum;
    if (Get(field) != 0) {
        Put(field, std::uint32_t{0});
        Put(field, Checksum(m_bytes));
    }
    return std::move(m_bytes);
}

std::size_t PeImage::DirectoryEntry(std::size_t index) const {
    return m_directories + index * Directory::EntrySize;
}

std::size_t PeImage::SectionEntry(std::size_t index) const {
    return m_sectionTable + index * sizeof(Section);
}

std::uint32_t PeImage::DirectoryAddress(std::size_t index) const {
    return index < m_directoryCount ? Get(DirectoryEntry(index)) : 0;
}

std::size_t PeImage::OffsetOf(ByteView part) const {
    return part.data() - m_bytes.data();
}

// Packed executables keep code and imports behind their resources, so the name of a section proves nothing.
bool PeImage::LastSectionIsOnlyResources() const {
    const Section& last = m_sections.back();
    for (std::size_t i = 0; i < m_directoryCount; ++i) {
        if (i != Directory::Resources && i != Directory::Certificates && last.Holds(DirectoryAddress(i)))
            return false;
    }
    const bool lastInFile = std::all_of(m_sections.begin(), m_sections.end() - 1, [&](const Section& other) {
        return other.StoredSize == 0 || other.Offset + other.StoredSize <= last.Offset;
    });
    return lastInFile && last.StoredSize > 0 && last.Address == ResourceAddress() &&
           !last.Holds(Get(m_optionalHeader + OptionalHeader::EntryPoint));
}

void PeImage::AddSection() {
    Require(m_sections.size() < UINT16_MAX, "the image has no room for another section");
    MakeRoomForSectionEntry();

    std::size_t end = Get(m_optionalHeader + OptionalHeader::HeadersSize);
    for (const Section& section : m_sections)
        end = std::max<std::size_t>(end, section.StoredSize ? section.Offset + section.StoredSize : 0);
    const std::uint32_t offset = Narrow(Align(end, m_fileAlignment));
    ResizeRange(end, 0, offset - end);
    m_sections.push_back(
        {.Name = {".rsrc"}, .Address = NextResourceAddress(), .Offset = offset, .Flags = ReadableData});
}

void PeImage::MakeRoomForSectionEntry() {
    // Bound imports follow the section table. They are a mere cache, which the loader does without.
    if (DirectoryAddress(Directory::BoundImports) != 0)
        Put(DirectoryEntry(Directory::BoundImports), std::uint64_t{0});

    const std::size_t size = Get(m_optionalHeader + OptionalHeader::HeadersSize);
    const std::size_t needed = SectionEntry(m_sections.size() + 1);
    if (needed <= size)
        return;
    const std::size_t growth = Align(needed - size, m_fileAlignment);
    Require(size + growth <= m_sections.front().Address, "the image has no room for another section");
    ResizeRange(size, 0, growth);
    Put(m_optionalHeader + OptionalHeader::HeadersSize, Narrow(size + growth));
}

/// Puts `newSize` zeros in the place of a range of the file, and mends every file offset that points behind it.
void PeImage::ResizeRange(std::size_t offset, std::size_t oldSize, std::size_t newSize) {
    const auto moved = [&](std::uint32_t pointer) {
        return pointer >= offset + oldSize ? Narrow(pointer - oldSize + newSize) : pointer;
    };
    const auto mend = [&](std::size_t field) { Put(field, moved(Get(field))); };

    mend(m_fileHeader + FileHeader::SymbolTable);
    if (DirectoryAddress(Directory::Certificates) != 0)
        mend(DirectoryEntry(Directory::Certificates));
    if (DirectoryAddress(Directory::Debug) != 0) {
        const ByteView entries = From(DirectoryAddress(Directory::Debug));
        const std::size_t size = std::min<std::size_t>(entries.size(), Get(DirectoryEntry(Directory::Debug) + 4));
        for (std::size_t i = 0; i < size / DebugEntry::Size; ++i)
            mend(OffsetOf(entries) + i * DebugEntry::Size + DebugEntry::DataOffset);
    }
    for (Section& section : m_sections) {
        if (section.StoredSize > 0)
            section.Offset = moved(section.Offset);
    }

    const auto start = m_bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    m_bytes.insert(m_bytes.erase(start, start + static_cast<std::ptrdiff_t>(oldSize)), newSize, 0);
}

}  // namespace KelvaneDataCore
