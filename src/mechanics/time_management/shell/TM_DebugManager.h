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
    void CompleteLevelEvent() override {}  // TODO(fx)
    // Side objective won, critter collected, level unlocked, with the debug switch on.
    void GetBonuses() {}  // TODO(fx)
    // The profile's record of the running level: unlocked, its unlock animation played.
    virtual void UnlockLevel() {}  // TODO(fx)
    // No effects, and the main gameplay marked interrupted.
    void OnForceComplete() override {}  // TODO(fx)
    // The level manager's gameplay reset.
    void OnRewind() override {}  // TODO(fx)
    // A nested minigame ends as interrupted; the plain gameplay is left alone.
    void OnReload() override {}  // TODO(fx)
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) override { (void)levelID; }  // TODO(fx)

    // Warns about two unfinished ACT events on one actor.
    void CheckConcurentTimelineEvents(Root::TimelineEvent* te, const std::vector<Root::TimelineEvent*>& eventList) {
        (void)te;
        (void)eventList;
    }  // TODO(fx)
    void CheckConcurentTimelineEventACT(Root::TimelineEventACT* te, const std::vector<Root::TimelineEvent*>& eventList) {
        (void)te;
        (void)eventList;
    }  // TODO(fx)
};

}  // namespace TimeManagement
