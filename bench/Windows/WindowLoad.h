#pragma once

#include <functional>
#include <string>

#include "Driver/Desktop.h"
#include "Driver/RunningProgram.h"

/// What an edition window takes of the processor, and the states of the window in which it is measured.
namespace WindowLoad {

/// Prints and returns the share of one processor core that the window's threads take until `ended` holds, in per cent,
/// beside `limit`, and prints the frames that it draws meanwhile. The controller's worker threads do not count.
double MeasureWindow(Driver::RunningProgram& program, const std::string& what, const std::function<bool()>& ended,
                     double limit);

/// The same for 15 s once the window has come to rest with the pointer resting on `pointerOn`, an element as
/// RunningProgram names it, or off the window when there is none: under falling snow, once it keeps its still parts in
/// pictures. A window that does not come to rest within a few seconds is measured as it is, and says so.
double MeasureAtRest(Driver::RunningProgram& program, const Driver::Desktop& desktop, const std::string& what,
                     double limit, const QString& pointerOn = {});

/// Finds the package by its name in the search box and selects it.
void Select(Driver::RunningProgram& program, const QString& name);

/// Installs a sample package, so that there is something to restore, and opens the restore question.
void AskToRestore(Driver::RunningProgram& program);

}  // namespace WindowLoad
