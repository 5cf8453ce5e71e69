/*
 * Works out which pieces are worth pointing at and makes one group of them show its hint.
 * GetGroupsToHint sorts the board's pieces by id, keeps the tap pieces, and uses the merge
 * manager's search to find the held pieces that a merge could reach. ShowHint stores those groups
 * weakly, moves on to the next one and lets its pieces play the hint.
 */
#include "mechanics/merge/MRG_HintManager.h"

#include <algorithm>

#include "core/ROOT_HintManager.h"
#include "core/Reach.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_MergeManager.h"
#include "mechanics/merge/MRG_NodeData.h"

namespace Merge {

namespace {

// Pieces that act on a tap are worth a hint even alone.
bool IsTapKind(MRG_ObjectTypeEnum type) {
    switch (type) {
        case MRG_ObjectTypeEnum::PILE:
        case MRG_ObjectTypeEnum::EnergyMaker:
        case MRG_ObjectTypeEnum::EnergyOrb:
        case MRG_ObjectTypeEnum::CRATE:
        case MRG_ObjectTypeEnum::COIN:
        case MRG_ObjectTypeEnum::COLLECTABLE: return true;
        default: return false;
    }
}

// Held means locked or rocked; such a piece enters a group through the merge search or as a
// movable tap piece.
bool Held(const MRG_NodeData* piece) { return piece->IsLocked() || piece->IsRocked; }

void AddOnce(std::vector<MRG_NodeData*>& list, MRG_NodeData* piece) {
    if (std::find(list.begin(), list.end(), piece) == list.end()) list.push_back(piece);
}

}  // namespace

std::optional<MRG_HintManager::Groups> MRG_HintManager::GetGroupsToHint() const {
    const MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    // No value means the board cannot be searched yet, while an empty map means it was searched
    // and offers nothing; callers can tell the two apart.
    if (!board || !board->HasGrid()) return std::nullopt;
    Groups byId;
    for (int x = 0; x < board->BoardSizeHorizontally(); ++x)
        for (int y = 0; y < board->BoardSizeVertically(); ++y) {
            MRG_NodeData* piece = board->GetNode(x, y);
            const MergePiecesSheetData* row = piece ? piece->MergePieceData() : nullptr;
            // Empty cells and pieces without a sheet row have no id to group under and drop out
            // here.
            if (row) byId[row->id].push_back(piece);
        }

    const MRG_MergeManager* rule = Root::Reach<MRG_MergeManager>();
    const int height = board->BoardSizeVertically();
    std::vector<bool> searched(static_cast<size_t>(board->BoardSizeHorizontally() * height));
    // Numbers the cells column by column: with height 9, the cell x 2, y 4 is 2 * 9 + 4 = 22.
    // IndexY stays below height, so no two cells share a number.
    auto Cell = [height](const MRG_NodeData& p) { return static_cast<size_t>(p.IndexX * height + p.IndexY); };
    Groups result;
    for (const auto& [id, pieces] : byId) {
        const int movable =
            static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const MRG_NodeData* p) { return p->isMovable(); }));
        // With no free piece of this id there is nothing to drag or tap, however many held ones
        // lie on the board.
        if (movable == 0) continue;
        std::vector<MRG_NodeData*> list;
        const bool tapKind = IsTapKind(pieces.front()->ObjectType());
        if (tapKind) {
            for (MRG_NodeData* piece : pieces)
                if (piece->isMovable()) list.push_back(piece);
            // Stored before the count check below, so that a tap kind with only one or two pieces
            // still gets its hint.
            result[id] = list;
        }
        if (pieces.size() < 3) continue;
        // With two or more free pieces the widened search crosses every open or equal cell
        // alike from any start, so a held piece inside an earlier reach would find that reach
        // again: it is searched from once.
        std::fill(searched.begin(), searched.end(), false);
        // For a tap kind the list already has its movable pieces, hence AddOnce. For another kind,
        // two free pieces alone make a list of 2 and give no hint; a held piece that the search
        // confirms brings it to 3.
        for (MRG_NodeData* piece : pieces) {
            if (!Held(piece)) {
                AddOnce(list, piece);
                continue;
            }
            if (!rule || (movable >= 2 && searched[Cell(*piece)])) continue;
            const MRG_MergeManager::Group reach = rule->FindMergeGroupByNode(piece, nullptr, movable);
            // With a single free piece the marks are neither set nor read, so every held piece is
            // searched from.
            if (movable >= 2)
                for (const MRG_NodeData* reached : reach) searched[Cell(*reached)] = true;
            if (reach.size() < 3) continue;
            const auto held = std::count_if(reach.begin(), reach.end(), [](const MRG_NodeData* p) { return Held(p); });
            // Two free pieces are enough for a reach of three or more; a lone free piece needs at
            // least two held ones in the reach to make up the three.
            if (movable >= 2 || (movable == 1 && held >= 2))
                for (MRG_NodeData* opened : reach)
                    if (Held(opened)) AddOnce(list, opened);
        }
        // A tap kind keeps its place and takes what the search added; another kind needs 3.
        if (tapKind || list.size() >= 3) result[id] = std::move(list);
    }
    return result;
}

void MRG_HintManager::ShowHint(bool onDemand) {
    std::optional<Groups> groups = GetGroupsToHint();
    groupsToHint.clear();
    if (!groups || groups->empty()) return;
    for (const auto& [id, pieces] : *groups) {
        auto& kept = groupsToHint[id];
        for (MRG_NodeData* piece : pieces) kept.push_back(piece->weak_from_this());
    }
    // The step comes before showing, so with 3 groups and a start at 0 the order is 1, 2, 0. If
    // the list has shrunk to 2 while the position is 2, 3 < 2 fails and it wraps to 0.
    actualGroupToHint = actualGroupToHint + 1 < static_cast<int32_t>(groupsToHint.size()) ? actualGroupToHint + 1 : 0;
    Root::ROOT_HintManager* core = Root::Reach<Root::ROOT_HintManager>();
    // The position has already moved on by now, even if nothing is shown. Without a core hint
    // manager the setting is not asked and the hint is shown.
    if (!onDemand && core && !core->HintsEnabled()) return;
    auto shown = groupsToHint.begin() + actualGroupToHint;
    if (shown == groupsToHint.end()) {
        if (core) core->HideHint();
        return;
    }
    for (const std::weak_ptr<MRG_NodeData>& weak : shown->second)
        if (std::shared_ptr<MRG_NodeData> piece = weak.lock()) piece->ShowHint();
}

}  // namespace Merge
