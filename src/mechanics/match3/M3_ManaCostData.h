#pragma once
#include <string>
#include <utility>

namespace Match3 {

// One entry of a spell's cost: a pool's name and the amount.
struct M3_ManaCostData {
    std::string manaName;
    int manaCost = 0;

    M3_ManaCostData(std::string name, int cost) : manaName(std::move(name)), manaCost(cost) {}
};

}  // namespace Match3
