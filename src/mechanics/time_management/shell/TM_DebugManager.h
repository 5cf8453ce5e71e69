#pragma once
#include <string>
#include <vector>

#include "mechanics/gameplay/BaseDebugManager.h"

namespace Root {
class TimelineEvent;
class TimelineEventACT;
}  // namespace Root

namespace TimeManagement {

// The time-management answer to the debug tools: grants the level's bonuses, raises the
// score to the third star, stops the level's effects, resets the gameplay and settles the
// rewards of levels completed by the tools. Development use only.
class TM_DebugManager : public Mechanics::BaseDebugManager {
public:
    // Bonuses, then the main gameplay's score raised to the current gameplay's third star.
    void CompleteLevelEvent() override;
    // Side objective won, critter collected, level unlocked, with the debug switch on.
    void GetBonuses();
    // The profile's record of the running level: unlocked, its unlock animation played.
    virtual void UnlockLevel();
    // No effects, and the main gameplay marked interrupted.
    void OnForceComplete() override;
    // The level manager's gameplay reset.
    void OnRewind() override;
    // A nested minigame ends as interrupted; the plain gameplay is left alone.
    void OnReload() override;
    // The main gameplay's debug result (medium, three stars, objective, critter) turned into
    // the level's rewards by the profile; an objective lent for it goes again.
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) override;

    // Warns about two unfinished ACT events on one actor.
    void CheckConcurentTimelineEvents(Root::TimelineEvent* te, const std::vector<Root::TimelineEvent*>& eventList);
    void CheckConcurentTimelineEventACT(Root::TimelineEventACT* te, const std::vector<Root::TimelineEvent*>& eventList);
};

}  // namespace TimeManagement
