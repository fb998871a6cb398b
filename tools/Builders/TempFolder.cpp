/*
 * Creates a randomly named folder below the user's home and deletes it with all its contents on
 * destruction.
 */
#include "Builders/TempFolder.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include "KelvaneDataCore/Foundation/Helpers.h"

namespace fs = std::filesystem;

namespace Builders {
namespace {

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : ::getpwuid(::getuid())->pw_dir;
}

}  // namespace

TempFolder::TempFolder()
    : m_path(HomeFolder() / ".cache/kelvane-scratch" / KelvaneDataCore::Helpers::RandomString().substr(0, 12)) {
    fs::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace Builders
