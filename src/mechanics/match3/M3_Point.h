#pragma once
#include <cstdint>
#include <string>

namespace Match3 {

// A cell of the duel's board: x the column from the left, y the row from the top; y < 0 lies
// above the board.
struct M3_Point {
    int32_t x = 0;
    int32_t y = 0;
    M3_Point operator+(M3_Point o) const { return {x + o.x, y + o.y}; }
    bool operator==(const M3_Point&) const = default;
    auto operator<=>(const M3_Point&) const = default;
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

}  // namespace Match3
