#pragma once
#include <string>
#include <string_view>

#include "mechanics/match3/M3_NodeTypeEnum.h"

namespace Match3 {

class M3_TilesManager;

// Maps tile types to their names, classes and templates.
class M3_TilesFactory {
public:
    // The type a sheet or grid names; an unknown name is reported and gives Empty.
    static M3_NodeTypeEnum GetObjectTypeEnum(std::string_view name);
    // The tile class of a type: the base tile for None and Empty, empty for any other value.
    static std::string_view ClassNameOf(M3_NodeTypeEnum type);
    // The template of the type's class from the tiles manager; empty after a report when there is none.
    static std::string GetNodePieceByType(const M3_TilesManager* tiles, M3_NodeTypeEnum type);
    static std::string GetNodePieceByType(const M3_TilesManager* tiles, std::string_view typeName);
};

}  // namespace Match3
