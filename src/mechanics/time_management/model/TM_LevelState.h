#pragma once
#include <functional>
#include <string>

namespace engine {
class World;
}  // namespace engine

namespace Root {
class ROOT_Timeline;
}  // namespace Root

namespace TimeManagement {

class TM_LevelData;
class TM_OrderManager;

// Where the level's play stands: its order registry, gameplay timeline and record, and
// whether its gameplay or a minigame is running. Part of the level context (TM_LevelContext.h).
class TM_LevelState {
public:
    virtual ~TM_LevelState() = default;
    virtual TM_OrderManager* OrderManager() = 0;
    virtual Root::ROOT_Timeline* GameplayTimeline() = 0;
    // The level's time-management record in the selected profile slot, or null.
    virtual TM_LevelData* LevelRecord(const std::string& levelId) = 0;
    // The level's current gameplay is running (a stock's timer runs only then).
    virtual bool IsGameplayActive() = 0;
    // The current gameplay is the level's own, not a minigame nested in it (cooking advances
    // only then).
    virtual bool IsMainGameplayCurrent() = 0;
    // A minigame interrupts the level: the playing field's countdowns stop.
    virtual bool MinigameIsActive() = 0;
    // The level's flag for an order whose minigame item is about to be served.
    virtual bool MinigameIsBeingServed() = 0;
    virtual void SetMinigameIsBeingServed(bool served) = 0;
    // Runs action when the running minigame ends.
    virtual void AddMinigameStartIntoQueue(std::function<void()> action) = 0;
};

// The world's part of its level context (see LevelContext).
TM_LevelState& LevelState(engine::World& world);

}  // namespace TimeManagement
