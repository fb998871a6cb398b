#pragma once

#include "KelvaneDataCore/Foundation/Bytes.h"

namespace KelvaneDataCore::Brainfuck {

/// The program is a stranger's, so it may only run so long and write so much.
struct Limits {
    std::uint64_t Steps = 200'000'000;
    std::size_t Output = 16 << 20;
};

/// Runs the program on a tape of 30,000 bytes and returns what it writes; it reads only zeros.
/// Throws FormatError for unmatched brackets, for leaving the tape and for passing a limit.
Bytes DecodeBinary(ByteView program, const Limits& limits = {});

}  // namespace KelvaneDataCore::Brainfuck
