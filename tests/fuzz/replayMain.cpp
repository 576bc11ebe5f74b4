// Runs a fuzz target on every committed input of it (its seed corpus and
// every input that ever broke it) as one ordinary test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzzSupport.h"

// Defined by the fuzz target linked into this program. The C linkage must match the target's, or
// the link fails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// Gathers the files of both folders and sorts them, since directory order is unspecified and runs
// should compare.
std::vector<fs::path> committedInputs() {
    std::vector<fs::path> inputs;
    for (const char* folder : {LEXICON_FUZZ_CORPUS, LEXICON_FUZZ_CRASHES}) {
        // With an error code, a folder that can't be opened yields no entries instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file() && entry.path().filename() != ".gitkeep")
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

TEST(FuzzReplay, EveryCommittedInputHolds) {
    std::vector<fs::path> inputs = committedInputs();
    // Without this an empty list would pass having tested nothing.
    ASSERT_FALSE(inputs.empty()) << "no seed inputs in " << LEXICON_FUZZ_CORPUS;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        // The failure is recorded without stopping, so the remaining checks and inputs still run.
        fuzz::setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        std::ifstream in(input, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

}  // namespace
