#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/Targets.h"

namespace {

// Each input that a fuzzer once found to break something is kept under fuzz-cases/<target>/, and must stay harmless.
TEST(FuzzCases, EveryKeptInputIsHarmless) {
    const std::filesystem::path cases = std::filesystem::path(__FILE__).parent_path().parent_path() / "fuzz-cases";
    int played = 0;
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        const std::filesystem::path folder = cases / target.name;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(file.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            SCOPED_TRACE(file.path().string());
            target.run(bytes.str());
            ++played;
        }
    }
    RecordProperty("played", played);
}

}  // namespace
