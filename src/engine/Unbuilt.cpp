/*
 * Logs a calling place, keyed by its file and line, the first time it gets here and skips it
 * afterwards.
 */
#include "engine/Unbuilt.h"

#include <set>
#include <string>
#include <utility>

#include "engine/Log.h"

void Unbuilt(std::source_location where) {
    static std::set<std::pair<std::string, uint_least32_t>> reported;
    if (!reported.emplace(where.file_name(), where.line()).second) return;
    Log("not built yet: {} ({}:{})", where.function_name(), where.file_name(), where.line());
}
