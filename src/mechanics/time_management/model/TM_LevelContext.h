#pragma once
#include <functional>

namespace engine {
class World;
}  // namespace engine

namespace TimeManagement {

class TM_LevelState;
class TM_LevelCrowd;
class TM_LevelStaff;
class TM_ItemSupply;
class TM_ScoreSink;
class TM_LevelBalance;
class TM_ModelEvents;
class TM_OrderEvents;
class TM_ModelHints;

// What the gameplay model reaches of the level around it. The shell (and the guidance, for
// hints) fills it; the model sits below both, so it sees only these parts. Every part must be
// bound: a level cannot run with a missing connection.
struct TM_LevelContext {
    TM_LevelState& level;
    TM_LevelCrowd& crowd;
    TM_LevelStaff& staff;
    TM_ItemSupply& items;
    TM_ScoreSink& score;
    TM_LevelBalance& balance;
    TM_ModelEvents& events;
    TM_OrderEvents& orders;
    TM_ModelHints& hints;
};

// Hands the world's model its context; the parts must outlive the world's use of them.
void InstallLevelContext(engine::World& world, const TM_LevelContext& context);
void RemoveLevelContext(engine::World& world);
bool HasLevelContext(engine::World& world);

// The world's context. A world given none is built one by the start-up wiring's maker on first
// use; without a maker either, asking is a wiring fault (std::logic_error).
const TM_LevelContext& LevelContext(engine::World& world);

// Start-up wiring: how a world's context is built when nobody handed one over.
using TM_LevelContextMaker = std::function<TM_LevelContext(engine::World&)>;
void SetLevelContextMaker(TM_LevelContextMaker maker);

}  // namespace TimeManagement
