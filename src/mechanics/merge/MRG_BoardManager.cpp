/*
 * Builds a level's board as an array of shared cell records and keeps records and scene visuals in
 * step during play. A build first makes plain records with visuals, then swaps them for typed
 * pieces from the factory, then adds backgrounds that depend on the piece types, so the order of
 * the passes matters. In play, a removed piece leaves its cell only at the end of the frame, and
 * its record is held in a pending list until then. New visuals are taken from a small stock
 * refilled by the frame update.
 */
#include "mechanics/merge/MRG_BoardManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "ui/ROOT_UIManager.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_EnergyManager.h"
#include "mechanics/merge/MRG_IOManager.h"
#include "mechanics/merge/MRG_LevelDataSheet.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "mechanics/merge/MRG_ItemsFactory.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_ItemDescription.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"
#include "mechanics/merge/MRG_UIConfig.h"
#include "mechanics/merge/MRG_UIManager.h"

namespace Merge {


// startBoardSize stays unset until the routine has measured the parent, so a build that happens
// earlier leaves the parent's size alone.
void MRG_BoardManager::Start() {
    Mechanics::BoardManager::Start();
    StartRoutine(MeasureStartBoardSize());
}

engine::Routine MRG_BoardManager::MeasureStartBoardSize() {
    // The layout sizes the parent a few frames in.
    auto width = [this] {
        // The parent is looked up again on each poll; one that is gone or has no rect reads as
        // width 0 and the wait goes on.
        engine::GameObject* parent = boardParent.Get();
        engine::RectTransform* rect = parent ? parent->GetRectTransform() : nullptr;
        return rect ? rect->SizeDelta().x : 0.0f;
    };
    co_await engine::WaitUntil([width] { return width() > 0; });
    if (engine::GameObject* parent = boardParent.Get())
        if (engine::RectTransform* rect = parent->GetRectTransform()) startBoardSize = rect->SizeDelta();
}

// Adds at most one spare visual a frame, then reports each occupied cell that has no visual. The
// error repeats every frame for as long as the cell stays that way.
void MRG_BoardManager::Update() {
    if (!_hasGrid) return;
    MakeOneSpareVisual();
    for (const auto& cell : _cells) {
        if (!cell || cell->ObjectType() == MRG_ObjectTypeEnum::EMPTY || cell->ClickableNode()) continue;
        // DestroyPiece takes the visual away at once but the record only at the end of the frame;
        // without this test each removal would be logged as a bad object.
        if (std::find(_pendingReset.begin(), _pendingReset.end(), cell.get()) != _pendingReset.end()) continue;
        const MergeLevelDataSheetObjectData* data = cell->MergeObjectData();
        Root::ROOT_DebugManager::LogError("<color=red>ZŁY OBIEKT NA BOARDZIE " + (data ? data->name : std::string()) +
                                          ", (" + std::to_string(cell->IndexX) + ", " + std::to_string(cell->IndexY) +
                                          ")</color>");
    }
}

void MRG_BoardManager::Init() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE);
    Mechanics::ILevelManager* levels = model ? model->LevelManager.Get() : nullptr;
    const auto* sheet = levels ? dynamic_cast<const MRG_LevelDataSheet*>(levels->BoardLevelDataSheet()) : nullptr;
    if (!sheet) {
        ClearBoard();
        return;
    }
    // The grid is passed by value, so the board works on its own copy and the sheet stays intact
    // for the next reset.
    Build(sheet->MergeLevelData.width, sheet->MergeLevelData.height, sheet->MergeLevelData.elements);
}

