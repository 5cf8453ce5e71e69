#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/match3/M3_NodeTypeEnum.h"
#include "mechanics/match3/M3_Point.h"
#include "core/Reach.h"

namespace Common {
class BoardLevelDataSheet;
struct BoardLevelSheetData;
}  // namespace Common

namespace Match3 {

class M3_DestroyedPiece;
class M3_Node;
class M3_NodePiece;
class M3_TilesManager;

// The main configuration's values that the board and its tiles use; the level flow copies
// them from the scene's match-3 configuration, these are its defaults.
struct M3_BoardRules {
    int defaultTileDamage = 5;
    int defaultFireDamage = 5;
    int defaultIceDamage = 5;
    float speedOfPiecesOnBoard = 10;
    std::string destroyTileTrigger = "Destroy";
    std::string resetTileTrigger = "Reset";
};

// The duel's board: a grid [column][row] of cells filled from the level's layout and weighted
// draws, the tile objects under the board's parent, and the flights of cleared tiles.
class M3_BoardManager : public Mechanics::BoardManager {
public:
    // The nine spawn weights in the order they are read, with their level-settings keys.
    static constexpr std::pair<M3_NodeTypeEnum, std::string_view> SpawnKeys[] = {
        {M3_NodeTypeEnum::ChaosMana, "chaosMana"}, {M3_NodeTypeEnum::MoonMana, "moonMana"},
        {M3_NodeTypeEnum::SunMana, "sunMana"},     {M3_NodeTypeEnum::StarMana, "starMana"},
        {M3_NodeTypeEnum::Skull, "skull"},         {M3_NodeTypeEnum::Fire, "fire"},
        {M3_NodeTypeEnum::Ice, "ice"},             {M3_NodeTypeEnum::Coin, "coin"},
        {M3_NodeTypeEnum::Diamond, "diamond"}};

    // --- Scene fields ---
    std::string destroyedPiecePrefab = "M3_DestroyedTile";
    engine::Weak<M3_TilesManager> tilesManager;

    std::map<M3_NodeTypeEnum, int> ProbabiltyOfSpawningEachPiece;
    M3_BoardRules rules;
    // The types the configuration's Tiles sheet lists, in its row order; the sheets' loader sets
    // them. Empty ones are skipped when drawing.
    std::vector<M3_NodeTypeEnum> listedTileTypes;

    // Its rules, or the defaults without a board.
    static const M3_BoardRules& CurrentRules();

    void Start() override;

    // Takes the level manager's layout sheet.
    void Init();
    void SetLayout(const Common::BoardLevelDataSheet* sheet) { _m3LevelDataSheet = sheet; }
    void UpdatePiecesSpawnProbability(const Root::InsertionOrderedMap<std::string_view, std::string_view>& levelSettings);
    int GetPieceSpawnProbabilityByType(M3_NodeTypeEnum type) const;
    int RetriveIntValueFromProbabilityKeyString(std::string_view text) const;
    void FillValueRandomList();
    M3_NodeTypeEnum FillRandomPiece() const;
    // A weighted draw of none of the given types; with every weighted type given, a kind with a
    // template drawn evenly; None when every such kind is given too.
    M3_NodeTypeEnum FillRandomPieceExcept(const std::vector<M3_NodeTypeEnum>& excluded) const;
    const std::vector<M3_NodeTypeEnum>& ValueRandomList() const { return _valueRandomList; }

    void InitBoard() override;
    void InstantiateBoard() override;
    void UpdateBoardSize(const Common::BoardLevelSheetData& levelData);

    M3_Node* GetMatch3NodeAtPoint(M3_Point point) const;
    M3_Node* GetNodeAt(int x, int y) const;
    M3_NodeTypeEnum GetValueAtPoint(M3_Point point) const;
    void SetValueAtPoint(M3_Point point, M3_NodeTypeEnum type);
    void SwapNodesValues(M3_Point point1, M3_Point point2);
    M3_NodePiece* SpawnNewPiece(M3_NodeTypeEnum type, M3_Point spawnIndex);
    void ForceChangeValueAtPoint(M3_Point point, M3_NodeTypeEnum type);
    M3_DestroyedPiece* DestroyPieceAnimate(M3_Point point, engine::GameObject* targetToFly);
    engine::Routine EmptyBoard(bool forceDestroy);
    void ClearBoard();

    float PieceSize() const;
    float PieceBorder() const;
    const std::vector<engine::Weak<M3_DestroyedPiece>>& DestroyedPieces() const { return _destroyedPieces; }

protected:
    std::unique_ptr<Mechanics::NodeData> MakeNode() const override;

private:
    // A tile object of the type under the board's parent, index and target set, scaled to the
    // piece size; null after a report when the type has no template.
    M3_NodePiece* MakePiece(M3_NodeTypeEnum type, M3_Point index);

    std::vector<engine::Weak<M3_DestroyedPiece>> _destroyedPieces;
    std::vector<M3_NodeTypeEnum> _valueRandomList;
    int _defaultPieceSpawnProbability = 1;
    const Common::BoardLevelDataSheet* _m3LevelDataSheet = nullptr;
};

}  // namespace Match3

namespace Root {

// The match-3 board of this world's mechanics, or null.
template <>
struct Lookup<Match3::M3_BoardManager> {
    static Match3::M3_BoardManager* Find();
};

}  // namespace Root
