/*
 * Builds the merge diary from the Pieces and Hierarchies sheets, lays the states saved in the
 * selected slot over it, and fills the popup with tabs and panels. Init waits for the sheets in a
 * routine; Build then runs its steps in a fixed order, and again after a profile change. The
 * records in diaryItems_ are the shared state: panels point straight at them, so a rebuild clears
 * the popup before the map. Later changes come through UnlockDiaryItem and SetDiaryItem, which
 * update record, panel and save together, or from a tapped panel, which saves through
 * SaveDiaryItemData.
 */
#include "mechanics/merge/MRG_DiaryManager.h"

#include <algorithm>

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_DiaryItemPanel.h"
#include "mechanics/merge/MRG_DiaryPopup.h"
#include "mechanics/merge/MRG_HierarchiesSheet.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_MainManager.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"
#include "mechanics/merge/MRG_TabContent.h"
#include "mechanics/merge/MRG_TabToggle.h"
#include "mechanics/merge/MRG_UIManager.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_Slot.h"

namespace Merge {

namespace {

MRG_IngameMenu* Menu() {
    const Merge::MRG_UIManager* ui = Root::Reach<MRG_UIManager>();
    return ui ? ui->IngameMenu() : nullptr;
}

MRG_DiaryPopup* Popup() {
    const Merge::MRG_UIManager* ui = Root::Reach<MRG_UIManager>();
    return ui ? ui->DiaryPopup() : nullptr;
}

}  // namespace

std::string MRG_DiaryData::ToString() const {
    // A piece without hierarchy data prints empty texts for both hierarchy fields.
    const std::string hierarchy = hierarchiesSheetData ? hierarchiesSheetData->hierarchy : std::string();
    const std::string visible = hierarchiesSheetData ? hierarchiesSheetData->displayName : std::string();
    return "name: " + name + ", description: " + description + ", hierarchy: " + hierarchy +
           ", hierarchyVisible: " + visible + ", hierarchyLvl: " + std::to_string(hierarchyLvl) +
           ", state: " + MRG_DiaryManager::StateName(state);
}

const char* MRG_DiaryManager::StateName(MRG_DiaryItemState state) {
    switch (state) {
        case MRG_DiaryItemState::UNLOCK: return "UNLOCK";
        case MRG_DiaryItemState::VISIBLE: return "VISIBLE";
        // Any other value reads as LOCK, the state a record starts with.
        default: return "LOCK";
    }
}

// The sizes are compared first because std::equal reads b for the whole length of a. The casts
// keep std::tolower within its allowed range: a negative char would be undefined behaviour.
bool MRG_DiaryManager::SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The output is written on a match alone: "unlock" gives UNLOCK, while an unknown text leaves the
// caller's value untouched.
bool MRG_DiaryManager::TryParseState(std::string_view text, MRG_DiaryItemState& state) {
    for (MRG_DiaryItemState s : {MRG_DiaryItemState::LOCK, MRG_DiaryItemState::UNLOCK, MRG_DiaryItemState::VISIBLE})
        if (SameIgnoringCase(text, StateName(s))) {
            state = s;
            return true;
        }
    return false;
}

void MRG_DiaryManager::Init() {
    // Init may run again: the flag keeps the subscription single, and it stays false while there
    // is no event manager, so that a later Init tries again.
    if (!subscribed_) {
        // Another profile brings its own diary: the slot's entries are read again.
        if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) {
            profileChanged_ = hub->PlayerProfileChanged.Add(this, [this] { Build(); });
            subscribed_ = true;
        }
    }
    // A build still waiting from an earlier Init is stopped, so that two waits do not both end in
    // a build.
    StopRoutine(pendingBuild_);
    pendingBuild_ = StartRoutine(BuildWhenSheetsLoaded());
}

void MRG_DiaryManager::OnDestroy() {
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>(); hub && subscribed_)
        hub->PlayerProfileChanged.Remove(profileChanged_);
    subscribed_ = false;
}

engine::Routine MRG_DiaryManager::BuildWhenSheetsLoaded() {
    // The configuration document loads beside the start-up; its pieces are what the diary lists.
    co_await engine::WaitUntil([] {
        const Merge::MRG_MainManager* main = Root::Reach<MRG_MainManager>();
        const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::FromModel();
        // Without a main manager the wait rests on the configuration alone. The Pieces sheet is
        // needed in either case, since Build would otherwise make an empty diary.
        return (!main || main->AreSheetsLoaded()) && config && config->MRG_PiecesSheet();
    });
    Build();
}