// While _building is set, TakeSpareVisual gives nothing and registers no template, so the stock is
// left for play.
void MRG_BoardManager::Build(int width, int height, Grid grid) {
    ClearBoard();
    elements = std::move(grid);
    // The pieces of the sheet come from the template; the default one is kept ready for play.
    _building = true;
    // An existing entry keeps its ready visuals; a new one starts empty and is filled by later
    // updates.
    _spareVisuals.try_emplace(pieceTemplate);
    if (engine::GameObject* parent = boardParent.Get())
        if (engine::RectTransform* rect = parent->GetRectTransform(); rect && startBoardSize.x > 0)
            rect->SetSizeDelta(startBoardSize);
    // Negative sizes become 0, which the conversions to size_t in the cell array depend on.
    Mechanics::BoardManager::Init(std::max(width, 0), std::max(height, 0));
    SetClickableNodes();
    // Comes after SetClickableNodes because the background sprite depends on whether the cell's
    // final piece is an abyss.
    InstantiateBackgroundNodes();
    SetBoardSize();
    SetBoardOnCenter();
    _building = false;
}

// Each row's own length is checked, so rows of unequal length are fine: a cell past the end of a
// short row reads as unset.
const MergeLevelDataSheetObjectData* MRG_BoardManager::SheetCell(int x, int y) const {
    if (y < 0 || static_cast<size_t>(y) >= elements.size()) return nullptr;
    const auto& row = elements[static_cast<size_t>(y)];
    if (x < 0 || static_cast<size_t>(x) >= row.size() || !row[static_cast<size_t>(x)]) return nullptr;
    return &*row[static_cast<size_t>(x)];
}

std::shared_ptr<MRG_NodeData>* MRG_BoardManager::Slot(int x, int y) {
    if (x < 0 || y < 0 || x >= boardSizeHorizontally || y >= boardSizeVertically || !_hasGrid) return nullptr;
    // Cells lie column by column: with 7 rows, (2, 3) is 2 * 7 + 3 = 17. The separate range checks
    // are needed, since (0, 7) would otherwise land on (1, 0).
    const size_t i = static_cast<size_t>(x) * static_cast<size_t>(boardSizeVertically) + static_cast<size_t>(y);
    return i < _cells.size() ? &_cells[i] : nullptr;
}

// The const_cast only lets the lookup share Slot; the slot is copied, not changed. The caller
// shares ownership, so the record outlives a reset of its cell.
std::shared_ptr<MRG_NodeData> MRG_BoardManager::GetNodeShared(int x, int y) const {
    auto* self = const_cast<MRG_BoardManager*>(this);
    std::shared_ptr<MRG_NodeData>* slot = self->Slot(x, y);
    return slot ? *slot : nullptr;
}

MRG_NodeData* MRG_BoardManager::GetNode(int x, int y) const {
    if (x < 0 || y < 0 || x >= boardSizeHorizontally || y >= boardSizeVertically || !_hasGrid) return nullptr;
    const size_t i = static_cast<size_t>(x) * static_cast<size_t>(boardSizeVertically) + static_cast<size_t>(y);
    return i < _cells.size() ? _cells[i].get() : nullptr;
}

Mechanics::NodeData* MRG_BoardManager::GetNodeAtPoint(int x, int y) const { return GetNode(x, y); }

// Only the indexes are carried over, and the position is worked out anew; the piece type and
// visual of the source cell are not copied.
std::shared_ptr<MRG_NodeData> MRG_BoardManager::CreateMRG_NodeData(const Mechanics::NodeData& cell) const {
    auto record = std::make_shared<MRG_NodeData>();
    record->Init(cell.IndexX, cell.IndexY, GetPositionFromPoint(cell.IndexX, cell.IndexY));
    return record;
}

