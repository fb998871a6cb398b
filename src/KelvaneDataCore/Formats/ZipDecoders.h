#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "KelvaneDataCore/Foundation/PackageFileStream.h"

namespace KelvaneDataCore {

struct ZipEntry;

// Each unpacks the content of an entry from `data`, its compressed bytes, within what DecodingMemory allows: a
// header that asks for more than one file is given is a TooLargeToUnpackError, other damage a FormatError. They read
// nothing before the first Read, and test neither the size nor the checksum.
std::unique_ptr<InputStream> OpenLzma(PackageFileStream data, const ZipEntry& entry);
std::unique_ptr<InputStream> OpenXz(PackageFileStream data, const ZipEntry& entry);
std::unique_ptr<InputStream> OpenZstd(PackageFileStream data, const ZipEntry& entry);
std::unique_ptr<InputStream> OpenBzip2(PackageFileStream data, const ZipEntry& entry);
std::unique_ptr<InputStream> OpenPpmd(PackageFileStream data, const ZipEntry& entry);

/// A raw LZMA stream of `size` bytes with its five bytes of properties, as 7z archives hold their headers, unpacked
/// as an LZMA zip entry is.
std::unique_ptr<InputStream> OpenRawLzma(PackageFileStream data, ByteView properties, std::uint64_t size);

/// A raw LZMA2 stream of `size` bytes with its byte of properties, as 7z archives may hold their headers.
std::unique_ptr<InputStream> OpenRawLzma2(PackageFileStream data, std::uint8_t properties, std::uint64_t size);

/// The dictionary that LZMA2's byte of properties names; a FormatError past the largest there is.
std::uint64_t Lzma2Dictionary(std::uint8_t properties);

// Each weighs what unpacking an entry's compressed bytes will ask for, from their headers alone, before anything is
// unpacked: a header that asks for more than one file is given is a TooLargeToUnpackError, damage met on the way a
// FormatError. A Zstandard or XZ stream may hold many frames or blocks, each with a header of its own: they are found
// by the sizes that the headers and an XZ stream's index give, so that the data between them is not read.
void WeighXz(const PackageFileStream& data);
void WeighZstd(const PackageFileStream& data);
/// The PPMd model that the entry's header asks for.
std::uint64_t WeighPpmd(const PackageFileStream& data);

/// Refuses a dictionary, window or model of more than one file is given, with the one text of that refusal; `kind`
/// names it ("dictionary").
void RequireModestWindow(std::string_view kind, std::uint64_t bytes);

/// Small pieces of bytes at any place, read a little block at a time: headers that lie close together are read in one.
class HeaderReader {
public:
    static constexpr std::size_t BlockSize = 4 << 10;

    explicit HeaderReader(PackageFileStream data) : m_data(std::move(data)) {}

    std::uint64_t Length() const { return m_data.Length(); }
    /// The `count` bytes at `position`, at most BlockSize of them, valid until the next call; a FormatError for what
    /// runs past the end. Reading backwards, each block is read so that it ends with what is asked for.
    ByteView At(std::uint64_t position, std::size_t count, bool backwards = false);

private:
    PackageFileStream m_data;
    Bytes m_block = Bytes(BlockSize);
    std::uint64_t m_start = 0;
    std::size_t m_filled = 0;
};

/// The compressed bytes of an entry, as the decoders take them: a block at a time.
class CompressedInput {
public:
    explicit CompressedInput(PackageFileStream data) : m_data(std::move(data)) {}

    /// What is left of the block, with the next one read when it is used up; empty at the end of the data.
    ByteView Available();
    /// The decoder took that many bytes of what was available.
    void Consume(std::size_t count) { m_start += count; }
    /// Fills `header` with what comes next, or throws when the data ends first.
    void Take(ByteSpan header);
    /// Whether anything follows what was taken, such as another stream.
    bool AtEnd() { return Available().empty(); }

private:
    PackageFileStream m_data;
    Bytes m_block = Bytes(64 << 10);
    std::size_t m_start = 0;
    std::size_t m_end = 0;
};

/// "1.5 GiB", "64 MiB": the sizes of dictionaries as their programs give them.
std::string MemoryText(std::uint64_t bytes);

}  // namespace KelvaneDataCore
