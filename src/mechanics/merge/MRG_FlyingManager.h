#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Root {
class ROOT_LevelSettings;
}

namespace Merge {

class MRG_NodeData_Flying;

// Sends waves of flying objects across the screen, from beyond its upper left corner to one
// piece beyond its lower right, for a level whose settings name a flying piece. The wait
// between waves is real time; the objects glide in game time.
class MRG_FlyingManager : public engine::Component {
public:
    MRG_FlyingSheet::MRG_FlyingSheetData flyingData;
    engine::RoutineHandle flyingRoutine;
    int32_t flyingObjectsRange = 0;
    // Objects of the current waves neither caught nor lost; each lives as long as its visual.
    std::vector<std::weak_ptr<MRG_NodeData_Flying>> FlyingObjects;
    engine::Vec2 targetPosition;
    bool isFlyingEnabled = true;

    // Run for each level after the board: clears the last level's objects and, when this one
    // flies, starts the waves once the mechanic's managers are loaded.
    void Init();
    // The same for the given settings (none: no waves).
    void Init(const Root::ROOT_LevelSettings* settings);
    // The level's settings name a flying piece, and name it with its speed, amount and
    // frequency; a level naming one without the rest is reported and has no waves.
    bool IsFlyingAvaiable() const;
    void ClearFlyingObjects();
    // One wave, at once.
    void ReleaseObjects();
    void CreateFlyingObjects();
    void FlyObjects();
    void StartFlyingRoutine();
    void StopFlyingRoutine();
    void ToggleFlying();
    void StartNewObjectsFlying() { isFlyingEnabled = true; }
    void StopNewObjectsFlying() { isFlyingEnabled = false; }
    // Loses the object: out of the list, off the board, out of the pointer's hold.
    void RemoveFlyingObject(MRG_NodeData_Flying& object);
    // Out of the list only: the object has been caught.
    void ForgetFlyingObject(const MRG_NodeData_Flying& object);

    void Update() override;

private:
    engine::Routine WaitAndStartFlyingRoutine();
    engine::Routine FlyRoutine();
    static engine::Routine AppearsOnScreenRoutine(std::weak_ptr<MRG_NodeData_Flying> object);

    engine::RoutineHandle waitRoutine_;
    bool available_ = false;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_FlyingManager> : FoundIncludingInactive<Merge::MRG_FlyingManager> {};

}  // namespace Root
