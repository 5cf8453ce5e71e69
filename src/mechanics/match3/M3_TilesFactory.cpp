/*
 * Resolves a tile type, given as a name or an enum value, to the template that builds it. A name
 * is parsed to the enum, the enum is mapped to a class name, and the tiles manager searches its
 * templates for that class. Failures are logged and come back as Empty or an empty string, so
 * callers must check the result.
 */
#include "mechanics/match3/M3_TilesFactory.h"

#include <string>

#include "core/ROOT_DebugManager.h"
#include "mechanics/match3/M3_TilesManager.h"

namespace Match3 {

M3_NodeTypeEnum M3_TilesFactory::GetObjectTypeEnum(std::string_view name) {
    if (std::optional<M3_NodeTypeEnum> parsed = ParseNodeType(name)) return *parsed;
    Root::ROOT_DebugManager::LogError("Error occured during parsing node type object: Unknown node type - " + std::string(name) +
                                      "\nno tile type is named \"" + std::string(name) + "\"");
    return M3_NodeTypeEnum::Empty;
}

// The strings must match the component type written in the templates exactly, since the tiles
// manager compares them as text.
std::string_view M3_TilesFactory::ClassNameOf(M3_NodeTypeEnum type) {
    switch (type) {
        case M3_NodeTypeEnum::None:
        case M3_NodeTypeEnum::Empty: return "M3_NodePiece";
        case M3_NodeTypeEnum::Skull: return "M3_SkullNode";
        case M3_NodeTypeEnum::Fire: return "M3_FireNode";
        case M3_NodeTypeEnum::Ice: return "M3_IceNode";
        case M3_NodeTypeEnum::Coin: return "M3_CoinNode";
        case M3_NodeTypeEnum::Diamond: return "M3_DiamondNode";
        case M3_NodeTypeEnum::ChaosMana: return "M3_ChaosManaNodePiece";
        case M3_NodeTypeEnum::SunMana: return "M3_SunManaNodePiece";
        case M3_NodeTypeEnum::MoonMana: return "M3_MoonManaNode";
        case M3_NodeTypeEnum::StarMana: return "M3_StarManaNodePiece";
    }
    // Reached by a value outside the listed types, such as a bad cast from an integer;
    // GetNodePieceByType reports it.
    return {};
}

std::string M3_TilesFactory::GetNodePieceByType(const M3_TilesManager* tiles, M3_NodeTypeEnum type) {
    const std::string_view className = ClassNameOf(type);
    if (className.empty()) {
        Root::ROOT_DebugManager::LogError("Couldn't retrieve node class by type - " +
                                          std::to_string(static_cast<int>(type)));
        return {};
    }
    if (!tiles) {
        Root::ROOT_DebugManager::LogError("Couldn't retrieve piece prefab by class type - " + std::string(className));
        return {};
    }
    return tiles->GetTilePrefabByType(className);
}

// An unknown name is not a dead end: it is logged, becomes Empty, and so asks for the M3_NodePiece
// template.
std::string M3_TilesFactory::GetNodePieceByType(const M3_TilesManager* tiles, std::string_view typeName) {
    return GetNodePieceByType(tiles, GetObjectTypeEnum(typeName));
}

}  // namespace Match3
