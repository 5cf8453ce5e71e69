#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// The target's entry point, as libFuzzer calls it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> CorpusFiles() {
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(GAME_FUZZ_CORPUS_DIR))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// As libFuzzer does, an empty input still points at memory (an empty vector's data may be null).
int RunInput(const std::vector<char>& bytes) {
    static const uint8_t nothing = 0;
    const uint8_t* data = bytes.empty() ? &nothing : reinterpret_cast<const uint8_t*>(bytes.data());
    return LLVMFuzzerTestOneInput(data, bytes.size());
}

}  // namespace

// Without a fuzzing engine: every committed input (and the empty one, which libFuzzer always
// tries first) goes through the target once, under the sanitizers of the build. The folder is
// read when the test runs, so an input added to it is replayed without a rebuild.
TEST(Corpus, EveryInputRunsCleanly) {
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_FALSE(files.empty()) << "no inputs in " << GAME_FUZZ_CORPUS_DIR;
    EXPECT_EQ(RunInput({}), 0) << "the empty input";
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Named first: a sanitizer stops the process without returning here.
        std::cerr << "replaying " << file.filename().string() << "\n";
        EXPECT_EQ(RunInput(bytes), 0) << file;
    }
}
