#pragma once

#include "Driver/RunningProgram.h"

namespace Screenshots {

/// Keeps pictures of one window as `<prefix>-<name>.png`.
class Album {
public:
    Album(std::filesystem::path folder, std::string prefix)
        : m_folder(std::move(folder)), m_prefix(std::move(prefix)) {}

    /// Waits for the element and for the fades to end. Throws when the program has printed a warning.
    void Take(Driver::RunningProgram& app, const std::string& name, const QString& element) const;

private:
    std::filesystem::path m_folder;
    std::string m_prefix;
};

}  // namespace Screenshots
