#pragma once
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// Nesting far past any parser's limit: a reader that recursed per level would overflow the stack.
constexpr size_t kHostileDepth = 100000;

inline std::string NestedArrays(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// tests/fixtures/broken_json/<reader>/<name>.json, with "@DEEP@" standing for a value nested
// kHostileDepth arrays deep.
inline std::string BrokenJson(const std::string& reader, const std::string& name) {
    std::ifstream in(std::string(GAME_TEST_FIXTURES_DIR) + "/broken_json/" + reader + "/" + name + ".json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    if (auto at = s.find("@DEEP@"); at != std::string::npos) s.replace(at, 6, NestedArrays(kHostileDepth));
    return s;
}

}  // namespace testsupport
