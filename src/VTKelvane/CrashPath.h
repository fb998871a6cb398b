#pragma once

#include "KelvaneDataCore/Foundation/Arguments.h"

namespace VTKelvane {

/// From now on an error that nothing handles, on any thread, is logged and ends the program, which starts itself again
/// to offer the crash report. The crash report's own process is not started again.
void InstallCrashPath(const KelvaneDataCore::Arguments& arguments);

}  // namespace VTKelvane
