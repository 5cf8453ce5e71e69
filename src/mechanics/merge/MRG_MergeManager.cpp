/*
 * Turns a group of touching equal pieces into fewer pieces of the next level. Merge drives it: it
 * refuses last-level pieces and small groups before changing the board, then removes the old
 * pieces, places plain records for the results near the rest cell, and swaps those records for
 * real pieces with visuals. The order matters, because the old cells must be emptied before the
 * results look for room. The steps share the board's grid and pass lists of shared pointers along.
 * The drag preview calls the same group search without merging.
 */
#include "mechanics/merge/MRG_MergeManager.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "core/Extensions.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_EnergyManager.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_ItemsFactory.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"

namespace Merge {

// Five pieces give two upgrades, and three of the remainder give one more; what is left stays at
// the old level. Four pieces give 1 and 1; eight give 2 + 3 / 3 = 3 and 0; nine have m = 4 and
// give 3 and 1.
void MRG_MergeManager::CalculateMergeResult(int mergeCount, int& bNodesCount, int& aNodesCount) {
    const int m = mergeCount % 5;
    bNodesCount = 2 * (mergeCount / 5) + m / 3;
    aNodesCount = m % 3;
}

int MRG_MergeManager::ReleasedEnergy(int newPieces, float multiplier) {
    return newPieces * static_cast<int>(std::trunc(multiplier));
}

float MRG_MergeManager::MergeHealingMultiplier() {
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    return balance ? balance->GetValueFloat("mergeHealingMultiplier", 0) : 0;
}

bool MRG_MergeManager::CheckIfBelongsToGroup(const MRG_NodeData& node, const MRG_NodeData& neighbour,
                                             const MRG_NodeData& baseNode, int hintUnlockedNodes) const {
    if (hintUnlockedNodes <= 0) return neighbour.IsMergableWith(&node);
    auto matches = [&](const MRG_NodeData& x) { return x.IsMergableWith(&baseNode); };
    auto free = [](const MRG_NodeData& x) { return !x.IsLocked() && !x.IsRocked && !x.isStatic; };
    auto empty = [](const MRG_NodeData& x) { return x.ObjectType() == MRG_ObjectTypeEnum::EMPTY; };
    // open and held are exact opposites: a cell is open when it is empty or has a free piece that
    // does not match, and held otherwise.
    auto open = [&](const MRG_NodeData& x) { return empty(x) || (free(x) && !matches(x)); };
    auto held = [&](const MRG_NodeData& x) { return !empty(x) && (matches(x) || !free(x)); };
    // From a held cell the search refuses only a piece that neither matches nor is free. From an
    // open cell, level 1 goes on only to a match, so at most one open cell can lie between two
    // held ones; level 2 and above also cross runs of open cells.
    if (held(node)) return open(neighbour) || matches(neighbour);
    return matches(neighbour) || (open(neighbour) && hintUnlockedNodes > 1);
}

MRG_MergeManager::Group MRG_MergeManager::FindMergeGroupByNode(MRG_NodeData* nodeData, MRG_NodeData* underMeNodeData,
                                                               int hintUnlockedNodes) const {
    Group group;
    if (!nodeData) return group;
    if (nodeData->IsMergableWith(underMeNodeData)) {
        // Marked ahead of the search, so meeting it as a neighbour does not add it a second time.
        underMeNodeData->IsVisitedByMerge = true;
        group.push_back(underMeNodeData);
    }
    // A piece is marked as it is queued, so none is queued twice without searching the queue;
    // every queued piece joins the group, and the group's marks are cleared at the end.
    std::deque<MRG_NodeData*> queue{nodeData};
    nodeData->IsVisitedByMerge = true;
    while (!queue.empty()) {
        MRG_NodeData* n = queue.front();
        queue.pop_front();
        group.push_back(n);
        for (MRG_NodeData* x : n->GetAllNeighbours(hintUnlockedNodes > 0))
            if (!x->IsVisitedByMerge && CheckIfBelongsToGroup(*n, *x, *nodeData, hintUnlockedNodes)) {
                x->IsVisitedByMerge = true;
                queue.push_back(x);
            }
    }
    // The marks sit on the records themselves, so one left behind would hide its piece from the
    // next search.
    for (MRG_NodeData* x : group) x->IsVisitedByMerge = false;
    return group;
}

bool MRG_MergeManager::Merge(MRG_NodeData* nodeData, MRG_NodeData* underMeNodeData) {
    if (!nodeData) return false;
    const MergePiecesSheetData* row = nodeData->MergePieceData();
    const MRG_PiecesSheet* sheet = MRG_PiecesFactory::PiecesSheet();
    // The last level has nothing to turn into unless its row names an exceptional merge. Without a
    // row or a sheet this check is passed over and only the group size decides.
    if (row && Root::StringExtension::IsBlank(row->exceptionalMerge) && sheet &&
        sheet->IsLastInHierarchy(row->type, row->hierarchy, row->hierarchyLvl))
        return false;
    const Group group = FindMergeGroupByNode(nodeData, underMeNodeData, 0);
    // Up to here no piece has been moved or removed, so a refused merge leaves the board as it
    // was.
    if (static_cast<int>(group.size()) < MRG_CONSTANTS::MIN_MERGE_COUNT) return false;

    // The group leaves the grid below; these keep its records alive until the merge ends.
    const std::shared_ptr<MRG_NodeData> rested = nodeData->shared_from_this();
    Pieces nodesToMerge;
    nodesToMerge.reserve(group.size());
    for (MRG_NodeData* x : group) nodesToMerge.push_back(x->shared_from_this());

    MRG_EventManager* bus = Root::Reach<MRG_EventManager>();
    if (bus) {
        // Listeners hear of the merge while the old pieces have not yet been taken off the board.
        bus->OnMergePieces(nodeData);
        if (static_cast<int>(nodesToMerge.size()) >= MRG_CONSTANTS::MERGE_5_OBJECTIVE_AMOUNT) bus->OnMerge_5_Pieces(nodeData);
    }
    // Read before the visuals are destroyed. While a piece is dragged its visual's index follows
    // the cell under it, so that index is preferred to the record's own.
    const MRG_ClickableNode* visual = nodeData->ClickableNode();
    const BoardIndex index = visual ? BoardIndex{visual->IndexX(), visual->IndexY()} : nodeData->Index();
    int upgraded = 0, leftovers = 0;
    CalculateMergeResult(static_cast<int>(nodesToMerge.size()), upgraded, leftovers);

    VisualiseMergeNodes(nodesToMerge);
    SetMergeNodes(nodesToMerge);
    Pieces nodesAfterMerge = GetAfterMergeNodes(*rested, index, upgraded, leftovers);
    SetAferMergeNodes(nodesAfterMerge);
    VisualiseAferMergeNodes(nodesAfterMerge);
    // Leftovers count as new pieces too: a merge of four makes 1 + 1, and at a multiplier of 3
    // releases 2 * 3 = 6.
    if (MRG_EnergyManager* energy = Root::Reach<MRG_EnergyManager>())
        energy->ReleaseEnergy(energy->FindItemsToUnlock(ReleasedEnergy(upgraded + leftovers, MergeHealingMultiplier()), *rested));
    return true;
}

void MRG_MergeManager::VisualiseMergeNodes(const Pieces& nodesToMerge) {
    for (const auto& x : nodesToMerge)
        if (MRG_ClickableNode* visual = x->ClickableNode()) GetWorld().Destroy(&visual->GetGameObject());
}

void MRG_MergeManager::SetMergeNodes(const Pieces& nodesToMerge) {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    for (const auto& x : nodesToMerge) {
        if (x->IsLocked()) x->VisualiseUnlockPiece();
        if (x->IsRocked) x->VisualiseDestroyRock();
        x->OnMergeSinglePiece();
        if (board) board->ResetNode(x->Index());
    }
}

std::shared_ptr<MRG_NodeData> MRG_MergeManager::PlaceNewRecord(MRG_ObjectTypeEnum type, BoardIndex index) {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    auto record = std::make_shared<MRG_NodeData>();
    record->_mrg_ObjectTypeEnum = type;
    // The wanted index is only a starting point: the record takes the cell the board finds, and
    // its position is worked out from that cell. Without a board it keeps index, gets a default
    // position and is stored nowhere.
    const BoardIndex cell = board ? board->FindNearestEmptyNodeByIndex(index).index : index;
    record->Init(cell.x, cell.y, board ? board->GetPositionFromPoint(cell.x, cell.y) : engine::Vec2{});
    if (board) board->SetBoardPiece(record);
    return record;
}

std::shared_ptr<MRG_NodeData> MRG_MergeManager::MakeNewNode(const MRG_NodeData& nodeData, BoardIndex index) {
    std::shared_ptr<MRG_NodeData> record = PlaceNewRecord(nodeData.ObjectType(), index);
    record->_mergePieceData = nodeData._mergePieceData;
    const MergeLevelDataSheetObjectData* cell = nodeData.MergeObjectData();
    record->_mergeObjectData = MergeLevelDataSheetObjectData(cell ? cell->name : std::string());
    return record;
}

std::shared_ptr<MRG_NodeData> MRG_MergeManager::MakeNewExceptionalNode(const std::string& exceptionalMerge,
                                                                      BoardIndex index) {
    const MRG_PiecesSheet* sheet = MRG_PiecesFactory::PiecesSheet();
    const MergePiecesSheetData* row = sheet ? sheet->GetMergePiecesSheetDataById(exceptionalMerge) : nullptr;
    // An id that names no row, or a row whose type names no kind, makes an empty piece.
    const MRG_ObjectTypeEnum type = row ? ParseObjectType(row->type).value_or(MRG_ObjectTypeEnum::EMPTY)
                                        : MRG_ObjectTypeEnum::EMPTY;
    std::shared_ptr<MRG_NodeData> record = PlaceNewRecord(type, index);
    if (row) record->_mergePieceData = row->Clone();
    // An unknown id is still kept as the name, which SetAferMergeNodes later hands to CreatePiece.
    record->_mergeObjectData = MergeLevelDataSheetObjectData(row ? row->id : exceptionalMerge);
    return record;
}

MRG_MergeManager::Pieces MRG_MergeManager::GetAfterMergeNodes(const MRG_NodeData& nodeData, BoardIndex index,
                                                              int bNodesCount, int aNodesCount) {
    Pieces made;
    const MergePiecesSheetData* row = nodeData.MergePieceData();
    const bool exceptional = row && !Root::StringExtension::IsBlank(row->exceptionalMerge);
    const MRG_PiecesSheet* sheet = MRG_PiecesFactory::PiecesSheet();
    // Upgrades are placed before leftovers, so they get first choice of the cells near index. For
    // a group of seven, two upgrades settle first and then two leftovers.
    for (int i = 0; i < bNodesCount; ++i) {
        if (exceptional) {
            made.push_back(MakeNewExceptionalNode(row->exceptionalMerge, index));
            continue;
        }
        std::shared_ptr<MRG_NodeData> record = MakeNewNode(nodeData, index);
        const MergePiecesSheetData* next =
            row && sheet ? sheet->GetNextPieceInHierarchy(row->type, row->hierarchy, row->hierarchyLvl) : nullptr;
        // Without a next row the record keeps the model's level and name.
        if (next) {
            record->_mergePieceData = next->Clone();
            record->_mergeObjectData = MergeLevelDataSheetObjectData(next->id);
        }
        made.push_back(std::move(record));
    }
    for (int i = 0; i < aNodesCount; ++i) made.push_back(MakeNewNode(nodeData, index));
    return made;
}

void MRG_MergeManager::SetAferMergeNodes(Pieces& nodesAfterMerge) {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board) return;
    for (auto& y : nodesAfterMerge) {
        const MergeLevelDataSheetObjectData cell = y->MergeObjectData() ? *y->MergeObjectData() : MergeLevelDataSheetObjectData();
        board->MakeNewClickableNode(y, cell.name, MRG_ObjectLocationEnum::BOARD);
        std::shared_ptr<MRG_NodeData> piece = MRG_PiecesFactory::CreatePiece(cell, y.get());
        if (piece->ObjectType() == MRG_ObjectTypeEnum::EMPTY) {
            // An exceptional result that names no piece kind makes nothing: the cell stays empty.
            board->DropVisual(*piece);
            // The reset cell's record takes this result's slot in the list, so the next step does
            // not announce a produced piece for it.
            y = board->ResetNode(piece->Index());
            continue;
        }
        piece->Init();
        // Replaces the placeholder record in the grid; the list is changed to match, so the next
        // step works on the real piece.
        board->SetBoardPiece(piece);
        y = std::move(piece);
    }
}

void MRG_MergeManager::VisualiseAferMergeNodes(const Pieces& nodesAfterMerge) {
    MRG_EventManager* bus = Root::Reach<MRG_EventManager>();
    for (const auto& y : nodesAfterMerge) {
        if (MRG_ClickableNode* visual = y->ClickableNode()) {
            Root::Extensions::DoPulse(&visual->GetGameObject(), 1);
            visual->PlayAnimationSpark();
        }
        if (bus && y->ObjectType() != MRG_ObjectTypeEnum::EMPTY) bus->OnProducePiece(y.get());
    }
}

}  // namespace Merge
