// Level progress of ROOT_PlayerProfile: completion, unlocking, level order and level types.
#include <algorithm>
#include <cctype>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "framework/IMainManager.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/MissingSlotSpare.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"

namespace Root {

namespace {

using Mechanics::MechanicsConnector;

// Takes the text before the first underscore, so "3_9" gives "3". An id without an underscore
// comes back whole, because npos as a length means the rest of the string.
std::string LocationPart(const std::string& levelId) { return levelId.substr(0, levelId.find('_')); }

const ROOT_StoryLevelList* Levels() { return ROOT_ProgressServices::Get().storyLevels.get(); }

// The slot is const but the record is writable, since the map holds its entries through pointers.
// Callers change progress directly through the result, and null means no slot or no record.
ROOT_LevelData* RecordIn(const ROOT_Slot* slot, const std::string& levelId) {
    if (!slot) return nullptr;
    auto it = slot->levelsDatas.find(levelId);
    return it == slot->levelsDatas.end() ? nullptr : &it->second->RootData();
}

}  // namespace

void ROOT_PlayerProfile::RecordLevelResult(const std::string& level, const Mechanics::LevelResult& result) {
    // level may be CurrentLevel() itself, which moves on below.
    const std::string levelId = level;
    // A level without a record in the selected slot ends here: no score, no event and no save.
    ROOT_LevelData* record = GetLevelData(levelId);
    if (!record) return;
    bool firstComplete = false;
    // Must run before UpdateLevelInformation, which reads the completed flag to decide whether the
    // next level opens.
    SetLevelCompleted(levelId, *record, firstComplete, result.forceComplete);
    UpdateLevelInformation(levelId);
    // A weaker replay leaves the best score as it was.
    record->bestScore = std::max(record->bestScore, result.score);

    const ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    if (firstComplete && config && config->DisableHintsAfterCertainLevel() && levelId == config->LastLevelWithHints())
        SetCurrentShowHints(false);

    const std::vector<bool> coins(result.coins.begin(), result.coins.end());
    // Sent after the completion, current level and score have been updated, so a handler that
    // reads the profile sees the new state.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnLevelComplete(levelId, firstComplete, coins);
    ForcedSave(false);
}

// Completes the level once its first star is reached, meaning a value of zero or more, or at once
// when forced. firstComplete is only ever raised to true here, so the caller must start it at
// false.
void ROOT_PlayerProfile::SetLevelCompleted(const std::string& /*levelId*/, ROOT_LevelData& record, bool& firstComplete,
                                           bool forceComplete) {
    const bool firstStar = !record.stars.empty() && record.stars.front() >= 0;
    if ((!record.completed && firstStar) || forceComplete) {
        record.completed = true;
        firstComplete = true;
    }
}

// Moves the current level on after a result. The early branch handles the furthest open level of
// the current level's episode; the rest handles replays and levels finished out of order.
void ROOT_PlayerProfile::UpdateLevelInformation(const std::string& level) {
    // level may be CurrentLevel() itself, which moves on below.
    const std::string levelId = level;
    const std::string next = GetOffsetLevel(levelId, 1);
    const bool finishedCompleted = IsLevelCompleted(levelId);
    const std::string episode = LastUnlockedEpisodeName();
    // The episode is that of currentLevel, so this must be worked out before CurrentLevel(next)
    // changes it.
    const bool lastOfEpisode = !episode.empty() && GetLastLevelUnlockedOnEpisode(episode) == levelId;
    if (!IsLevelUnlocked(next) && finishedCompleted && lastOfEpisode) {
        // This call also unlocks the next level's record if the game already reaches that far.
        CurrentLevel(next);
        if (ShouldSetCurrentEpisode()) CurrentEpisode(GetEpisodeIdFromLevelName(next));
        // Compares the id prefixes: going from "3_9" to "4_1" stores a transition, going from
        // "3_8" to "3_9" does not. The pair stays until ResetLocationTransition.
        if (LocationPart(levelId) != LocationPart(next)) {
            _locationTransitionFrom = levelId;
            _locationTransitionTo = next;
        }
        return;
    }
    // Finishing an earlier level never pulls the current one back: with the current level at
    // number 7, a replay of number 4 changes nothing here.
    if (GetLevelNumber(currentLevel) < GetLevelNumber(levelId)) CurrentLevel(levelId);
    // Covers a gap: when a later level of the episode is already open, the one right after the
    // finished level is still opened, provided it has a record and is available in the game.
    if (ROOT_LevelData* nextRecord = GetLevelData(next);
        nextRecord && !nextRecord->unlocked && IsLevelAvailableInGame(next) && finishedCompleted) {
        nextRecord->unlocked = true;
        CurrentLevel(next);
    }
}

// An empty id is ignored, so stepping past the end of the story keeps the current level. Otherwise
// the current level always changes, but its record is unlocked only if the level is available in
// the game.
void ROOT_PlayerProfile::CurrentLevel(const std::string& value) {
    if (value.empty()) return;
    ROOT_DebugManager::LogByUser("CurrentLevel: " + value);
    currentLevel = value;
    if (ROOT_LevelData* record = GetLevelData(value); record && IsLevelAvailableInGame(value)) record->unlocked = true;
}

std::optional<std::string> ROOT_PlayerProfile::LastPlayedLevel() const {
    ROOT_Slot* slot = SelectedSlot();
    return slot ? slot->lastPlayedLevel : std::nullopt;
}

void ROOT_PlayerProfile::LastPlayedLevel(const std::string& value) {
    // Playing a level can only move the current level forward, and an empty current level is left
    // empty.
    if (!currentLevel.empty() && GetLevelNumber(currentLevel) < GetLevelNumber(value)) CurrentLevel(value);
    if (!value.empty())
        if (ROOT_Slot* slot = SelectedSlot()) slot->lastPlayedLevel = value;
}

// Updates the play date and today's play count, announces the first play of a new day, then saves.
// The save happens even if this level has no record.
void ROOT_PlayerProfile::RecordLevelPlayed(const std::string& levelId, SaveDateTime now) {
    using namespace std::chrono;
    ROOT_Slot* slot = SelectedSlot();
    if (!slot) return;
    const sys_days today = floor<days>(now);
    SaveDateTime latest = MinSaveDateTime();
    // The latest date over all levels must be found before this level's own date is overwritten
    // below; otherwise the last day would always be today and no new day would be noticed.
    for (const auto& [id, data] : slot->levelsDatas)
        if (data) latest = std::max(latest, data->RootData().lastPlayedDate);
    const bool playedBefore = latest > MinSaveDateTime();
    const sys_days lastDay = floor<days>(latest);
    // The very first play counts as a new day. A clock set back does not, because today must be
    // later than the last day.
    const bool newDay = !playedBefore || today > lastDay;
    // An absence of exactly NewDayResetCapDays does not count; it takes at least one day more. A
    // first play is never an absence.
    const bool beenAway = playedBefore && today - lastDay > days(NewDayResetCapDays);
    if (ROOT_LevelData* record = GetLevelData(levelId)) {
        const bool sameDay = record->lastPlayedDate > MinSaveDateTime() && floor<days>(record->lastPlayedDate) == today;
        // A level played twice today goes to 3, while one last played yesterday starts again at 1.
        record->todaysPlaysCount = sameDay ? record->todaysPlaysCount + 1 : 1;
        record->lastPlayedDate = now;
    }
    if (newDay)
        if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnNewDay(beenAway);
    Save(false);
}

// A null slot means the selected one, and a missing record counts as locked.
bool ROOT_PlayerProfile::IsLevelUnlocked(const std::string& levelId, const ROOT_Slot* slot) const {
    const ROOT_LevelData* record = RecordIn(slot ? slot : SelectedSlot(), levelId);
    return record && record->unlocked;
}

bool ROOT_PlayerProfile::IsLevelCompleted(const std::string& levelId, const ROOT_Slot* slot) const {
    const ROOT_LevelData* record = RecordIn(slot ? slot : SelectedSlot(), levelId);
    return record && record->completed;
}

// Opens the level without asking IsLevelAvailableInGame and without moving the current level. Ids
// without a record are skipped, and nothing is saved here.
void ROOT_PlayerProfile::UnlockLevel(const std::string& levelId, ROOT_Slot* slot) {
    // No unlock animation for a level opened this way.
    if (ROOT_LevelData* record = RecordIn(slot ? slot : SelectedSlot(), levelId)) {
        record->unlocked = true;
        record->unlockAnimationPlayed = true;
    }
}

void ROOT_PlayerProfile::UnlockLevelsFromList(const std::vector<std::string>& levelIds, ROOT_Slot* slot) {
    for (auto& id : levelIds) UnlockLevel(id, slot);
}

void ROOT_PlayerProfile::SetUnlockAnimationPlayed(const std::string& levelId) {
    if (ROOT_LevelData* record = GetLevelData(levelId))
        record->unlockAnimationPlayed = true;
    else
        ROOT_DebugManager::PromptWarning("SetUnlockAnimationPlayed: no level record for " + levelId);
}

ROOT_LevelData* ROOT_PlayerProfile::GetLevelData(const std::string& levelId) const {
    return RecordIn(SelectedSlot(), levelId);
}

// Gives the whole entry, where GetLevelData gives only its RootData part.
LevelData* ROOT_PlayerProfile::GetAllLevelData(const std::string& levelId) const {
    ROOT_Slot* slot = SelectedSlot();
    if (!slot) return nullptr;
    auto it = slot->levelsDatas.find(levelId);
    return it == slot->levelsDatas.end() ? nullptr : it->second.get();
}

// A reference has to refer to something, so with no slot selected the caller gets a spare map that
// belongs to no slot.
ROOT_Slot::LevelsMap& ROOT_PlayerProfile::AllLevelsDatas() {
    ROOT_Slot* slot = SelectedSlot();
    return slot ? slot->levelsDatas : SpareForMissingSlot<ROOT_Slot::LevelsMap>();
}

// Without a config, or with a blank last level, nothing is held back. Otherwise the level must be
// in the story list and not come after the configured last level.
bool ROOT_PlayerProfile::IsLevelAvailableInGame(const std::string& levelId) const {
    const ROOT_MainConfig* config = Reach<ROOT_MainConfig>();
    if (!config || StringExtension::IsBlank(config->LastLevel())) return true;
    const ROOT_StoryLevelList* levels = Levels();
    if (!levels || levels->IndexOf(levelId) < 0) return false;
    // A story-only level opens with the level before it.
    if (IsLevelML(levelId)) {
        const std::string previous = GetPreviousLevel(levelId);
        // Repeats for a run of such levels. If the last level is number 10 and 11 and 12 are both
        // of this kind, 12 asks 11, 11 asks 10, and both are available. One at the very start of
        // the story has no predecessor and goes on to the number test.
        if (!previous.empty()) return IsLevelAvailableInGame(previous);
    }
    return IsLevelBeforeLevel(levelId, config->LastLevel());
}

// Inclusive: a level counts as before itself, which is what makes the configured last level
// available.
bool ROOT_PlayerProfile::IsLevelBeforeLevel(const std::string& first, const std::string& second) const {
    return GetLevelNumber(second) >= GetLevelNumber(first);
}

// An empty result marks either end of the story. The backward walk in GetLevelNumber stops on it.
std::string ROOT_PlayerProfile::GetOffsetLevel(const std::string& levelId, int offset) const {
    const ROOT_StoryLevelList* levels = Levels();
    if (!levels) return "";
    const long target = static_cast<long>(levels->IndexOf(levelId)) + offset;
    if (target < 0 || target >= static_cast<long>(levels->Levels().size())) return "";
    return levels->Levels()[static_cast<size_t>(target)].id;
}

// Numbers count from 1 at the start of the story and include the level itself. No id at all gives
// -1, which sorts below a blank id.
int ROOT_PlayerProfile::GetLevelNumber(const std::optional<std::string>& levelId, bool countOnlySameType) const {
    if (!levelId) return -1;
    // Every level counts: the story list knows the answer without walking back.
    if (!countOnlySameType) {
        const ROOT_StoryLevelList* levels = Levels();
        // Matches what a walk back would find without a list: one step for a real id, none for a
        // blank one.
        if (!levels) return StringExtension::IsBlank(*levelId) ? 0 : 1;
        return levels->CountBackFrom(*levelId);
    }
    // Counts only levels sharing this one's type, so in a story of types A, B, A the third level
    // has number 2.
    const std::string type = GetLevelType(*levelId, true);
    int count = 0;
    for (std::string id = *levelId; !StringExtension::IsBlank(id); id = GetOffsetLevel(id, -1))
        if (GetLevelType(id, true) == type) ++count;
    return count;
}

// Turns a number counted from 1 into a list index counted from 0, so 1 gives the first level of
// the story. Anything outside the list gives no value.
std::optional<std::string> ROOT_PlayerProfile::GetLevelByNumber(int number) const {
    const ROOT_StoryLevelList* levels = Levels();
    if (!levels || number < 1 || number > static_cast<int>(levels->Levels().size())) return std::nullopt;
    return levels->Levels()[static_cast<size_t>(number - 1)].id;
}

// This is the text written in the story list for display; it need not equal the position
// GetLevelNumber counts.
std::string ROOT_PlayerProfile::GetLevelVisibleNumber(const std::string& levelId) const {
    const ROOT_StoryLevelList* levels = Levels();
    const ROOT_StoryLevelList::Level* level = levels ? levels->FindLevel(levelId) : nullptr;
    return level ? level->number : "";
}

// Looks in three places: the IsLevelML test first, then the type given for the location in the
// story list, and last the location name itself. With isStoryLevel false the second step is
// skipped.
std::string ROOT_PlayerProfile::GetLevelType(const std::string& levelId, bool isStoryLevel) {
    if (levelId.empty()) return "";
    if (IsLevelML(levelId)) return MechanicsConnector::GetMechanicKey(Mechanics::MechanicsEnum::MYSTERY_LOCATION);
    const std::string scene = GetLocationNameFromLevelName(levelId);
    const ROOT_StoryLevelList* levels = Levels();
    const ROOT_StoryLevelList::Location* location = levels && isStoryLevel ? levels->FindLocation(scene) : nullptr;
    if (location) {
        if (StringExtension::IsBlank(location->type)) {
            // Reported, not thrown: one bad row must not stop the profile from loading.
            ROOT_DebugManager::PromptError("StoryLevel's location " + scene + " is without type in " +
                                           levels->mainSpreadsheetName + "/" + levels->locationsSheetName + "!");
            ROOT_DebugManager::LogError("StoryLevel's location " + scene + " is without type!");
            return "";
        }
        // Turning the name into a mechanic and back yields the connector's own key. An unknown
        // name is logged and falls through to the lookup by location name.
        try {
            return MechanicsConnector::GetMechanicKey(MechanicsConnector::GetMechanicType(location->type));
        } catch (const Mechanics::MechanicNotFoundError&) {
            ROOT_DebugManager::LogError("Mechanic not found: " + location->type);
        }
    }
    return MechanicsConnector::GetLocationType(scene);
}

bool ROOT_PlayerProfile::IsLevelML(const std::string& levelId) {
    const ROOT_StoryLevelList* levels = Levels();
    if (!levels) return false;
    const ROOT_StoryLevelList::Location* location = levels->FindLocation(GetLocationNameFromLevelName(levelId));
    if (!location) return false;
    // A location without a gameplay document counts as well, whatever type it is given.
    return location->type == "ML" || StringExtension::IsBlank(location->gameplayDocument);
}

std::string ROOT_PlayerProfile::GetLocationNameFromLevelName(const std::string& levelId) {
    const ROOT_StoryLevelList* levels = Levels();
    const ROOT_StoryLevelList::Level* level = levels ? levels->FindLevel(levelId) : nullptr;
    return level ? level->location : "";
}

int ROOT_PlayerProfile::GetLocationNumberFromLevelName(const std::string& levelId) {
    const std::string scene = GetLocationNameFromLevelName(levelId);
    const std::string number = scene.substr(0, scene.find('_'));
    // At most nine digits are accepted, so the largest value, 999999999, fits in an int and stoi
    // cannot throw. "12_forest" gives 12, and "forest_12" gives -1.
    if (number.empty() || number.size() > 9 ||
        !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return -1;
    return std::stoi(number);
}

// Goes from the level's type to its mechanic, then to that mechanic's main manager, which holds
// the sheets by location. The sheet stays owned there, and a break after the mechanic is found is
// logged and gives null.
ROOT_LevelsSheet* ROOT_PlayerProfile::GetSheetLevelData(const std::string& levelId) const {
    const std::string location = GetLocationNameFromLevelName(levelId);
    Mechanics::MechanicsModel* model =
        MechanicsConnector::PeekMechanicsModel(MechanicsConnector::GetMechanicType(GetLevelType(levelId, true)));
    if (Mechanics::IMainManager* main = model ? model->MainManager.Get() : nullptr) {
        auto it = main->LocationsLevels().find(location);
        if (it != main->LocationsLevels().end() && it->second) return it->second.get();
    }
    ROOT_DebugManager::LogError("There is no " + levelId + " in " + location +
                                " sheet. Sheet is not loaded or is invalid.");
    return nullptr;
}

Difficulty ROOT_PlayerProfile::CurrentDifficulty() const {
    ROOT_Slot* slot = SelectedSlot();
    return slot ? slot->GetDifficulty() : Difficulty::Medium;
}

// Static, so it looks the profile up itself and falls back to Medium when there is none. The same
// id serves as content and level.
LevelSession ROOT_PlayerProfile::SessionFor(const std::string& contentId, const LevelSkips& skips) {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    return {.contentId = contentId,
            .levelId = contentId,
            .difficulty = profile ? profile->CurrentDifficulty() : Difficulty::Medium,
            .skips = skips};
}

void ROOT_PlayerProfile::SetCurrentDifficulty(Difficulty value) {
    if (ROOT_Slot* slot = SelectedSlot()) slot->SetDifficulty(value);
}

// Counts the stars reached, those with a value of zero or more, and caps the count at Hard and at
// the last star index. Three stars all reached count 3, which is cut to 2 at most.
int ROOT_PlayerProfile::GetDifficultyFromStars(const ROOT_LevelData* record) {
    if (!record) return 0;
    const int reached = static_cast<int>(std::count_if(record->stars.begin(), record->stars.end(), [](int s) { return s >= 0; }));
    const int highest = std::min(static_cast<int>(Difficulty::Hard), static_cast<int>(record->stars.size()) - 1);
    // An empty star list makes highest -1, and clamp needs an upper bound no lower than its lower
    // one, hence the max with 0.
    return std::clamp(reached, 0, std::max(highest, 0));
}

// Reading does not clear the pair; both strings are empty when no transition is waiting.
void ROOT_PlayerProfile::GetLocationTransition(std::string& from, std::string& to) const {
    from = _locationTransitionFrom;
    to = _locationTransitionTo;
}

void ROOT_PlayerProfile::ResetLocationTransition() {
    _locationTransitionFrom.clear();
    _locationTransitionTo.clear();
}

std::vector<std::string> ROOT_PlayerProfile::GetEpisodeLevels(const std::string& episodeId) const {
    const ROOT_StoryLevelList* levels = Levels();
    const ROOT_StoryLevelList::Episode* episode = levels ? levels->FindEpisode(episodeId) : nullptr;
    return episode ? episode->levels : std::vector<std::string>{};
}

std::string ROOT_PlayerProfile::GetEpisodeIdFromLevelName(const std::string& levelId) const {
    const ROOT_StoryLevelList* levels = Levels();
    const ROOT_StoryLevelList::Level* level = levels ? levels->FindLevel(levelId) : nullptr;
    return level ? level->episode : "";
}

// Reads the digits after the first underscore, or the trailing digits if there is none:
// "episode_12" gives 12 and "Episode7" gives 7. Reading stops at the first other character, and no
// digits give 0.
int ROOT_PlayerProfile::GetEpisodeNumberFromName(const std::string& episodeId) {
    const size_t underscore = episodeId.find('_');
    // npos + 1 is 0: an id of digits only is its own number.
    const size_t from = underscore == std::string::npos ? episodeId.find_last_not_of("0123456789") + 1 : underscore + 1;
    int number = 0;
    for (size_t i = from; i < episodeId.size() && std::isdigit(static_cast<unsigned char>(episodeId[i])); ++i) {
        // Stops before the next multiplication could overflow: from 100000000 one more digit gives
        // at most 1000000009, which still fits in an int.
        if (number > 100000000) break;
        number = number * 10 + (episodeId[i] - '0');
    }
    return number;
}

// Falls back to the first level when none is open, so an empty result means the episode is unknown
// or has no levels.
std::string ROOT_PlayerProfile::GetLastLevelUnlockedOnEpisode(const std::string& episodeId) const {
    const std::vector<std::string> levels = GetEpisodeLevels(episodeId);
    if (levels.empty()) return "";
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (IsLevelUnlocked(*it)) return *it;
    return levels.front();
}

// Follows the current level, not the stored currentEpisode, so the two can differ.
std::string ROOT_PlayerProfile::LastUnlockedEpisodeName() const {
    return currentLevel.empty() ? "" : GetEpisodeIdFromLevelName(currentLevel);
}

// Reading may fill in the episode of the story's first level. It writes the member directly, so no
// OnEpisodeChanged is sent for this default.
const std::string& ROOT_PlayerProfile::CurrentEpisode() {
    if (ShouldSetFirstEpisode())
        if (const ROOT_StoryLevelList* levels = Levels(); levels && !levels->Levels().empty())
            currentEpisode = levels->Levels().front().episode;
    return currentEpisode;
}

// An empty id is ignored, so a failed episode lookup keeps the old value. Any other id raises the
// event, even if it equals the current one.
void ROOT_PlayerProfile::CurrentEpisode(const std::string& value) {
    if (value.empty()) return;
    currentEpisode = value;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnEpisodeChanged(value);
}

}  // namespace Root
