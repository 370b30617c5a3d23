/*
 * Writes log lines to standard error and remembers each distinct report of missing content in one
 * list, which lasts until it is cleared.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

std::vector<std::string>& Missing() {
    static std::vector<std::string> missing;
    return missing;
}

}  // namespace

void LogLine(std::string_view line) {
    // The precision bounds the read, since a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
}

void Fatal(std::string_view what) {
    Log("fatal: {}", what);
    std::abort();
}

void ReportMissing(std::string_view kind, std::string_view name) {
    std::string entry = fmt::format("{} \"{}\"", kind, name);
    std::vector<std::string>& missing = Missing();
    if (std::find(missing.begin(), missing.end(), entry) != missing.end()) return;
    Log("missing {}", entry);
    missing.push_back(std::move(entry));
}

const std::vector<std::string>& MissingContent() { return Missing(); }

void ForgetMissingContent() { Missing().clear(); }
