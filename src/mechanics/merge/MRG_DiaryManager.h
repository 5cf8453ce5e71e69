#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/InsertionOrderedMap.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Merge {

struct MergePiecesSheetData;
struct MRG_HierarchiesSheetData;

enum class MRG_DiaryItemState : int32_t { LOCK = 0, UNLOCK = 1, VISIBLE = 2 };

// One piece of the configuration in the diary.
struct MRG_DiaryData {
    std::string id;
    std::string name;
    std::string description;
    const MRG_HierarchiesSheetData* hierarchiesSheetData = nullptr;
    const MergePiecesSheetData* mergePiecesSheetData = nullptr;
    int32_t hierarchyLvl = 0;
    MRG_DiaryItemState state = MRG_DiaryItemState::LOCK;

    std::string ToString() const;
};

// The merge diary: every piece of the Pieces sheet with whether the player has met it and
// looked at it, kept in the selected save slot, its tabs and panels in the diary popup, and
// the "new piece" badges of the HUD and of the tabs.
class MRG_DiaryManager : public engine::Component {
public:
    using Items = Root::InsertionOrderedMap<std::string, MRG_DiaryData>;

    // Builds the diary once the configuration's sheets are there, and again whenever another
    // profile is selected.
    void Init();
    void OnDestroy() override;

    // The steps of the build, in order.
    void ClearDiary();
    void CreateAllDiaryItemsData();
    void GetDiaryItemsDataFromSave();
    void CreateAllDiaryTabs();
    void CreateAllDiaryItemPanels();
    void SetDiaryItemPanelsArrows();
    void SetDiaryButtonNotification();
    void SetTabButtonsNotification();

    // A piece made for the first time becomes new, and the HUD badge lights.
    void UnlockDiaryItem(const std::string& id, const std::string& hierarchy);
    void SetDiaryItem(const std::string& id, const std::string& hierarchy, MRG_DiaryItemState state);
    virtual void SaveDiaryItemData(const std::string& name, MRG_DiaryItemState state);

    // Each hierarchy once, in the order it first occurs among the pieces.
    std::vector<const MRG_HierarchiesSheetData*> GetAllHierarchies() const;
    // That hierarchy's records by ascending level; equal levels keep the sheet's order.
    std::vector<const MRG_DiaryData*> GetDiaryItemsByHierarchy(std::string_view hierarchy) const;
    // Any piece met and not yet looked at.
    bool AnyUnlocked() const;

    const Items& DiaryItems() const { return diaryItems_; }
    static const char* StateName(MRG_DiaryItemState state);
    // A saved state name in any letter case; false for a text that names no state.
    static bool TryParseState(std::string_view text, MRG_DiaryItemState& state);
    // Letters compared without their case, as the diary matches hierarchies and kinds.
    static bool SameIgnoringCase(std::string_view a, std::string_view b);

private:
    void Build();
    engine::Routine BuildWhenSheetsLoaded();

    Items diaryItems_;
    engine::RoutineHandle pendingBuild_;
    engine::Subscription profileChanged_;
    bool subscribed_ = false;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_DiaryManager> : FoundIncludingInactive<Merge::MRG_DiaryManager> {};

}  // namespace Root
