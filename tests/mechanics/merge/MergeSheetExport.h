#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace MergeTest {

// A sheet export of the given rows (row 0 the column names), as the game reads it.
inline std::string Export(const std::vector<std::vector<std::string>>& rows) {
    return nlohmann::json{{"values", rows}}.dump();
}

}  // namespace MergeTest
