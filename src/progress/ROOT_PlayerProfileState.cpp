// Player state of ROOT_PlayerProfile: achievements, things seen, locations, collectibles, switches.
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "progress/Achievement.h"
#include "progress/AchievementsConfig.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/MissingSlotSpare.h"
#include "core/ROOT_TimelineData.h"

namespace Root {

namespace {

// Keeps the insertion order and drops keys that begin with the story prefix. rfind with position 0
// can match only at the start, so a key that merely contains the prefix further on is kept.
InsertionOrderedSet<std::string> WithoutStory(const InsertionOrderedSet<std::string>& keys) {
    InsertionOrderedSet<std::string> out;
    for (auto& key : keys)
        if (key.rfind(ROOT_PlayerProfile::StoryAchievementPrefix, 0) != 0) out.Add(key);
    return out;
}

}  // namespace

// A live reference: what the caller changes lands in the slot, but nothing is saved by it. With no
// slot it refers to a spare object instead, so the caller needs no null check, yet its writes
// reach no slot.
InsertionOrderedMap<std::string, int>& ROOT_PlayerProfile::GetAchievements() {
    ROOT_Slot* slot = Slot();
    return slot ? slot->achievements : SpareForMissingSlot<InsertionOrderedMap<std::string, int>>();
}

// Changes the slot only; unlike UnlockAchievement it does not call Save, so the new score waits
// for a later save.
void ROOT_PlayerProfile::AddAchievementScore(const std::string& key, int score) {
    if (ROOT_Slot* slot = Slot()) slot->achievements[key] += score;
}

void ROOT_PlayerProfile::SetAchievementScore(const std::string& key, int score) {
    if (ROOT_Slot* slot = Slot()) slot->achievements[key] = score;
}

// Saves even when the key was unlocked already. With no slot there is neither a change nor a save.
void ROOT_PlayerProfile::UnlockAchievement(const std::string& key) {
    if (ROOT_Slot* slot = Slot()) {
        slot->unlockedAchievements.Add(key);
        Save(false);
    }
}

void ROOT_PlayerProfile::OnAchievementSeen(const std::string& key) {
    if (ROOT_Slot* slot = Slot()) {
        slot->seenAchievements.Add(key);
        Save(false);
    }
}

// Gives a copy, so changing the result does not touch the slot. With includeStory false the story
// keys are filtered out of that copy only.
InsertionOrderedSet<std::string> ROOT_PlayerProfile::GetSeenAchievements(bool includeStory) const {
    ROOT_Slot* slot = Slot();
    if (!slot) return {};
    return includeStory ? slot->seenAchievements : WithoutStory(slot->seenAchievements);
}

InsertionOrderedSet<std::string> ROOT_PlayerProfile::GetUnlockedAchievements(bool includeStory) const {
    ROOT_Slot* slot = Slot();
    if (!slot) return {};
    return includeStory ? slot->unlockedAchievements : WithoutStory(slot->unlockedAchievements);
}

// Wipes the score, the unlocked and seen marks and the stage rewards of one achievement together,
// so that none of them outlives the others. It does not save: ResetAchievements and
// ResetAchievement do that once they are done.
void ROOT_PlayerProfile::ClearAchievement(Achievement& achievement) {
    if (ROOT_Slot* slot = Slot()) {
        const std::string& key = achievement.Type();
        slot->achievements.erase(key);
        slot->unlockedAchievements.Remove(key);
        slot->seenAchievements.Remove(key);
        slot->achievementsStageRewardsTaken.erase(key);
    }
    // Outside the slot check, so the achievement object is reset and the event goes out even with
    // no slot.
    achievement.Reset();
    // Comes last, so that a listener reading the profile finds the records already erased.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnAchievementReset(&achievement);
}

void ROOT_PlayerProfile::ResetAchievements() {
    AchievementsConfig* config = Reach<AchievementsConfig>();
    if (!config) return;
    // One save after the loop covers all the achievements; without a config the method has
    // returned before it, saving nothing.
    for (Achievement* achievement : config->Achievements()) ClearAchievement(*achievement);
    Save(false);
}

void ROOT_PlayerProfile::ResetAchievement(Achievement* achievement) {
    if (!achievement) return;
    ClearAchievement(*achievement);
    Save(false);
}

// The number of the last stage whose reward was taken, counted from 0; -1 when none was taken or
// there is no slot.
int ROOT_PlayerProfile::GetStageRewardTakenOfAchievement(const std::string& key) const {
    ROOT_Slot* slot = Slot();
    if (!slot) return -1;
    auto it = slot->achievementsStageRewardsTaken.find(key);
    return it == slot->achievementsStageRewardsTaken.end() ? -1 : it->second;
}

void ROOT_PlayerProfile::IncreaseStageRewardTakenOfAchievement(const std::string& key) {
    ROOT_Slot* slot = Slot();
    if (!slot) return;
    auto it = slot->achievementsStageRewardsTaken.find(key);
    // The first reward taken is stage 0, so a missing entry starts at 0 instead of being raised to
    // 1. Three calls in a row on a new key store 0, 1 and 2. Nothing is saved here.
    if (it == slot->achievementsStageRewardsTaken.end())
        slot->achievementsStageRewardsTaken[key] = 0;
    else
        ++it->second;
}

void ROOT_PlayerProfile::SetStageRewardTakenOfAchievement(const std::string& key, int stage) {
    ROOT_Slot* slot = Slot();
    if (!slot) return;
    // A missing entry is only reported; the stage is stored either way. An existing stage is
    // replaced even by a lower one.
    if (!slot->achievementsStageRewardsTaken.contains(key))
        ROOT_DebugManager::LogError("achivement stage does not exist! adding to the array!");
    slot->achievementsStageRewardsTaken[key] = stage;
}

// Holds one state for each name, so a later call replaces the earlier state. Does not save.
void ROOT_PlayerProfile::AddSeenItem(const std::string& name, const std::string& state) {
    if (ROOT_Slot* slot = Slot()) slot->seenItems[name] = state;
}

void ROOT_PlayerProfile::SetSeenUITutorial(const std::string& id) {
    ROOT_Slot* slot = Slot();
    if (!slot) return;
    auto& seen = slot->seenUITutorials;
    // The list is a plain vector, so duplicates are kept out by this search. An id seen before
    // returns here and causes no save.
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) return;
    seen.push_back(id);
    Save(false);
}

