#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// Writes one line to standard error.
void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

/// For a fault in the program itself.
[[noreturn]] void Fatal(std::string_view what);

/// Logs, once, a style or clip that the game named and the content lacks. Tests fail on any.
void ReportMissing(std::string_view kind, std::string_view name);
/// Each as `kind "name"`, in the order first reported.
const std::vector<std::string>& MissingContent();
/// For a test that provokes a report on purpose.
void ForgetMissingContent();
