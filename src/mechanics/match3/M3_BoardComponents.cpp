/*
 * Registers the match-3 board's component types under string names in the global registry,
 * together with base types and the member fields exposed by name. The board manager, tile manager,
 * cascade and destroyed piece come first, then the common node piece and the kinds that build on
 * it.
 */
#include "mechanics/match3/M3_BoardComponents.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/gameplay/ClickableNode.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_ChaosManaNode.h"
#include "mechanics/match3/M3_CoinNode.h"
#include "mechanics/match3/M3_DestroyedTile.h"
#include "mechanics/match3/M3_DiamondNode.h"
#include "mechanics/match3/M3_FireNode.h"
#include "mechanics/match3/M3_IceNode.h"
#include "mechanics/match3/M3_MatchCascade.h"
#include "mechanics/match3/M3_MoonManaNode.h"
#include "mechanics/match3/M3_NodeTile.h"
#include "mechanics/match3/M3_SkullNode.h"
#include "mechanics/match3/M3_StarManaNode.h"
#include "mechanics/match3/M3_SunManaNode.h"
#include "mechanics/match3/M3_TilesManager.h"

namespace Match3 {

void RegisterBoardComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for the whole set: once the board manager is known, a repeated call returns
    // without registering anything twice. New types belong below this check.
    if (r.Find("M3_BoardManager")) return;
    r.Register<M3_BoardManager>("M3_BoardManager")
        .Base<Mechanics::BoardManager>()
        .Field("destroyedPiecePrefab", &M3_BoardManager::destroyedPiecePrefab)
        .Field("tilesManager", &M3_BoardManager::tilesManager);
    // Field names are lookup keys paired with member pointers, so renaming a member leaves the
    // string to be kept as the data spells it.
    r.Register<M3_TilesManager>("M3_TilesManager").Field("nodePiecesPrefabs", &M3_TilesManager::nodePiecesPrefabs);
    r.Register<M3_DestroyedPiece>("M3_DestroyedPiece")
        .Field("rect", &M3_DestroyedPiece::rect)
        .Field("image", &M3_DestroyedPiece::image);
    r.Register<M3_MatchCascade>("M3_MatchCascade").Field("PointNumberForPiece", &M3_MatchCascade::PointNumberForPiece);
    // The kinds below name this type as their base and add no fields of their own.
    r.Register<M3_NodePiece>("M3_NodePiece").Base<Mechanics::ClickableNode>();
    r.Register<M3_SkullNode>("M3_SkullNode").Base<M3_NodePiece>();
    r.Register<M3_FireNode>("M3_FireNode").Base<M3_NodePiece>();
    r.Register<M3_IceNode>("M3_IceNode").Base<M3_NodePiece>();
    r.Register<M3_CoinNode>("M3_CoinNode").Base<M3_NodePiece>();
    r.Register<M3_DiamondNode>("M3_DiamondNode").Base<M3_NodePiece>();
    r.Register<M3_ChaosManaNodePiece>("M3_ChaosManaNodePiece").Base<M3_NodePiece>();
    r.Register<M3_SunManaNodePiece>("M3_SunManaNodePiece").Base<M3_NodePiece>();
    // Registered without the "Piece" ending that the other three mana kinds carry; the string
    // follows the class name.
    r.Register<M3_MoonManaNode>("M3_MoonManaNode").Base<M3_NodePiece>();
    r.Register<M3_StarManaNodePiece>("M3_StarManaNodePiece").Base<M3_NodePiece>();
}

}  // namespace Match3
