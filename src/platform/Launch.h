// Starting other programs: the browser, the desktop's notifications. Never through a shell, so that nothing in an
// argument can become a command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Starts the program argv[0], found on the PATH, with the rest as its arguments, and leaves it running on its own.
/// It inherits none of our files but the standard three. False, with the reason logged, when it could not start.
bool Launch(const std::vector<std::string>& argv);

/// Whether a program of that name is on the PATH.
bool IsOnPath(std::string_view program);