// The order matters: saved states need the records, panels need the tabs and their pages, arrows
// need the neighbouring panels, and the badges need the final states.
void MRG_DiaryManager::Build() {
    ClearDiary();
    CreateAllDiaryItemsData();
    GetDiaryItemsDataFromSave();
    CreateAllDiaryTabs();
    CreateAllDiaryItemPanels();
    SetDiaryItemPanelsArrows();
    SetDiaryButtonNotification();
    SetTabButtonsNotification();
}

void MRG_DiaryManager::ClearDiary() {
    // The panels of an earlier build point at the records: they go with them.
    if (MRG_DiaryPopup* popup = Popup()) popup->ClearTabs();
    diaryItems_.clear();
}

void MRG_DiaryManager::CreateAllDiaryItemsData() {
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::FromModel();
    const Merge::MRG_PiecesSheet* pieces = config ? config->MRG_PiecesSheet() : nullptr;
    const Merge::MRG_HierarchiesSheet* hierarchies = config ? config->MRG_HierarchiesSheet() : nullptr;
    if (!pieces) return;
    // Records start as LOCK. The sheet rows are pointed at, not copied, so they must outlive the
    // records. A piece whose hierarchy pointer is null gets no tab and no panel.
    for (const auto& [id, row] : pieces->AllRows()) {
        MRG_DiaryData record;
        record.id = row.id;
        record.name = row.name;
        record.description = row.description;
        record.hierarchiesSheetData = hierarchies ? hierarchies->GetPieceByHierarchy(row.hierarchy) : nullptr;
        record.mergePiecesSheetData = &row;
        record.hierarchyLvl = row.hierarchyLvl;
        diaryItems_[row.id] = std::move(record);
    }
}

void MRG_DiaryManager::GetDiaryItemsDataFromSave() {
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const Root::ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    // Without a selected slot the records all stay LOCK.
    if (!slot) return;
    for (const auto& [id, text] : slot->seenItems) {
        auto it = diaryItems_.find(id);
        MRG_DiaryItemState state;
        // Entries of pieces no longer in the sheet, or naming no state, are passed over.
        if (it != diaryItems_.end() && TryParseState(text, state)) it->second.state = state;
    }
}

std::vector<const MRG_HierarchiesSheetData*> MRG_DiaryManager::GetAllHierarchies() const {
    std::vector<const MRG_HierarchiesSheetData*> found;
    // Hierarchies are told apart by the address of their sheet row, not by name: pieces of A, B, A
    // give A, B.
    for (const auto& [id, record] : diaryItems_)
        if (record.hierarchiesSheetData &&
            std::find(found.begin(), found.end(), record.hierarchiesSheetData) == found.end())
            found.push_back(record.hierarchiesSheetData);
    return found;
}

// The name has to match exactly, letter case included, unlike in the popup's FindTab. The returned
// pointers lead into diaryItems_ and must not be kept past ClearDiary.
std::vector<const MRG_DiaryData*> MRG_DiaryManager::GetDiaryItemsByHierarchy(std::string_view hierarchy) const {
    std::vector<const MRG_DiaryData*> found;
    for (const auto& [id, record] : diaryItems_)
        if (record.hierarchiesSheetData && record.hierarchiesSheetData->hierarchy == hierarchy) found.push_back(&record);
    std::stable_sort(found.begin(), found.end(),
                     [](const MRG_DiaryData* a, const MRG_DiaryData* b) { return a->hierarchyLvl < b->hierarchyLvl; });
    return found;
}

void MRG_DiaryManager::CreateAllDiaryTabs() {
    MRG_DiaryPopup* popup = Popup();
    if (!popup) return;
    MRG_TabToggle* first = nullptr;
    for (const MRG_HierarchiesSheetData* hierarchy : GetAllHierarchies())
        if (MRG_TabToggle* tab = popup->AddTab(*hierarchy); tab && !first) first = tab;
    // The strip is drawn in front of the pages.
    if (engine::ScrollRect* strip = popup->ScrollRect.Get()) strip->GetGameObject().SetAsLastSibling();
    if (!first) return;
    // The first hierarchy opens as the selected one: remembered by the popup, switched on in the
    // strip, and its page made active.
    popup->ActualTabToggle.Reset(first);
    if (engine::Toggle* toggle = first->Toggle.Get()) toggle->SetIsOn(true);
    if (MRG_TabContent* page = first->TabContent.Get()) page->GetGameObject().SetActive(true);
}

