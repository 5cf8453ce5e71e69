#pragma once
#include <string_view>

#include "mechanics/match3/M3_NodeTypeEnum.h"

namespace Match3 {

// Maps tile types to their names and templates.
class M3_TilesFactory {
public:
    // The type a sheet or grid names; an unknown name is reported and gives Empty.
    static M3_NodeTypeEnum GetObjectTypeEnum(std::string_view name);
};

}  // namespace Match3
