#pragma once

#include <cstdint>

namespace KelvaneDataCore {

/// The memory that unpacking package files may take, shared by every thread of the process. A header from a stranger
/// can name a dictionary of gigabytes, and the install's workers unpack side by side.
class DecodingMemory {
public:
    /// The most that one file is ever given: the largest dictionary, window or model it is unpacked with. 7-Zip's
    /// largest LZMA preset asks for no more.
    static constexpr std::uint64_t MaxWindow = 64 << 20;
    /// What one file may take besides its window, for the tables of its decoder.
    static constexpr std::uint64_t MaxOverhead = 8 << 20;
    /// All files together: one of the largest at a time, or several smaller ones side by side.
    static constexpr std::uint64_t Total = MaxWindow + MaxOverhead;

    /// Held for as long as a decoder lives, and given back on the thread that took it. It waits until that much is
    /// free, except on a thread that already holds some, which could otherwise wait for itself.
    class Reservation {
    public:
        /// At most MaxWindow + MaxOverhead.
        explicit Reservation(std::uint64_t bytes);
        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;
        ~Reservation();

    private:
        std::uint64_t m_bytes;
    };

    /// What is reserved now.
    static std::uint64_t InUse();
};

}  // namespace KelvaneDataCore
