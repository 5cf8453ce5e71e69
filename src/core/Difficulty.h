#pragma once

namespace Root {

// A slot's chosen difficulty; a star's entry in a level record holds one of these values.
enum class Difficulty : int { Easy = 0, Medium = 1, Hard = 2 };

}  // namespace Root
