#include "KelvaneDataCore/Formats/Brainfuck.h"

#include <string>

#include "KelvaneDataCore/Foundation/Errors.h"

namespace KelvaneDataCore::Brainfuck {
namespace {

constexpr std::size_t TapeLength = 30'000;

[[noreturn]] void Fail(const std::string& what) {
    throw FormatError("The descriptor's program " + what + ".");
}

/// For the position of each bracket, that of its partner.
std::vector<std::uint32_t> MatchBrackets(ByteView program) {
    std::vector<std::uint32_t> partner(program.size());
    std::vector<std::uint32_t> open;
    for (std::uint32_t at = 0; at < program.size(); ++at) {
        if (program[at] == '[') {
            open.push_back(at);
        } else if (program[at] == ']') {
            if (open.empty())
                Fail("closes a loop that it never opened");
            partner[at] = open.back();
            partner[open.back()] = at;
            open.pop_back();
        }
    }
    if (!open.empty())
        Fail("leaves a loop open");
    return partner;
}

}  // namespace

Bytes DecodeBinary(ByteView program, const Limits& limits) {
    if (program.size() > UINT32_MAX)
        Fail("is too long");
    const std::vector<std::uint32_t> partner = MatchBrackets(program);
    Bytes tape(TapeLength);
    Bytes output;
    std::size_t cell = 0;
    for (std::uint64_t at = 0, steps = 0; at < program.size(); ++at) {
        switch (program[at]) {
            case '>': ++cell; break;
            case '<': --cell; break;
            case '+': ++tape[cell]; break;
            case '-': --tape[cell]; break;
            case ',': tape[cell] = 0; break;
            case '.': output.push_back(tape[cell]); break;
            case '[': at = tape[cell] == 0 ? partner[at] : at; break;
            case ']': at = tape[cell] != 0 ? partner[at] : at; break;
            default: break;
        }
        if (cell >= TapeLength)
            Fail("leaves its tape");
        if (output.size() > limits.Output)
            Fail("writes too much");
        if (++steps > limits.Steps)
            Fail("runs too long");
    }
    return output;
}

}  // namespace KelvaneDataCore::Brainfuck
