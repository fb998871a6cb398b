#pragma once

#include <string>

namespace VTKelvane {

/// Takes the lock of that name for the rest of the process's life; false when another of the user's processes has it.
/// The kernel lets go of it however the process ends, so a crash leaves nothing in the way of the next start.
bool TakeInstanceLock(const std::string& name);

}  // namespace VTKelvane
