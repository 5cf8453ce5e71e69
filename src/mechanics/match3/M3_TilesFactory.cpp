#include "mechanics/match3/M3_TilesFactory.h"

#include <string>

#include "core/ROOT_DebugManager.h"

namespace Match3 {

M3_NodeTypeEnum M3_TilesFactory::GetObjectTypeEnum(std::string_view name) {
    if (std::optional<M3_NodeTypeEnum> parsed = ParseNodeType(name)) return *parsed;
    Root::ROOT_DebugManager::LogError("Error occured during parsing node type object: Unknown node type - " + std::string(name) +
                                      "\nno tile type is named \"" + std::string(name) + "\"");
    return M3_NodeTypeEnum::Empty;
}

}  // namespace Match3
