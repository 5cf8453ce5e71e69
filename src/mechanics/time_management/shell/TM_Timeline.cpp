/*
 * Turns the rows of a gameplay script into time-management events and keeps track of the script's
 * customers in weak lists. CreateEvent picks the builder for a row, or extends the order above
 * when the row names no event. The active list alone decides Finished. OnFinish draws the
 * leftovers from the followers of the spawned customers, so it has to run before OnClear empties
 * that list, and SkipToBreak later sends those leftovers away. One live timeline at a time is held
 * in a service, where Reach finds it.
 */
#include "mechanics/time_management/shell/TM_Timeline.h"

#include <algorithm>

#include "content/TimelineSheet.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "mechanics/time_management/shell/TM_TimelineKeywords.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"
#include "story/TimelineEventDummy.h"
#include "ui/ROOT_COMMON_PaymentPopup.h"

namespace TimeManagement {

namespace {

TM_Customer* CustomerOf(engine::GameObject* object) { return object ? object->GetComponent<TM_Customer>() : nullptr; }

// Compares raw pointers, and an entry whose customer is gone reads as null. A null customer could
// therefore match a dead entry, so both callers test for null first.
bool Listed(const TM_Timeline::CustomerList& list, const TM_Customer* customer) {
    return std::any_of(list.begin(), list.end(), [customer](const auto& entry) { return entry.Get() == customer; });
}

// The gameplay timeline the world's level handed over.
struct HeldGameplayTimeline {
    // Weak, so a destroyed timeline reads as null and the next one to start can take its place.
    engine::Weak<TM_Timeline> timeline;
};

engine::Weak<TM_Timeline>& HeldTimeline() { return Root::Service<HeldGameplayTimeline>().timeline; }

// Takes the whole game object out of the world, not just the customer component. Null is accepted,
// which lets callers pass on entries whose customer is already gone.
void DestroyObject(TM_Customer* customer) {
    if (customer && customer->gameObject()) customer->GetWorld().Destroy(customer->gameObject());
}

}  // namespace

void TM_Timeline::Hold(TM_Timeline* timeline) {
    if (HeldTimeline().Get()) return;
    HeldTimeline().Reset(timeline);
}

void TM_Timeline::Start() {
    BaseTimeline::Start();
    // When Hold was already called for this timeline, held equals this and neither branch runs.
    // Only a second live timeline is reported, and the first stays in charge.
    TM_Timeline* held = Root::Reach<TM_Timeline>();
    if (!held) Hold(this);
    else if (held != this) Root::ROOT_DebugManager::PromptError("There are multiple TM_Timeline components in scene!");
}

// --- The story timeline's calls ---

bool TM_Timeline::Finished() const {
    // A customer whose object went without leaving the list no longer holds the level.
    return std::none_of(_activeCustomers.begin(), _activeCustomers.end(), [](const auto& entry) { return entry.IsAlive(); });
}

// Starts from an empty list, so finishing twice does not collect the same followers twice.
// Followers without a TM_Customer on their object are passed over.
void TM_Timeline::OnFinish() {
    LeftoverCustomers.clear();
    for (const auto& spawned : SpawnedCustomers) {
        TM_Customer* customer = spawned.Get();
        if (!customer) continue;
        for (const auto& follower : customer->followers)
            if (Follower* alive = follower.Get())
                if (TM_Customer* former = CustomerOf(alive->gameObject())) LeftoverCustomers.emplace_back(former);
    }
}

void TM_Timeline::SkipToBreak(bool /*startNextTimeline*/, bool /*ignoreBreaks*/) {
    // The story timeline forwards this only for an outro: the leftover customers go.
    const CustomerList leftovers = std::move(LeftoverCustomers);
    // The loop walks the local list while the member is already empty, so a despawn that calls
    // back into this timeline cannot disturb the iteration.
    LeftoverCustomers.clear();
    for (const auto& entry : leftovers) {
        TM_Customer* customer = entry.Get();
        if (!customer) continue;
        // A story customer leaves through its Follower component instead of its own Despawn. One
        // without that component is left as it is.
        if (!dynamic_cast<TM_StoryCustomer*>(customer)) customer->Despawn();
        else if (Follower* follower = customer->GetComponent<Follower>()) follower->Despawn();
    }
}

// Destroys what may go, then forgets the spawned and active customers whether or not they were
// destroyed. LeftoverCustomers is not touched, so a later SkipToBreak can still dismiss them.
void TM_Timeline::OnClear(bool cleanNow) {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    const bool skippingGameplay = launcher && launcher->GetSkips().gameplay;
    for (const auto& entry : SpawnedCustomers) {
        TM_Customer* customer = entry.Get();
        // One reason is enough. With cleanNow false and no gameplay skip, a customer whose
        // CanDeleteCustomer is false stays in the world and only drops out of the lists.
        if (customer && (cleanNow || skippingGameplay || customer->CanDeleteCustomer())) DestroyObject(customer);
    }
    // Without cleanNow the leaving customers keep their list, so TryRemovingLeavingCustomer can
    // still take them off one by one.
    if (cleanNow) DestroyLeavingCustomers();
    SpawnedCustomers.clear();
    _activeCustomers.clear();
    if (launcher) launcher->ClearStoryBubble();
    BaseTimeline::OnClear(cleanNow);
}

void TM_Timeline::OnSkip() {
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) launcher->ClearStoryBubble();
}

