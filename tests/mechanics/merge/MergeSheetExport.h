#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ROOT_DebugManager.h"

namespace MergeTest {

// Whether a warning prompt since the last clear of the prompts holds the text: warnings reach
// the console only in debug mode, the prompt list always.
inline bool Warned(const std::string& text) {
    for (const std::string& w : Root::ROOT_DebugManager::warningLog())
        if (w.find(text) != std::string::npos) return true;
    return false;
}

// A sheet export of the given rows (row 0 the column names), as the game reads it.
inline std::string Export(const std::vector<std::vector<std::string>>& rows) {
    return nlohmann::json{{"values", rows}}.dump();
}

}  // namespace MergeTest
