#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/DebugKey.h"
#include "core/FindCachedIncludingInactive.h"
#include "core/InsertionOrderedMap.h"
#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseDebugManager.h"

namespace Root {
class ROOT_DebugManager;
}

namespace Merge {

// The merge side of the debug tools: keys that act on the running merge level, handed to the
// core's shortcut registry so that they work only in debug mode and a key the core already
// binds keeps the core's action rather than running twice; and the hooks through which the core's tools
// complete merge levels. Development use only.
class MRG_DebugManager : public Mechanics::BaseDebugManager {
public:
    // The mechanic's keys and their actions, filled by Init.
    Root::InsertionOrderedMap<Root::DebugKey, std::function<void()>> debug_shortcuts;

    // Hands the keys to the core's tools; a key the tools hold keeps their action.
    void Init();

    // All three: the level's managers loaded when they are not yet (with the horizontal HUD),
    // then every objective marked finished. The level does not end by itself.
    void CompleteLevelEvent() override { FinishLevelObjectives(); }
    void OnForceComplete() override { FinishLevelObjectives(); }
    void OnDebugFinish() override { FinishLevelObjectives(); }
    // The level's rewards as if it had been won with three stars and every objective; an
    // objectives manager is lent when the loaded scenes have none.
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) override;

    void OnDestroy() override;

    // The keys' actions. Through the registry each acts only while this manager is active
    // and merge is the current mechanic.
    void ResetBoard();
    // While the level's gameplay runs, the launcher's level plays again.
    void ReloadLevel();
    void ReleaseFlyingObjects();
    void ToggleFlying();

private:
    void FinishLevelObjectives();

    // The keys offered to the core's registry, those it holds for this manager, and the
    // registry.
    std::vector<Root::DebugKey> offered_, registered_;
    engine::Weak<Root::ROOT_DebugManager> tools_;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_DebugManager> : FoundIncludingInactive<Merge::MRG_DebugManager> {};

}  // namespace Root
