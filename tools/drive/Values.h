// The game's state as the driver's get, expect and until read it: a name for each value worth checking. Each part of
// the game adds its own to the table in Values.cpp.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace DriveValues {

/// A number, or a text.
using Value = std::variant<double, std::string>;
using Reader = std::function<Value()>;

/// Null for a name that is not in the table.
const Reader* Find(std::string_view name);
/// Every name, in order.
std::vector<std::string> Names();

std::string ToText(const Value& value);

}  // namespace DriveValues