void MRG_BoardManager::InstantiateBoardNodes() {
    const int w = boardSizeHorizontally, h = boardSizeVertically;
    _cells.assign(static_cast<size_t>(w) * static_cast<size_t>(h), nullptr);
    // Must be set before the loop: Slot returns null without it, and the result is dereferenced
    // below.
    _hasGrid = true;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const MergeLevelDataSheetObjectData* data = SheetCell(x, y);
            // The qualified call asks the base class's grid. The override would read _cells, whose
            // entries are still null here.
            Mechanics::NodeData* cell = Mechanics::BoardManager::GetNodeAtPoint(x, y);
            std::shared_ptr<MRG_NodeData> record;
            if (!data || Root::StringExtension::IsBlank(data->name)) {
                record = std::make_shared<MRG_NodeData>();
                record->Init(x, y, GetPositionFromPoint(x, y));
            } else {
                record = cell ? CreateMRG_NodeData(*cell) : std::make_shared<MRG_NodeData>();
                if (!cell) record->Init(x, y, GetPositionFromPoint(x, y));
                // This pass only gives the record a visual with the template for its id;
                // SetClickableNodes later puts the typed piece in its place.
                MakeNewClickableNode(record, data->name, MRG_ObjectLocationEnum::BOARD);
            }
            *Slot(x, y) = std::move(record);
        }
    }
}

// Second pass of a build. Cells without a visual are blank ones, or ones whose template could not
// be made, and keep their plain record.
void MRG_BoardManager::SetClickableNodes() {
    for (int x = 0; x < boardSizeHorizontally; ++x) {
        for (int y = 0; y < boardSizeVertically; ++y) {
            std::shared_ptr<MRG_NodeData>* slot = Slot(x, y);
            if (!slot || !*slot || !(*slot)->ClickableNode()) continue;
            const MergeLevelDataSheetObjectData* data = SheetCell(x, y);
            if (!data) continue;
            // The factory gets both the sheet data and the plain record that the new piece is to
            // replace, which stays in the slot for now.
            std::shared_ptr<MRG_NodeData> piece = MRG_PiecesFactory::CreatePiece(*data, slot->get());
            if (piece->ObjectType() == MRG_ObjectTypeEnum::EMPTY) {
                // An id without a piece leaves the cell empty, as a blank one does, so nothing
                // lands on a visual that stays behind.
                DropVisual(*piece);
                ResetNode({x, y});
                continue;
            }
            // During this call a lookup of the cell still finds the plain record, as the piece
            // enters the grid only afterwards.
            piece->Init();
            *slot = std::move(piece);
        }
    }
}

void MRG_BoardManager::InstantiateBackgroundNodes() {
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            MRG_NodeData* cell = GetNode(x, y);
            if (!cell) continue;
            // This record serves the background alone and is never put in _cells, so grid lookups
            // and searches don't meet it.
            std::shared_ptr<MRG_NodeData> record = CreateMRG_NodeData(*cell);
            MRG_ClickableNode* visual = MakeNewClickableNode(record, std::string(), MRG_ObjectLocationEnum::BACKGROUND);
            if (!visual) continue;
            visual->GetGameObject().SetName("Cell [" + std::to_string(x) + ", " + std::to_string(y) + "]");
            // Passes the grid's cell, not the new record, because CreateMRG_NodeData does not copy
            // the type that decides the sprite.
            SetBackgroundSprite(*visual, *cell);
            visual->isActive = false;
            visual->SetLockedLevelImage(0);
        }
    }
}

// The location picks both the parent and the sorting order. For a background the id is ignored and
// the background template is used.
MRG_ClickableNode* MRG_BoardManager::MakeNewClickableNode(const std::shared_ptr<MRG_NodeData>& record,
                                                          const std::string& id, MRG_ObjectLocationEnum location) {
    engine::GameObject* parent = nullptr;
    switch (location) {
        case MRG_ObjectLocationEnum::OUTSIDE: parent = outsideBoardParent.Get(); break;
        case MRG_ObjectLocationEnum::FLYING: parent = flyingObjectsParent.Get(); break;
        case MRG_ObjectLocationEnum::BACKGROUND: parent = backgroundParent.Get(); break;
        default: parent = boardParent.Get(); break;
    }
    MRG_ClickableNode* visual = MakeNewClickableNode(
        record, location == MRG_ObjectLocationEnum::BACKGROUND ? backgroundTemplate : PieceTemplate(id), parent);
    if (visual) SetOrderInLayer(*visual, location, true);
    return visual;
}

