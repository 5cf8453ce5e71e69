#pragma once
#include <string_view>

namespace Merge {

// Compile-time constants of the merge mechanic.
class MRG_CONSTANTS {
public:
    // Separator of a whole-number range "A-B" in sheet cells.
    static constexpr char RANDOMIZED_DATA_CHAR = '-';

    // An amount text to a number: "N" gives N; "A-B" a value from A to B, both included, drawn
    // afresh at every call. Only the first and last parts between separators count, and a
    // part that is no integer counts as 0.
    static int RandomizeRange(std::string_view amount);
};

}  // namespace Merge