void TM_Timeline::OnFail(Mechanics::BaseGameplayCore* mainGameplay, bool& /*goalCompleted*/,
                         std::map<Root::ROOT_COMMON_PaymentPopupGoal, bool>& goals) {
    // The critter counts as found when this run found it or an earlier play of the level did.
    bool found = mainGameplay && mainGameplay->CritterFound();
    // The saved record is consulted only when this run found nothing. A missing launcher, profile
    // or record counts as not found; a stored critter of 0 counts as found, -1 does not.
    if (!found) {
        const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
        const TM_PlayerProfile* profile = Root::Reach<TM_PlayerProfile>();
        const TM_LevelData* record = launcher && profile ? profile->GetLevelData(launcher->LevelID()) : nullptr;
        found = record && record->critter >= 0;
    }
    // Writes the critter entry alone; goalCompleted and the other goals stay as the caller set
    // them.
    goals[Root::ROOT_COMMON_PaymentPopupGoal::Critter] = found;
}

// Frees one operative slot for each cleared actor that is an operative. The actor decides whether
// a slot is freed, not which one.
void TM_Timeline::OnClearSpawnedActor(engine::GameObject* actor) {
    if (!actor || !actor->GetComponent<TM_Operative>()) return;
    TM_LevelManager* levelManager = Root::Reach<TM_LevelManager>();
    if (!levelManager) return;
    // Searches from the back for the last filled slot: with the first two filled and the third
    // empty, the second is reset. The slot itself remains, so the list keeps its length.
    for (auto it = levelManager->operatives.rbegin(); it != levelManager->operatives.rend(); ++it) {
        if (it->Get()) {
            it->Reset();
            return;
        }
    }
}

// An empty keyword extends an earlier order and a known one builds an event. An unknown one does
// neither, and the caller gets null just as for the empty keyword.
std::shared_ptr<Root::TimelineEvent> TM_Timeline::CreateEvent(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row,
                                                              const std::string& actorTimelineId, int rowIndex) {
    CheckScriptEnd(timeline);
    Root::TimelineEvent* made = nullptr;
    if (row.ev.empty()) {
        ExtendPreviousOrder(timeline, row);
    } else if (const auto& keywords = TimeManagementKeywords(); keywords.contains(row.ev)) {
        const TM_Keyword& keyword = keywords.at(row.ev);
        made = keyword.build(TM_KeywordContext{timeline, *this, row, actorTimelineId, rowIndex});
        // Set only when an event was really made, so a builder that returns null does not pull the
        // next row into the block.
        if (made && keyword.joinsNextRow) timeline.ContinueBlock = true;
    }
    // The object owns its components; the shared handle only lends the event to the timeline.
    return made ? std::shared_ptr<Root::TimelineEvent>(made, [](Root::TimelineEvent*) {}) : nullptr;
}

void TM_Timeline::ExtendPreviousOrder(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row) {
    // The rows of a run of empty-#event rows each hold an empty event; all of them extend
    // the ORDER above the run.
    Root::TimelineEvent* previous = nullptr;
    // The conditional yields a temporary, so this is a copy of the rows kept alive by the
    // reference. Without a sheet it is empty, no event counts as an empty row, and the walk stops
    // at the last event.
    const auto& rows = timeline.SheetWorkingCopy ? timeline.SheetWorkingCopy->data : std::vector<Root::TimelineSheetRow>{};
    // With an ORDER from row 4 and dummies from the empty rows 5 and 6, a new empty row 7 steps
    // back over 6 and 5 and extends the ORDER.
    for (auto it = timeline.events.rbegin(); it != timeline.events.rend(); ++it) {
        previous = it->Get();
        const int index = previous ? previous->sourceRow : -1;
        // Both tests are needed: a dummy whose row does name a keyword ends the walk, and so does
        // a null event, whose index becomes -1.
        const bool emptyRow = index >= 0 && index < static_cast<int>(rows.size()) && rows[static_cast<size_t>(index)].ev.empty() &&
                              dynamic_cast<Root::TimelineEventDummy*>(previous);
        if (!emptyRow) break;
        // Forgets the skipped dummy, so running off the front of the list leaves null and ends in
        // the error below.
        previous = nullptr;
    }
    // The cast gives null both for a missing event and for one of another type, so one error
    // covers the two.
    if (auto* order = dynamic_cast<TimelineEventORDER*>(previous)) {
        order->Extend(row);
        return;
    }
    Root::ROOT_DebugManager::LogError("Row has no #event specified, so it tried to extend ORDER, but previous event is not of type ORDER");
}

