#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "KelvaneDataCore/Foundation/Bytes.h"
#include "KelvaneDataCore/Foundation/Errors.h"
#include "KelvaneDataCore/Game/GameProfile.h"
#include "KelvaneDataCore/Packages/PackageSecrets.h"

// What the fuzz targets share. Each target is one LLVMFuzzerTestOneInput that hands its input to a reader the way the
// program does; libFuzzer calls it, or Replay.cpp with the kept cases.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzzing {

using KelvaneDataCore::ByteView;

/// A folder of this process's own, removed when it ends. The log goes nowhere.
const std::filesystem::path& Scratch();

/// Replaces the file, making the folders on its way.
void Write(const std::filesystem::path& path, ByteView content);

/// The input cut at each line "--8<--" into exactly `count` parts; those missing are empty, the last takes the rest.
/// A case of several files stays one readable file that the fuzzer can still cut elsewhere.
std::vector<ByteView> Parts(ByteView input, std::size_t count);

/// The edition that the first byte picks, and the input after it.
const KelvaneDataCore::GameProfile& Edition(ByteView& input);

/// Stand-ins, of the same form, for what the configuration gives to open protected packages.
const KelvaneDataCore::PackageSecrets& Secrets();

/// Runs a reader on a hostile file. A refusal must be a FormatError, and one that names one of `files` when they are
/// given; anything else escapes and ends the run as a fault.
template <class Read>
void Refused(Read read, std::initializer_list<std::filesystem::path> files = {}) {
    try {
        read();
    } catch (const KelvaneDataCore::FormatError& error) {
        const std::string_view what = error.what();
        const auto named = [&](const std::filesystem::path& file) {
            return what.find(file.filename().string()) != std::string_view::npos;
        };
        if (files.size() > 0 && std::ranges::none_of(files, named))
            throw std::logic_error("A refusal does not name " + std::data(files)->string() + ": " + error.what());
    }
}

template <class Read>
void Refused(Read read, const std::filesystem::path& file) {
    Refused(read, {file});
}

}  // namespace Fuzzing
