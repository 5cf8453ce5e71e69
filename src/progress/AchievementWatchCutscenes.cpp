/*
 * Counts first-time cutscene views in two ways: the event adds one as it happens, while
 * GetExpectedValue works out the total from the marks saved in the profile. Both ask
 * IsLevelConsidered, so they use the same level types.
 */
#include "progress/AchievementWatchCutscenes.h"

#include <algorithm>

#include "core/Reach.h"
#include "progress/AchievementsSheet.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Root {

namespace {

constexpr int WatchedToTheEnd = 2;

}  // namespace

void AchievementWatchCutscenes::SubscribeToEvents() {
    Listen(&ROOT_EventManager::CutsceneWatchedFirstTime,
           [this](const std::string& levelId, const std::string& levelType) { OnCutsceneWatched(levelId, levelType); });
}

int AchievementWatchCutscenes::GetExpectedValue() const {
    int expected = 0;
    ForEachStoryLevel([&](const std::string& levelId, const ROOT_LevelData& record) {
        if (!IsLevelConsidered(ROOT_PlayerProfile::GetLevelType(levelId, true))) return;
        // Each comparison adds 0 or 1: a level with introWatched 2 and outroWatched 1 adds 1.
        expected += (record.introWatched == WatchedToTheEnd) + (record.outroWatched == WatchedToTheEnd);
    });
    // The game's own intro and outro count once, under "CS".
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    // Without a profile or a selected slot this part adds nothing.
    if (const ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr; slot && IsLevelConsidered("CS"))
        expected += (slot->isIntroWatched == WatchedToTheEnd) + (slot->isOutroWatched == WatchedToTheEnd);
    return expected;
}

bool AchievementWatchCutscenes::ApplySettings(const AchievementRow& row, std::string&) {
    levelTypes = row.levelTypes;
    return true;
}

void AchievementWatchCutscenes::OnCutsceneWatched(const std::string&, const std::string& levelType) {
    if (IsLevelConsidered(levelType)) Score(1, true);
}

// The match is exact, letter case included, and an empty list accepts no level type.
bool AchievementWatchCutscenes::IsLevelConsidered(const std::string& levelType) const {
    return std::find(levelTypes.begin(), levelTypes.end(), levelType) != levelTypes.end();
}

}  // namespace Root
