#pragma once

namespace UILibrary {

/// Makes the embedded faces available under the family names that the themes use ("VT Text", "VTZ", ...).
/// Call it once, after the application object has been made. The table is in cmake/Fonts.cmake.
void RegisterFonts();

}  // namespace UILibrary