void ROOT_PlayerProfile::SetSeenChainOfUITutorials(const std::vector<std::string>& ids) {
    // Saves once for each id that is new, and not at all when all were seen.
    for (auto& id : ids) SetSeenUITutorial(id);
}

// Entries a caller adds through this reference skip the duplicate check and the save of
// SetSeenUITutorial.
std::vector<std::string>& ROOT_PlayerProfile::GetSeenUITutorials() {
    ROOT_Slot* slot = Slot();
    return slot ? slot->seenUITutorials : SpareForMissingSlot<std::vector<std::string>>();
}

void ROOT_PlayerProfile::DiscoverLocation(const std::string& location) {
    if (ROOT_Slot* slot = Slot()) {
        slot->discoveredLocations.Add(location);
        Save(false);
    }
}

// Adds the whole list and then saves once, where calling DiscoverLocation in a loop would save for
// each location. An empty list still saves.
void ROOT_PlayerProfile::DiscoverLocations(const std::vector<std::string>& locations) {
    if (ROOT_Slot* slot = Slot()) {
        for (auto& location : locations) slot->discoveredLocations.Add(location);
        Save(false);
    }
}

bool ROOT_PlayerProfile::IsLocationDiscovered(const std::string& location) const {
    ROOT_Slot* slot = Slot();
    return slot && slot->discoveredLocations.Contains(location);
}

// False for an empty list as well as for a missing slot.
bool ROOT_PlayerProfile::IsAnyLocationDiscovered(const std::vector<std::string>& locations) const {
    ROOT_Slot* slot = Slot();
    if (!slot) return false;
    for (auto& location : locations)
        if (slot->discoveredLocations.Contains(location)) return true;
    return false;
}

void ROOT_PlayerProfile::PurchaseCollectible(const std::string& id) {
    if (ROOT_Slot* slot = Slot()) {
        slot->purchasedCollectibles.Add(id);
        Save(false);
    }
}

InsertionOrderedSet<std::string>& ROOT_PlayerProfile::GetPurchasedCollectibles() {
    ROOT_Slot* slot = Slot();
    return slot ? slot->purchasedCollectibles : SpareForMissingSlot<InsertionOrderedSet<std::string>>();
}