// Returns null when the template cannot be made or lacks the component; the record then stays
// without a visual, so callers must check.
MRG_ClickableNode* MRG_BoardManager::MakeNewClickableNode(const std::shared_ptr<MRG_NodeData>& record,
                                                          const std::string& templateName, engine::GameObject* parent) {
    engine::GameObject* object = TakeSpareVisual(templateName, parent);
    if (!object) object = engine::SceneLoader::InstantiateTemplate(GetWorld(), templateName, parent);
    if (!object) return nullptr;
    auto* visual = object->GetComponent<MRG_ClickableNode>();
    if (!visual) {
        Root::ROOT_DebugManager::LogError("Template " + templateName + " has no MRG_ClickableNode");
        GetWorld().Destroy(object);
        return nullptr;
    }
    // Record and visual are linked both ways before Init, so the visual is initialised with its
    // record in place.
    visual->SetParentNode(record);
    record->SetPiece(visual);
    visual->Init(record->IndexX, record->IndexY, record->AnchoredPosition());
    return visual;
}

engine::GameObject* MRG_BoardManager::TakeSpareVisual(const std::string& templateName, engine::GameObject* parent) {
    // Leaving here skips the map access below, so a template asked for during a build does not
    // become one to keep in stock.
    if (_building || !parent) return nullptr;
    // The subscript creates a missing entry, and that is what makes MakeOneSpareVisual start
    // stocking this template.
    std::vector<engine::Weak<engine::GameObject>>& ready = _spareVisuals[templateName];
    while (!ready.empty()) {
        engine::GameObject* object = ready.back().Get();
        ready.pop_back();
        // The stock holds weak references, so an object destroyed meanwhile is dropped and the
        // next one is tried.
        if (!object) continue;
        // Its hooks run now, as they would have on instantiation under parent.
        object->SetParent(parent, false);
        return object;
    }
    return nullptr;
}

// Templates are visited in name order and the first one below kSpareVisuals gets one visual. If
// one template holds 6 and the next 4, the second gets its fifth in this call; two empty ones take
// 12 calls.
void MRG_BoardManager::MakeOneSpareVisual() {
    for (auto& [templateName, ready] : _spareVisuals) {
        std::erase_if(ready, [](const engine::Weak<engine::GameObject>& held) { return !held.Get(); });
        if (ready.size() >= kSpareVisuals) continue;
        engine::GameObject* holder = _spareParent.Get();
        if (!holder) {
            holder = GetWorld().CreateObject("Spare piece visuals", &GetGameObject(), true);
            // The holder is switched off before anything is made under it, so the spares stay
            // inactive until they move to a real parent.
            holder->SetActive(false);
            _spareParent.Reset(holder);
        }
        engine::GameObject* made = engine::SceneLoader::InstantiateTemplate(GetWorld(), templateName, holder);
        // A template that cannot be made is tried again only once a piece asks for it.
        if (made) ready.emplace_back(made);
        else _spareVisuals.erase(templateName);
        // Leaving at once keeps it to one visual a call, and is also required after the erase,
        // which invalidates the loop's position in the map.
        return;
    }
}

// With changeDefault false only the current order changes and DefaultOrderInLayer keeps the
// earlier value.
void MRG_BoardManager::SetOrderInLayer(MRG_ClickableNode& visual, MRG_ObjectLocationEnum location, bool changeDefault) {
    const int order = MRG_CONSTANTS::SortingOrderOf(location);
    visual.SetSortingOrder(order);
    if (changeDefault) visual.DefaultOrderInLayer = order;
}

// Without a catalogue or a renderer the visual keeps the sprite it has.
void MRG_BoardManager::SetBackgroundSprite(MRG_ClickableNode& visual, const MRG_NodeData& cell) const {
    MRG_IOManager* catalogue = Root::Reach<MRG_IOManager>();
    engine::SpriteRenderer* face = visual._spriteRenderer.Get();
    if (!catalogue || !face) return;
    face->sprite = cell.ObjectType() == MRG_ObjectTypeEnum::ABYSS ? catalogue->InvisibleSprite : catalogue->BorderSprite;
}

