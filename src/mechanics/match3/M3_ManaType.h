#pragma once
#include <cstdint>

namespace Match3 {

// The four mana pools; spell costs and mana tiles name them.
enum class M3_ManaType : int32_t { manaChaos = 0, manaSun = 1, manaMoon = 2, manaStar = 3 };

}  // namespace Match3