// The price is held by the profile and not by the slot, so it is set, and Save called, even with
// no slot.
void ROOT_PlayerProfile::SetCheapestCollectiblePrice(int price) {
    cheapestCollectiblePrice = price;
    Save(false);
}

ROOT_Resources& ROOT_PlayerProfile::GetPlayersResources() {
    ROOT_Slot* slot = Slot();
    return slot ? slot->resources : SpareForMissingSlot<ROOT_Resources>();
}

// Replaces all balances and tags at once, without saving. The slot's object stays the same one, so
// a reference from GetPlayersResources() sees the new contents.
void ROOT_PlayerProfile::SetPlayersResources(const ROOT_Resources& resources) {
    if (ROOT_Slot* slot = Slot()) slot->resources = resources;
}

// The member pointer says which bool of the slot to read, so the public getters below share this
// one null check. A missing slot reads as off.
bool ROOT_PlayerProfile::GetSwitch(bool ROOT_Slot::*member) const {
    ROOT_Slot* slot = Slot();
    return slot && slot->*member;
}

// Saves even when the value does not change; with no slot the request is dropped.
void ROOT_PlayerProfile::SetSwitch(bool ROOT_Slot::*member, bool on) {
    if (ROOT_Slot* slot = Slot()) {
        slot->*member = on;
        Save(false);
    }
}

bool ROOT_PlayerProfile::GetCurrentShowHints() const { return GetSwitch(&ROOT_Slot::showHints); }

void ROOT_PlayerProfile::SetCurrentShowHints(bool on) { SetSwitch(&ROOT_Slot::showHints, on); }

bool ROOT_PlayerProfile::GetCurrentShowEventTutorials() const { return GetSwitch(&ROOT_Slot::showEventTutorials); }

void ROOT_PlayerProfile::SetCurrentShowEventTutorials(bool on) { SetSwitch(&ROOT_Slot::showEventTutorials, on); }

bool ROOT_PlayerProfile::GetCurrentPlayMusic() const { return GetSwitch(&ROOT_Slot::playMusic); }

void ROOT_PlayerProfile::SetCurrentPlayMusic(bool on) { SetSwitch(&ROOT_Slot::playMusic, on); }

bool ROOT_PlayerProfile::GetCurrentPlaySound() const { return GetSwitch(&ROOT_Slot::playSound); }

void ROOT_PlayerProfile::SetCurrentPlaySound(bool on) { SetSwitch(&ROOT_Slot::playSound, on); }

// The state can only rise: with 1 stored, a call with 0 changes nothing. Not saved here, unlike
// SetCutsceneAsWatched.
void ROOT_PlayerProfile::SetGameIntroCutsceneAsWatched(int state) {
    if (ROOT_Slot* slot = Slot(); slot && state > slot->isIntroWatched) slot->isIntroWatched = state;
}

void ROOT_PlayerProfile::SetGameOutroCutsceneAsWatched(int state) {
    if (ROOT_Slot* slot = Slot(); slot && state > slot->isOutroWatched) slot->isOutroWatched = state;
}

void ROOT_PlayerProfile::SetCutsceneAsWatched(const std::string& levelId, const ROOT_TimelineData* timeline, int state,
                                              int lastStepNumber) {
    // A null timeline also gives a null record, so the one check below covers both, and timeline
    // can be read after it.
    ROOT_LevelData* record = timeline ? GetLevelData(levelId) : nullptr;
    if (!record) return;
    // The timeline's type picks the field, which again only rises. Another type changes neither
    // field but still goes on to the save and the event.
    if (timeline->timelineType == ROOT_TimelineData::TimelineType::Intro) {
        if (record->introWatched < state) record->introWatched = state;
    } else if (timeline->timelineType == ROOT_TimelineData::TimelineType::Outro) {
        if (record->outroWatched < state) record->outroWatched = state;
    }
    Save(false);
    // Raised after the save, and also when the stored state was already as high, so listeners hear
    // of repeated viewings too. The hub takes a non-const pointer, hence the cast.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>())
        hub->OnCutsceneWatched(levelId, const_cast<ROOT_TimelineData*>(timeline), state, lastStepNumber);
}

}  // namespace Root
