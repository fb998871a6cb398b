#pragma once

#include <memory>
#include <optional>
#include <string>

#include "KelvaneDataCore/Foundation/DurableFile.h"
#include "KelvaneDataCore/Foundation/PackageFileStream.h"

struct zip;

namespace KelvaneDataCore {

/// One libzip archive, good for one thread at a time, that reads and writes through our own file layer.
class ZipHandle {
public:
    /// Starts from `input`, or empty without one. Close writes to `output`; without one the archive is read-only.
    ZipHandle(std::optional<PackageFileStream> input, FileReplacement* output, std::string name);
    ZipHandle(const ZipHandle&) = delete;
    ZipHandle& operator=(const ZipHandle&) = delete;
    ~ZipHandle();

    zip* Get() const { return m_archive; }

    /// Writes the whole archive with its changes to the output.
    void Close();

    /// Throws `reason`, or else libzip's last error, with the archive's name.
    [[noreturn]] void Fail(const char* reason = nullptr) const;

private:
    class Source;

    std::unique_ptr<Source> m_source;
    std::string m_name;
    zip* m_archive = nullptr;
};

}  // namespace KelvaneDataCore
