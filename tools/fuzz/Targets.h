// Everything that reaches the game or its server from outside, each behind one entry point that takes any bytes at
// all. The fuzzers call them with generated inputs; the tests call them with the inputs that once went wrong.
#pragma once

#include <span>
#include <string_view>

namespace Fuzz {

struct Target {
    std::string_view name;
    /// Must neither crash nor hang, whatever the input; a broken promise about the result aborts.
    void (*run)(std::string_view input);
};

std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

}  // namespace Fuzz
