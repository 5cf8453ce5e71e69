#pragma once
#include <cstdint>

namespace Match3 {

// Who plays a duellist; AI marks the computer opponent.
enum class M3_CharacterType : int32_t { None = 0, PlayerOne = 1, PlayerTwo = 2, AI = 3 };

}  // namespace Match3
