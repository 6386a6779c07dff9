// Starting the desktop's own programs (a browser opener, a notifier) with an
// argument list and no shell, so that nothing in an argument is ever run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

/// The full path of an executable found on `PATH` (or `name` itself when it
/// holds a '/' and is executable); nullopt when there is none.
std::optional<std::string> FindProgram(std::string_view name);

/// Starts `argv[0]` with its arguments, its standard streams on /dev/null.
/// Returns its process id.
Result<int> StartProgram(const std::vector<std::string>& argv);

/// Waits for a started program; its exit status, or -1.
int WaitProgram(int pid);

/// Leaves a started program to finish on its own; it is reaped when it does.
void LetProgramRun(int pid);

}  // namespace platform
