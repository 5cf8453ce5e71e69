#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Match3 {

// One entry of a spell's cost as its sheet writes it: the pool's name and the amount.
struct M3_ManaCostData {
    std::string manaName;
    int32_t manaCost = 0;

    M3_ManaCostData(std::string name, int32_t cost) : manaName(std::move(name)), manaCost(cost) {}
};

}  // namespace Match3