// Empties the slots but keeps the array and _hasGrid, so until the next build a lookup inside the
// grid gives null instead of a record. The sheet grid in elements is kept too.
void MRG_BoardManager::ClearBoard() {
    if (_hasGrid) {
        for (auto& cell : _cells) cell.reset();
    }
    for (engine::GameObject* parent :
         {backgroundParent.Get(), boardParent.Get(), flyingObjectsParent.Get(), outsideBoardParent.Get()}) {
        if (!parent) continue;
        // The true argument takes in switched-off visuals, which would otherwise stay behind under
        // the new board.
        for (MRG_ClickableNode* visual : parent->GetComponentsInChildren<MRG_ClickableNode>(true))
            GetWorld().Destroy(&visual->GetGameObject());
    }
    // The bubbled pieces and the flying orbs went with their visuals.
    ItemsInBubble.clear();
    if (MRG_EnergyManager* energy = Root::Reach<MRG_EnergyManager>()) energy->EnergyOrbInAction.clear();
}

void MRG_BoardManager::ResetBoard() {
    ClearBoard();
    Init();
    ResetObjectives();
}

void MRG_BoardManager::ResetObjectives() {
    if (MRG_ObjectivesManager* objectives = Root::Reach<MRG_ObjectivesManager>()) objectives->ResetObjectives();
}

// Shared core of the searches: none is returned unchanged when no cell qualifies, so each caller
// chooses its own fallback index. From (2, 2), with (2, 1) and (1, 2) both at distance 1, the
// result is (2, 1), since row 1 is scanned first.
template <class Qualifies, class Distance>
NodeSearch MRG_BoardManager::ScanNearest(NodeSearch none, const Qualifies& qualifies, const Distance& distance) const {
    // Row by row, left to right; only a strictly smaller distance wins, so ties keep the
    // cell met first.
    NodeSearch result = none;
    float best = std::numeric_limits<float>::max();
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            const MRG_NodeData* cell = GetNode(x, y);
            if (!cell || !qualifies(*cell)) continue;
            if (const float d = distance(*cell); d < best) {
                best = d;
                result = {cell->Index(), true};
            }
        }
    }
    return result;
}

// Distance is the straight line in cell steps, so a diagonal neighbour at about 1.41 beats a cell
// two steps away. The starting cell takes part too and wins with distance 0 if it qualifies.
NodeSearch MRG_BoardManager::FindNearestNodeByPredicate(BoardIndex index,
                                                        const std::function<bool(const MRG_NodeData&)>& predicate) const {
    return ScanNearest({index, false}, predicate, [index](const MRG_NodeData& cell) {
        const float dx = static_cast<float>(index.x - cell.IndexX), dy = static_cast<float>(index.y - cell.IndexY);
        return std::sqrt(dx * dx + dy * dy);
    });
}

NodeSearch MRG_BoardManager::FindNearestEmptyNodeByIndex(BoardIndex index) const {
    return FindNearestNodeByPredicate(index,
                                      [](const MRG_NodeData& cell) { return cell.ObjectType() == MRG_ObjectTypeEnum::EMPTY; });
}

// Cells already marked IsVisitedByEnergy are passed over, so a search can move on to the next
// locked one.
NodeSearch MRG_BoardManager::FindNearestLockedNodeByIndex(BoardIndex index) const {
    return FindNearestNodeByPredicate(index,
                                      [](const MRG_NodeData& cell) { return cell.IsLocked() && !cell.IsVisitedByEnergy; });
}