void TM_Timeline::CheckScriptEnd(const Root::ROOT_Timeline& timeline) {
    // Once per script: a gameplay script without ENDLEVEL still ends after its last block,
    // but its author should hear of it.
    if (!timeline.IsGameplay() || checkedScript_.Get() == &timeline || !timeline.SheetWorkingCopy) return;
    // Marked before the rows are examined, so later rows of this script return early whatever the
    // result. The const_cast only serves the weak handle's type; the timeline is not changed here.
    checkedScript_.Reset(const_cast<Root::ROOT_Timeline*>(&timeline));
    const auto& rows = timeline.SheetWorkingCopy->data;
    const bool hasEnd = std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.EventName() == "ENDLEVEL"; });
    if (hasEnd || rows.empty()) return;
    Root::ROOT_DebugManager::LogSheetWarning(timeline.SheetWorkingCopy->sheetName,
                                             "Gameplay script has no ENDLEVEL row; the level ends after its last row, LINE " +
                                                 std::to_string(rows.size() + 1),
                                             "");
}

// --- The model's and the ORDER events' calls ---

void TM_Timeline::TryAddActiveCustomer(TM_Customer* customer) {
    if (customer && !Listed(_activeCustomers, customer)) _activeCustomers.emplace_back(customer);
}

void TM_Timeline::RemoveActiveCustomer(TM_Customer* customer) {
    // Also sweeps out entries whose customer is gone, so a null argument still tidies the list.
    std::erase_if(_activeCustomers, [customer](const auto& entry) { return !entry.IsAlive() || entry.Get() == customer; });
}

bool TM_Timeline::IsActiveCustomer(const TM_Customer* customer) const { return customer && Listed(_activeCustomers, customer); }

// Unlike the active list, this one has no duplicate check: two calls for one customer make two
// entries.
void TM_Timeline::TryAddSpawnedCustomer(engine::GameObject* customer) {
    if (TM_Customer* found = CustomerOf(customer)) SpawnedCustomers.emplace_back(found);
}

void TM_Timeline::TryAddLeavingCustomer(engine::GameObject* customer) {
    if (TM_Customer* found = CustomerOf(customer)) LeavingCustomers.emplace_back(found);
}

void TM_Timeline::TryAddLeftoverCustomer(engine::GameObject* customer) {
    if (TM_Customer* found = CustomerOf(customer)) LeftoverCustomers.emplace_back(found);
}

void TM_Timeline::TryRemovingLeavingCustomer(engine::GameObject* customer) {
    TM_Customer* found = CustomerOf(customer);
    if (!found) return;
    auto it = std::find_if(LeavingCustomers.begin(), LeavingCustomers.end(), [found](const auto& e) { return e.Get() == found; });
    // Erases the first match only, so one call takes back one earlier add.
    if (it != LeavingCustomers.end()) LeavingCustomers.erase(it);
}

void TM_Timeline::DestroyLeavingCustomers() {
    // Empties the member before anything is destroyed, so a customer that takes itself off the
    // list while being destroyed does not upset this loop.
    const CustomerList leaving = std::move(LeavingCustomers);
    LeavingCustomers.clear();
    for (const auto& entry : leaving) DestroyObject(entry.Get());
}

// The day-end popup lives on the mechanic's in-game menu, which the screens hold.
void TM_Timeline::OnEndLevelPlayed() {
    if (TM_ShellScreens* screens = Root::Reach<TM_ShellScreens>()) screens->OpenDayEndPopup();
}

}  // namespace TimeManagement

namespace Root {

TimeManagement::TM_Timeline* Lookup<TimeManagement::TM_Timeline>::Find() {
    // Without a current world the answer is null and the service is not asked at all.
    if (!engine::World::CurrentOrNull()) return nullptr;
    return TimeManagement::HeldTimeline().Get();
}

}  // namespace Root
