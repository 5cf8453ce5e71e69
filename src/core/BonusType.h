#pragma once

// The time-management bonuses; in core because the hub's BonusEarned and the achievements
// that count bonuses name them too.

namespace TimeManagement {

enum class BonusType { Critter = 0, AllClean = 1, FullOrder = 2, Combo = 3, QuickService = 4, InARow = 5, MultiOrder = 6, TipForOrder = 7 };

inline const char* BonusTypeName(BonusType b) {
    static const char* const names[] = {"Critter", "AllClean", "FullOrder", "Combo", "QuickService", "InARow", "MultiOrder", "TipForOrder"};
    const int i = static_cast<int>(b);
    return i >= 0 && i < 8 ? names[i] : "";
}

}  // namespace TimeManagement