// Measures in anchored positions, not cell steps. As (0, 0) is also a real cell, the found flag
// has to be checked before the index is used.
NodeSearch MRG_BoardManager::FindNearestEmptyNodeByPosition(engine::Vec2 position) const {
    return ScanNearest(
        {{0, 0}, false}, [](const MRG_NodeData& cell) { return cell.ObjectType() == MRG_ObjectTypeEnum::EMPTY; },
        [position](const MRG_NodeData& cell) {
            const engine::Vec2 p = cell.AnchoredPosition();
            const float dx = position.x - p.x, dy = position.y - p.y;
            return std::sqrt(dx * dx + dy * dy);
        });
}

int MRG_BoardManager::GetEmptyNodesAmount() const {
    int count = 0;
    // The comparison adds 1 or 0; null slots, as after ClearBoard, count as nothing rather than as
    // empty cells.
    for (const auto& cell : _cells) count += cell && cell->ObjectType() == MRG_ObjectTypeEnum::EMPTY;
    return count;
}

// Falls back to pieceTemplate only without a UI configuration. With one, an id that has no row is
// passed on as null and the configuration decides. The result is a reference, so it must not
// outlive its owner.
const std::string& MRG_BoardManager::PieceTemplate(const std::string& id) const {
    // The UI configuration may give a piece, or a kind of piece, its own template.
    const Merge::MRG_ConfigManager* config = Root::Reach<MRG_ConfigManager>();
    const MRG_UIConfig* ui = config ? config->UIConfig() : nullptr;
    if (!ui) return pieceTemplate;
    const MRG_ConfigSpreadsheet* sheets = MRG_ConfigSpreadsheet::FromModel();
    const Merge::MRG_PiecesSheet* pieces = sheets ? sheets->MRG_PiecesSheet() : nullptr;
    return ui->GetClickableNode(pieces ? pieces->GetMergePiecesSheetDataById(id) : nullptr);
}

// The visual goes at once, but the record keeps its cell until the end of the frame, so searches
// made before then still see the cell as occupied.
void MRG_BoardManager::DestroyPiece(const std::shared_ptr<MRG_NodeData>& record) {
    if (!record) return;
    // A piece that goes away is no longer described.
    if (const Merge::MRG_UIManager* ui = Root::Reach<MRG_UIManager>())
        if (const MRG_IngameMenu* menu = ui->IngameMenu())
            for (MRG_HUD* hud : {menu->MRG_HudHorizontal(), menu->MRG_HudVertical()})
                if (MRG_ItemDescription* description = hud ? hud->ItemDescription() : nullptr) description->ResetDescription(record.get());
    if (MRG_ClickableNode* visual = record->ClickableNode()) GetWorld().Destroy(&visual->GetGameObject());
    _pendingReset.push_back(record.get());
    StartRoutine(StartResetNodeRoutine(record));
}

// Empties the cell later, as DestroyPiece does, but leaves the visual to the caller.
void MRG_BoardManager::WaitAndResetNode(const std::shared_ptr<MRG_NodeData>& record) {
    if (!record) return;
    // Its visual may go before the frame ends (a collected coin): that is no bad object.
    _pendingReset.push_back(record.get());
    StartRoutine(StartResetNodeRoutine(record));
}

// The routine takes the shared pointer by value, which keeps the record alive. The raw pointer in
// _pendingReset thus stays valid, and its address cannot be reused by another record while listed.
engine::Routine MRG_BoardManager::StartResetNodeRoutine(std::shared_ptr<MRG_NodeData> record) {
    co_await engine::EndOfFrame{};
    // Removes every entry for the record. If it was queued twice, the first routine clears both
    // and resets the cell, and the second finds another record there and does nothing.
    std::erase(_pendingReset, record.get());
    // A rebuilt board, or a piece that has taken the cell since, keeps it.
    if (GetNode(record->IndexX, record->IndexY) == record.get()) ResetNode(record->Index());
}

// Acts at once and without the pending list; the record itself stays wherever it is stored.
void MRG_BoardManager::DropVisual(MRG_NodeData& record) {
    if (MRG_ClickableNode* visual = record.ClickableNode()) GetWorld().Destroy(&visual->GetGameObject());
    record.SetPiece(nullptr);
}

