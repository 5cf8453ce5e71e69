#pragma once
#include <cstdint>
#include <string>

#include "publishing/qmsdk/Types.h"

namespace qmsdk {

class Level {
public:
    Level() = default;
    Level(uint32_t chapter, uint32_t number, LevelType type) : chapter(chapter), number(number), type(type) {}

    // "{chapter}_{number}_{type}", e.g. 2_7_story; a type outside the enumeration reads "unknown".
    std::string ToString() const;

    uint32_t chapter = 0;
    uint32_t number = 0;
    LevelType type = LevelType::Unknown;
};

}  // namespace qmsdk
