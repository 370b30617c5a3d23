// One fuzzer for each target, built with clang and libFuzzer when LASTROOST_FUZZ is on:
//     cmake --preset fuzz && cmake --build build-fuzz && build-fuzz/fuzz-save-record -max_total_time=600
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::Target* target = Fuzz::FindTarget(FUZZ_TARGET);
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