// Puts a fresh empty record in the slot without destroying the old one's visual, which callers
// must deal with. For an index outside the grid the record is still returned, but not stored.
std::shared_ptr<MRG_NodeData> MRG_BoardManager::ResetNode(BoardIndex index) {
    auto record = std::make_shared<MRG_NodeData>();
    record->Init(index.x, index.y, GetPositionFromPoint(index.x, index.y));
    if (std::shared_ptr<MRG_NodeData>* slot = Slot(index.x, index.y)) *slot = record;
    return record;
}

// The record's own indexes choose the slot, so they must be set beforehand. The previous record is
// replaced with its visual untouched, and a record outside the grid is ignored.
void MRG_BoardManager::SetBoardPiece(std::shared_ptr<MRG_NodeData> record) {
    if (!record) return;
    if (std::shared_ptr<MRG_NodeData>* slot = Slot(record->IndexX, record->IndexY)) *slot = std::move(record);
}

BoardIndex MRG_BoardManager::GetPointFromPosition(engine::Vec2 position) const {
    Root::BoardBordersController* borders = Borders();
    const float s = borders ? borders->SizeOfPiece : 0, d = borders ? borders->DistanceBetweenPieces : 0;
    // Written as a negation so that a NaN size is caught along with 0 and negative ones before the
    // division.
    if (!(s > 0)) return {0, 0};
    // nearbyint rounds halves to the even number in the default rounding mode.
    return {static_cast<int32_t>(std::nearbyint((position.x - d) / s)),
            static_cast<int32_t>(std::nearbyint((position.y + d) / -s))};
}

// Snaps a position to the centre grid by going to an index and back; the result may lie off the
// board, as the index is not clamped.
engine::Vec2 MRG_BoardManager::FindNearestNode(engine::Vec2 position) const {
    const BoardIndex index = GetPointFromPosition(position);
    return GetPositionFromPoint(index.x, index.y);
}

// The two coordinates are drawn independently, each between two opposite borders; without a border
// controller the default vector is returned.
engine::Vec2 MRG_BoardManager::GetRandomPositionOutsideBoard() const {
    Root::BoardBordersController* borders = Borders();
    if (!borders) return {};
    engine::Random& random = engine::Random::Of(engine::World::Current());
    return {random.Range(borders->LeftBorder, borders->RightBorder), random.Range(borders->BottomBorder, borders->TopBorder)};
}

int MRG_BoardManager::GetWidthRelativeToResolution(float width) const {
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    const float reference = ui ? ui->ReferenceWidth() : 0;
    if (!(reference > 0)) return 0;
    // On a screen 1280 wide with a reference of 1920, a width of 100 gives 66.67, so 66.
    return static_cast<int>(std::floor(engine::RenderSystem::Of(GetWorld()).ScreenSize().x / reference * width));
}

// Scales by the height ratio alone, so on a screen of another aspect ratio it differs from the
// width's scale.
int MRG_BoardManager::GetHeightRelativeToResolution(float height) const {
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    const float reference = ui ? ui->ReferenceHeight() : 0;
    if (!(reference > 0)) return 0;
    return static_cast<int>(std::floor(engine::RenderSystem::Of(GetWorld()).ScreenSize().y / reference * height));
}

// Removing first keeps a single entry per record, and adding it again moves it to the end. The
// record must not be null.
void MRG_BoardManager::AddItemInBubble(const std::shared_ptr<MRG_NodeData>& record) {
    RemoveItemInBubble(*record);
    ItemsInBubble.push_back(record);
}

// Matches by identity, and clears out entries whose record has already gone in the same sweep.
void MRG_BoardManager::RemoveItemInBubble(const MRG_NodeData& record) {
    std::erase_if(ItemsInBubble, [&](const std::weak_ptr<MRG_NodeData>& item) {
        std::shared_ptr<MRG_NodeData> held = item.lock();
        return !held || held.get() == &record;
    });
}

}  // namespace Merge
