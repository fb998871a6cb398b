#pragma once

#include <stdexcept>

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

}  // namespace KelvaneDataCore
