#pragma once

#include <stdexcept>
#include <string>

namespace KelvaneDataCore {

/// Bytes or text that are not what their format demands.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A path from outside that would lead out of the folder it is meant for.
class UnsafePathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `read`, which knows only bytes, and puts the name of their file before any FormatError it throws.
template <class Read>
auto NamingFile(const std::string& file, Read read) {
    try {
        return read();
    } catch (const FormatError& error) {
        throw FormatError(file + ": " + error.what());
    }
}

}  // namespace KelvaneDataCore
