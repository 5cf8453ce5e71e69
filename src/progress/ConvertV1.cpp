/*
 * Repairs a slot's level unlocking by finding levels that should be open before the furthest one
 * the player has open. LevelsToUnlock only gathers ids, and UnlockNewLevels has the profile apply
 * them. Levels already open are not gathered, so running the step again on a converted slot finds
 * nothing new.
 */
#include "progress/ConvertV1.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"

namespace Root {

void ConvertV1::Convert(ROOT_Slot& slot) {
    ROOT_DebugManager::Log("ConvertV1");
    UnlockNewLevels(slot);
}

void ConvertV1::UnlockNewLevels(ROOT_Slot& slot) {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!profile) return;  // LevelsToUnlock reported it
    // The slot is passed on explicitly, so the change goes to the one being converted.
    profile->UnlockLevelsFromList(LevelsToUnlock(slot), &slot);
}

std::vector<std::string> ConvertV1::LevelsToUnlock(const ROOT_Slot& slot) const {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    const ROOT_StoryLevelList* story = ROOT_ProgressServices::Get().storyLevels.get();
    if (!profile || !story) {
        ROOT_DebugManager::PromptWarning("ConvertV1: no profile or story levels to repair the unlocking against.");
        return {};
    }
    auto unlocked = [&](const std::string& id) { return profile->IsLevelUnlocked(id, &slot); };
    auto completed = [&](const std::string& id) { return profile->IsLevelCompleted(id, &slot); };
    auto known = [&](const std::string& id) { return slot.levelsDatas.contains(id); };

    std::string firstLevel, lastPlayerLevel;
    for (const auto& episode : story->Episodes())
        for (const std::string& id : episode.levels) {
            if (firstLevel.empty()) firstLevel = id;
            // Overwritten at each open level, so it ends as the last one in story order, even with
            // locked levels before it.
            if (unlocked(id)) lastPlayerLevel = id;
        }
    if (lastPlayerLevel.empty() || lastPlayerLevel == firstLevel) return {};

    std::vector<std::string> toUnlock;
    // A level that is open already stays as it is, its unlock animation too.
    auto add = [&](const std::string& id) {
        if (!unlocked(id) && known(id)) toUnlock.push_back(id);
    };
    auto addRun = [&](std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last) {
        // The loop below looks one step ahead, so an empty run must leave here or it would step
        // past the end.
        if (first == last) return;
        if (!completed(*first)) add(*first);
        // With A and B completed, B open and C locked, the run A, B, C adds only C. A level
        // without a record in the slot ends the run.
        for (auto it = first; it + 1 != last; ++it) {
            if (!known(*it) || !known(*(it + 1))) break;
            if (completed(*it) && !unlocked(*(it + 1))) add(*(it + 1));
        }
    };
    for (const auto& episode : story->Episodes()) {
        const std::vector<std::string>& levels = episode.levels;
        const bool anyCompleted = std::any_of(levels.begin(), levels.end(), completed);
        if (anyCompleted || levels.empty()) {
            auto last = std::find(levels.begin(), levels.end(), lastPlayerLevel);
            if (last != levels.end()) {
                // The run stops short of the furthest level, which is open already.
                addRun(levels.begin(), last);
                return toUnlock;
            }
            addRun(levels.begin(), levels.end());
        } else {
            // If the furthest level lies in an episode with nothing completed, the result is
            // empty, whatever was gathered before.
            if (std::find(levels.begin(), levels.end(), lastPlayerLevel) != levels.end()) return {};
            // An episode passed over without a completed level gets only its first level opened.
            add(levels.front());
        }
    }
    return {};
}

}  // namespace Root