void MRG_DiaryManager::CreateAllDiaryItemPanels() {
    MRG_DiaryPopup* popup = Popup();
    if (!popup) return;
    for (const auto& [key, weak] : popup->AllTabs()) {
        MRG_TabToggle* tab = weak.Get();
        MRG_TabContent* page = tab ? tab->TabContent.Get() : nullptr;
        if (!page) continue;
        // The sorted list holds const pointers, while a panel needs a record it can change, so the
        // record is looked up again. Its id comes from the same map, so the find cannot miss. The
        // panel keeps the address: the map must not drop or move records while panels live.
        for (const MRG_DiaryData* record : GetDiaryItemsByHierarchy(key))
            page->AddDiaryItemPanel(diaryItems_.find(record->id)->second);
    }
}

void MRG_DiaryManager::SetDiaryItemPanelsArrows() {
    MRG_DiaryPopup* popup = Popup();
    if (!popup) return;
    for (const auto& [key, weak] : popup->AllTabs())
        if (MRG_TabToggle* tab = weak.Get())
            if (MRG_TabContent* page = tab->TabContent.Get())
                for (const engine::Weak<MRG_DiaryItemPanel>& panel : page->DiaryItemPanels)
                    if (MRG_DiaryItemPanel* p = panel.Get()) p->SetArrow();
}

void MRG_DiaryManager::SetTabButtonsNotification() {
    MRG_DiaryPopup* popup = Popup();
    if (!popup) return;
    for (const auto& [key, weak] : popup->AllTabs())
        if (MRG_TabToggle* tab = weak.Get()) {
            const MRG_TabContent* page = tab->TabContent.Get();
            // A tab without a page has its badge put out.
            tab->HandleNotification(page && page->AnyUnlocked());
        }
}

bool MRG_DiaryManager::AnyUnlocked() const {
    return std::any_of(diaryItems_.begin(), diaryItems_.end(),
                       [](const auto& entry) { return entry.second.state == MRG_DiaryItemState::UNLOCK; });
}

void MRG_DiaryManager::UnlockDiaryItem(const std::string& id, const std::string& hierarchy) {
    auto it = diaryItems_.find(id);
    // Making a piece that is already new or looked at stops here, so VISIBLE never falls back to
    // UNLOCK and the badges are not lit again.
    if (it == diaryItems_.end() || it->second.state != MRG_DiaryItemState::LOCK) return;
    SetDiaryItem(id, hierarchy, MRG_DiaryItemState::UNLOCK);
    // A piece has just become new, so both badges can be lit without scanning the records.
    if (MRG_IngameMenu* menu = Menu()) menu->HandleDiaryButtonNotification(true);
    if (MRG_DiaryPopup* popup = Popup())
        if (MRG_TabToggle* tab = popup->FindTab(hierarchy)) tab->HandleNotification(true);
}

void MRG_DiaryManager::SetDiaryItem(const std::string& id, const std::string& hierarchy, MRG_DiaryItemState state) {
    auto it = diaryItems_.find(id);
    // An unknown id ends here, so nothing is saved for a piece outside the diary. A missing popup,
    // by contrast, does not keep the record and the save from being updated.
    if (it == diaryItems_.end()) return;
    it->second.state = state;
    if (MRG_DiaryPopup* popup = Popup()) popup->UpdateDiaryItemPanelState(id, hierarchy, state);
    SaveDiaryItemData(id, state);
}

// The name passed in is the piece's id, by which GetDiaryItemsDataFromSave finds the record again.
// The state is stored as its word, so changing a word in StateName would leave existing entries
// unread and their pieces at LOCK.
void MRG_DiaryManager::SaveDiaryItemData(const std::string& name, MRG_DiaryItemState state) {
    if (Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>()) profile->AddSeenItem(name, StateName(state));
}

void MRG_DiaryManager::SetDiaryButtonNotification() {
    // The badge follows a fresh scan of the records, so it goes out once the last new piece has
    // been looked at.
    if (MRG_IngameMenu* menu = Menu()) menu->HandleDiaryButtonNotification(AnyUnlocked());
}

}  // namespace Merge
