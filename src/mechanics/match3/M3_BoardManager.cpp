/*
 * Fills a match-3 grid with tile objects and answers for what its cells hold. The level's settings
 * become spawn weights, and the weights become a list in which a type occurs in proportion to its
 * weight. Cells that the layout sheet names get the named type, the others a draw from that list,
 * so the list has to be filled before the board is instantiated. The tiles manager and the listed
 * types shape the list and must be set earlier still. A cell's value and its tile object are
 * stored separately, and some methods change only one of them.
 */
#include "mechanics/match3/M3_BoardManager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/gameplay/BoardLevelDataSheet.h"
#include "mechanics/match3/M3_DestroyedTile.h"
#include "mechanics/match3/M3_Node.h"
#include "mechanics/match3/M3_NodeTile.h"
#include "mechanics/match3/M3_TilesFactory.h"
#include "mechanics/match3/M3_TilesManager.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace Match3 {

// The result refers either to the live board's own rules or to a static default, so a caller
// should read from it at once rather than keep it beyond the board's life.
const M3_BoardRules& M3_BoardManager::CurrentRules() {
    static const M3_BoardRules defaults;
    const M3_BoardManager* board = Root::Reach<M3_BoardManager>();
    return board ? board->rules : defaults;
}

void M3_BoardManager::Start() { Mechanics::BoardManager::Start(); }

std::unique_ptr<Mechanics::NodeData> M3_BoardManager::MakeNode() const { return std::make_unique<M3_Node>(); }

// Without a borders controller the size is 0, and MakePiece would then scale its tiles to nothing.
float M3_BoardManager::PieceSize() const {
    const Root::BoardBordersController* borders = Borders();
    return borders ? borders->SizeOfPiece : 0;
}

float M3_BoardManager::PieceBorder() const {
    const Root::BoardBordersController* borders = Borders();
    return borders ? borders->DistanceBetweenPieces : 0;
}

// With no model or level manager the sheet becomes null, which InstantiateBoard takes as a board
// without a layout. A sheet given earlier through SetLayout is replaced here.
void M3_BoardManager::Init() {
    Mechanics::MechanicsModel* model = Model();
    Mechanics::ILevelManager* levels = model ? model->LevelManager.Get() : nullptr;
    _m3LevelDataSheet = levels ? levels->BoardLevelDataSheet() : nullptr;
}

// Replaces all weights and then rebuilds the draw list, which would otherwise still follow the
// previous level. A key absent from the settings is parsed as empty text, so it is reported and
// gets the default weight 1; only an explicit "0" keeps a listed type out of the draw.
void M3_BoardManager::UpdatePiecesSpawnProbability(
    const Root::InsertionOrderedMap<std::string_view, std::string_view>& levelSettings) {
    ProbabiltyOfSpawningEachPiece.clear();
    for (const auto& [type, key] : SpawnKeys) {
        auto found = levelSettings.find(key);
        ProbabiltyOfSpawningEachPiece[type] =
            RetriveIntValueFromProbabilityKeyString(found != levelSettings.end() ? found->second : std::string_view());
    }
    FillValueRandomList();
}

// The whole text has to be one decimal number. "12" gives 12 and "-3" gives -3, while "", " 5" and
// "12a" are reported and give the default, because from_chars neither skips blanks nor accepts a
// rest after the digits.
int M3_BoardManager::RetriveIntValueFromProbabilityKeyString(std::string_view text) const {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) {
        Root::ROOT_DebugManager::LogError("Couln't parse int value from probability Key - " + std::string(text) +
                                          ". Returning default value - " + std::to_string(_defaultPieceSpawnProbability));
        return _defaultPieceSpawnProbability;
    }
    return value;
}

// Uses find rather than the index operator, which would insert a weight of 0 for an unknown type
// and does not work on a const map.
int M3_BoardManager::GetPieceSpawnProbabilityByType(M3_NodeTypeEnum type) const {
    auto found = ProbabiltyOfSpawningEachPiece.find(type);
    if (found != ProbabiltyOfSpawningEachPiece.end()) return found->second;
    Root::ROOT_DebugManager::LogError("ERROR // Couln't Retrieve node type from ProbabiltyOfSpawningEachPiece. Node type - " +
                                      std::string(NameOf(type)) + ". Returning default value - " +
                                      std::to_string(_defaultPieceSpawnProbability));
    Root::ROOT_DebugManager::LogError("the level's settings give " + std::string(NameOf(type)) + " no spawn weight");
    return _defaultPieceSpawnProbability;
}

