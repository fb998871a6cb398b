#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace Corvel::IO {

static_assert(std::endian::native == std::endian::little, "Numbers are read and written as they lie in memory.");

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Reads little-endian values from bytes that outlive it. Reading past their end is a FormatError.
class ByteReader {
public:
    explicit ByteReader(KelvaneDataCore::ByteView bytes) : m_bytes(bytes) {}

    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }
    void Seek(std::uint64_t position);

    template <Number T>
    T ReadValue() {
        T value;
        std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
        return value;
    }

    /// The number of items that follow, each of at least `itemSize` bytes; a negative one counts as none.
    /// A count that the remaining bytes cannot hold is refused, so it is safe to allocate by.
    template <Number T>
    std::size_t ReadCount(std::size_t itemSize) {
        const T count = ReadValue<T>();
        Require(count > 0 ? count : 0, itemSize);
        return count > 0 ? count : 0;
    }

    bool ReadValueBoolean() { return ReadValue<std::uint8_t>() != 0; }
    std::string ReadStringZ();

    KelvaneDataCore::ByteView ReadBytes(std::uint64_t count) {
        Require(count, 1);
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    /// Reads past `expected` if that is what comes next.
    bool ReadMagic(std::string_view expected);

private:
    void Require(std::uint64_t count, std::size_t itemSize) const {
        if (count > Remaining() / itemSize)
            ThrowEndOfData();
    }
    [[noreturn]] static void ThrowEndOfData();

    KelvaneDataCore::ByteView m_bytes;
    std::size_t m_position = 0;
};

/// Collects little-endian values.
class ByteWriter {
public:
    /// The type is always spelled out, because it is part of the format: `WriteValue<std::uint32_t>(count)`.
    template <Number T>
    void WriteValue(std::type_identity_t<T> value) {
        WriteBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    void WriteValueBoolean(bool value) { WriteValue<std::uint8_t>(value ? 1 : 0); }
    void WriteBytes(KelvaneDataCore::ByteView bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void WriteMagic(std::string_view magic) { WriteBytes(KelvaneDataCore::AsBytes(magic)); }
    void WriteStringZ(std::string_view text);

    void Reserve(std::size_t size) { m_bytes.reserve(size); }
    std::size_t Position() const { return m_bytes.size(); }
    KelvaneDataCore::ByteView View() const { return m_bytes; }
    KelvaneDataCore::Bytes Take() { return std::move(m_bytes); }

private:
    KelvaneDataCore::Bytes m_bytes;
};

}  // namespace Corvel::IO

namespace KelvaneDataCore {
using Corvel::IO::ByteReader;
using Corvel::IO::ByteWriter;
}  // namespace KelvaneDataCore
