#pragma once

#include <functional>
#include <string>

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace KelvaneDataCore {

/// Takes bytes one portion after the other.
using ByteSink = std::function<void(ByteView)>;

/// Bytes that are read once, from the first to the last.
class InputStream {
public:
    virtual ~InputStream() = default;

    /// Reads at least one byte into `buffer` and returns how many; 0 only at the end. Damage is thrown.
    virtual std::size_t Read(ByteSpan buffer) = 0;

    /// Hands all that is left to `sink`, a megabyte at most at a time.
    void CopyTo(const ByteSink& sink);

    /// All that is left; more than `limit` bytes are a FormatError.
    Bytes ReadToEnd(std::uint64_t limit);

protected:
    /// What errors call the stream, such as "Mod.a3: a.vtb"; nothing by default.
    virtual std::string Description() const { return {}; }
};

/// A stream over bytes that it owns.
class MemoryStream : public InputStream {
public:
    explicit MemoryStream(Bytes bytes) : m_bytes(std::move(bytes)) {}

    std::size_t Read(ByteSpan buffer) override;

private:
    Bytes m_bytes;
    std::size_t m_position = 0;
};

}  // namespace KelvaneDataCore