// Builds the list that FillRandomPiece indexes evenly, so repeated entries act as weights. With 9
// templates and weights 2 and 1, the types get 18 and 9 entries and are drawn 2 to 1; the template
// count scales both alike. A negative weight counts by its magnitude.
void M3_BoardManager::FillValueRandomList() {
    _valueRandomList.clear();
    const M3_TilesManager* tiles = tilesManager.Get();
    const long templates = tiles ? tiles->GetPieceListLength() : 0;
    std::vector<M3_NodeTypeEnum> listed;
    for (M3_NodeTypeEnum type : listedTileTypes)
        if (type != M3_NodeTypeEnum::Empty) listed.push_back(type);
    // With no tiles manager the template count is 0, so nothing is added here whatever the weights
    // are, and the equal weights below take over.
    for (M3_NodeTypeEnum type : listed)
        _valueRandomList.insert(_valueRandomList.end(),
                                static_cast<size_t>(std::labs(templates * GetPieceSpawnProbabilityByType(type))), type);
    if (!_valueRandomList.empty()) return;
    // A board needs something to draw: every listed type gets weight 1, and with none listed
    // the nine kinds do.
    Root::ROOT_DebugManager::LogError("No tile type can be drawn: every listed type has the spawn weight 0. Each gets weight 1");
    if (listed.empty())
        for (int value = static_cast<int>(M3_NodeTypeEnum::Skull); value <= static_cast<int>(M3_NodeTypeEnum::StarMana); ++value)
            listed.push_back(static_cast<M3_NodeTypeEnum>(value));
    // At least one entry per type, so the list is filled even when the template count is 0.
    for (M3_NodeTypeEnum type : listed) _valueRandomList.insert(_valueRandomList.end(), static_cast<size_t>(std::max(templates, 1L)), type);
}

M3_NodeTypeEnum M3_BoardManager::FillRandomPiece() const {
    // None has no entry to stand on here: it tells the caller that the list was never filled, and
    // InstantiateBoard leaves such a cell without a tile.
    if (_valueRandomList.empty()) return M3_NodeTypeEnum::None;
    return _valueRandomList[static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(_valueRandomList.size())))];
}

// Filtering the weighted list keeps the remaining types in their proportions: from 18, 9 and 9
// entries with the first type excluded, the other two are drawn 1 to 1.
M3_NodeTypeEnum M3_BoardManager::FillRandomPieceExcept(const std::vector<M3_NodeTypeEnum>& excluded) const {
    auto allowed = [&](M3_NodeTypeEnum type) { return std::find(excluded.begin(), excluded.end(), type) == excluded.end(); };
    std::vector<M3_NodeTypeEnum> candidates;
    std::copy_if(_valueRandomList.begin(), _valueRandomList.end(), std::back_inserter(candidates), allowed);
    if (candidates.empty()) {
        const M3_TilesManager* tiles = tilesManager.Get();
        // Kinds are tried by enum value from Skull upwards, so the template count caps the range
        // and StarMana is the highest value considered, even with more templates.
        const int kinds = std::min(tiles ? tiles->GetPieceListLength() : 0, static_cast<int>(M3_NodeTypeEnum::StarMana));
        for (int value = static_cast<int>(M3_NodeTypeEnum::Skull); value <= kinds; ++value)
            if (allowed(static_cast<M3_NodeTypeEnum>(value))) candidates.push_back(static_cast<M3_NodeTypeEnum>(value));
    }
    if (candidates.empty()) return M3_NodeTypeEnum::None;
    return candidates[static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, static_cast<int>(candidates.size())))];
}

void M3_BoardManager::InitBoard() { Mechanics::BoardManager::InitBoard(); }

void M3_BoardManager::UpdateBoardSize(const Common::BoardLevelSheetData& levelData) {
    SetBoardSize(levelData.width, levelData.height);
}

// Only creates and places the object. Linking it to a cell and setting the cell's value are left
// to the caller, and every caller has to handle null.
M3_NodePiece* M3_BoardManager::MakePiece(M3_NodeTypeEnum type, M3_Point index) {
    const std::string templateName = M3_TilesFactory::GetNodePieceByType(tilesManager.Get(), type);
    if (templateName.empty()) return nullptr;
    engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(GetWorld(), templateName, boardParent.Get());
    if (!object) return nullptr;
    auto* piece = object->GetComponent<M3_NodePiece>();
    if (!piece) {
        Root::ROOT_DebugManager::LogError("Template " + templateName + " has no M3_NodePiece");
        // The object already hangs under the board's parent, so it is removed here; otherwise it
        // would stay there with no cell referring to it.
        GetWorld().Destroy(object);
        return nullptr;
    }
    const float s = PieceSize();
    object->GetTransform().SetLocalScale({s, s, 1});
    piece->Init(index.x, index.y, GetPositionFromPoint(index.x, index.y));
    return piece;
}

// Goes through the grid row by row and gives a cell its tile from the layout or from a draw. The
// layout is indexed column first and may be smaller than the board: cells beyond its edge, like
// those with an empty name, are drawn at random.
void M3_BoardManager::InstantiateBoard() {
    const Common::BoardLevelSheetData* layout = _m3LevelDataSheet ? &_m3LevelDataSheet->BoardLevelData : nullptr;
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            M3_Node* node = GetNodeAt(x, y);
            if (!node) continue;
            std::string_view name;
            if (layout && x < static_cast<int>(layout->elements.size()) &&
                y < static_cast<int>(layout->elements[static_cast<size_t>(x)].size()))
                name = layout->elements[static_cast<size_t>(x)][static_cast<size_t>(y)].name;
            const M3_NodeTypeEnum type = name.empty() ? FillRandomPiece() : M3_TilesFactory::GetObjectTypeEnum(name);
            // Reset before the tile is made, so a cell that is skipped below does not keep a value
            // for which it has no tile.
            node->value = M3_NodeTypeEnum::None;
            if (static_cast<int>(type) <= 0) continue;
            M3_NodePiece* piece = MakePiece(type, {x, y});
            if (!piece) {
                Root::ROOT_DebugManager::LogWarning("Could'nt retrieve node prefab from node type - " + std::string(NameOf(type)) +
                                                    ". Skipping!");
                continue;
            }
            piece->SetAnchoredPosition(node->AnchoredPosition());
            node->value = type;
            node->SetPiece(piece, true);
        }
    }
    // Sizing and centring come after the loop, when the tiles are in place.
    SetBoardSize();
    SetBoardOnCenter();
}

M3_Node* M3_BoardManager::GetNodeAt(int x, int y) const {
    // Every cell of this board is made by MakeNode.
    return static_cast<M3_Node*>(GetNodeAtPoint(x, y));
}

M3_Node* M3_BoardManager::GetMatch3NodeAtPoint(M3_Point point) const { return GetNodeAt(point.x, point.y); }

// A point without a cell reads as Empty, whereas a cell left without a tile by InstantiateBoard
// reads as None, so callers can tell the two apart.
M3_NodeTypeEnum M3_BoardManager::GetValueAtPoint(M3_Point point) const {
    const M3_Node* node = GetNodeAt(point.x, point.y);
    return node ? node->value : M3_NodeTypeEnum::Empty;
}

void M3_BoardManager::SetValueAtPoint(M3_Point point, M3_NodeTypeEnum type) {
    if (M3_Node* node = GetNodeAt(point.x, point.y)) node->value = type;
}

// Exchanges only the values; the tile objects stay linked to their cells. If either point has no
// cell, neither value changes.
void M3_BoardManager::SwapNodesValues(M3_Point point1, M3_Point point2) {
    M3_Node* a = GetNodeAt(point1.x, point1.y);
    M3_Node* b = GetNodeAt(point2.x, point2.y);
    if (a && b) std::swap(a->value, b->value);
}

// The cell at the index is not touched: the caller has to link the returned tile to a cell.
M3_NodePiece* M3_BoardManager::SpawnNewPiece(M3_NodeTypeEnum type, M3_Point spawnIndex) {
    M3_NodePiece* piece = MakePiece(type, spawnIndex);
    if (piece) piece->SetAnchoredPosition(GetPositionFromPoint(spawnIndex.x, spawnIndex.y));
    return piece;
}

// Puts a new tile where the old one was seen, which may be between cells if it was still moving.
// When no tile of the type can be made, the old one is already gone and the cell stays without a
// replacement.
void M3_BoardManager::ForceChangeValueAtPoint(M3_Point point, M3_NodeTypeEnum type) {
    M3_Node* node = GetNodeAt(point.x, point.y);
    if (!node) return;
    const M3_NodePiece* old = node->Piece();
    // Read before RemovePiece, since the old tile may not be usable afterwards.
    const engine::Vec2 at = old ? old->AnchoredPosition() : node->AnchoredPosition();
    node->RemovePiece();
    M3_NodePiece* piece = MakePiece(type, point);
    if (!piece) return;
    piece->SetAnchoredPosition(at);
    node->SetPiece(piece, true);
}

// Picks a destroyed-piece object that is not falling, or creates and remembers one, and starts the
// cleared tile's flight on the canvas. The cell must still hold its tile at the call, as the
// sprite and the start position come from it. The flight needs a canvas, a tile and a target;
// without them the object is still returned, and it is null if none could be created.
M3_DestroyedPiece* M3_BoardManager::DestroyPieceAnimate(M3_Point point, engine::GameObject* targetToFly) {
    M3_DestroyedPiece* pooled = nullptr;
    for (const auto& entry : _destroyedPieces)
        if (M3_DestroyedPiece* candidate = entry.Get(); candidate && !candidate->CurrentlyFalling) {
            pooled = candidate;
            break;
        }
    if (!pooled) {
        if (engine::GameObject* object =
                engine::SceneLoader::InstantiateTemplate(GetWorld(), destroyedPiecePrefab, flyingObjectsParent.Get())) {
            pooled = object->GetComponent<M3_DestroyedPiece>();
            if (pooled) _destroyedPieces.emplace_back(pooled);
        }
    }
    const M3_Node* node = GetNodeAt(point.x, point.y);
    M3_NodePiece* tile = node ? node->Piece() : nullptr;
    engine::SpriteRenderer* face = tile ? tile->TileSprite() : nullptr;
    // A missing sprite is only reported. A tile that exists still flies, with a
    // default-constructed picture argument.
    if (!face) {
        Root::ROOT_DebugManager::LogError(std::string("Error on retrieving tile sprite returning null! \n") +
                                          (tile ? "the tile has no sprite renderer" : "no tile at " + point.ToString()));
    }
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    Root::ROOT_FlyingCanvas* canvas = ui ? ui->flyingCanvas.Get() : nullptr;
    if (canvas && tile && targetToFly) {
        const float s = PieceSize();
        Root::ROOT_FlyingCanvas::FlyArg shown;
        if (face) shown = face->sprite;
        canvas->FlyItem(canvas->_template.Get(), Root::FlyingObjectType::Item, tile->GetTransform().Position(),
                        targetToFly->GetTransform().Position(), shown, {}, Root::ROOT_FlyingObject::FadeType::None, false,
                        false, true, engine::Vec2{s * 100, s * 100});
    }
    return pooled;
}

// Detaches every tile from its cell at once. With forceDestroy the tiles are hidden and the
// routine ends without waiting; otherwise it sends them below the board and finishes after the
// last has arrived.
engine::Routine M3_BoardManager::EmptyBoard(bool forceDestroy) {
    std::vector<engine::Weak<M3_NodePiece>> falling;
    const int width = boardSizeHorizontally, height = boardSizeVertically;
    for (int x = 0; x < width; ++x) {
        for (int y = height - 1; y >= 0; --y) {
            M3_Node* node = GetNodeAt(x, y);
            if (!node) continue;
            if (M3_NodePiece* piece = node->Piece()) {
                if (forceDestroy) {
                    piece->GetGameObject().SetActive(false);
                } else {
                    // Its target three rows below the bottom edge.
                    piece->SetIndex(x, height + 3);
                    falling.emplace_back(piece);
                }
            }
            node->SetPiece(nullptr, false);
        }
    }
    if (forceDestroy) co_return;
    // Every tile counts once, when it arrives; a tile gone meanwhile counts too, so the wait ends.
    std::vector<bool> counted(falling.size(), false);
    // With no tiles to wait for, the loop is skipped and the routine ends without waiting a frame.
    size_t arrived = 0;
    while (arrived < falling.size()) {
        for (size_t i = 0; i < falling.size(); ++i) {
            if (counted[i]) continue;
            // Looked up again in every pass, because a tile can be destroyed while the routine is
            // suspended.
            M3_NodePiece* piece = falling[i].Get();
            // UpdateStateOfPiece returning true means the tile is still on its way, so it is asked
            // again in the next frame.
            if (piece && piece->GetGameObject().ActiveSelf() && piece->UpdateStateOfPiece()) continue;
            if (piece) piece->GetGameObject().SetActive(false);
            counted[i] = true;
            ++arrived;
        }
        co_await engine::EndOfFrame{};
    }
}

void M3_BoardManager::ClearBoard() {
    engine::GameObject* parent = boardParent.Get();
    if (!parent) return;
    for (const auto& child : parent->Children()) GetWorld().Destroy(child.get());
}

}  // namespace Match3

namespace Root {

// The cast gives null when the model's board manager is of another kind, so callers have one null
// check for both a missing model and a foreign board.
Match3::M3_BoardManager* Lookup<Match3::M3_BoardManager>::Find() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3);
    return model ? dynamic_cast<Match3::M3_BoardManager*>(model->BoardManager.Get()) : nullptr;
}

}  // namespace Root
