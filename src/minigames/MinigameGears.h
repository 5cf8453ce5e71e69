#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/Gear.h"
#include "minigames/ROOT_Minigame.h"

namespace engine {
class Transform;
}

namespace Root {

// A place a gear can be dropped on: its object carries a 2D collider on the minigame layer.
struct TargetPosition {
    engine::Weak<engine::Transform> targetTransorm;
    engine::Weak<Gear> targetGear;   // the gear that belongs here
    engine::Weak<Gear> sittingGear;  // the gear placed here now

    // Moves the gear onto the target; refused (and sent home) when it would reach another
    // gear's hub. The gear that belongs here locks and greys when outlineGear is asked.
    bool PlaceGear(Gear* gear, bool outlineGear);
    bool HasGear() const { return sittingGear.Get() != nullptr; }
    Gear* GetGear() const { return sittingGear.Get(); }
    void RemoveGear() { sittingGear.Reset(nullptr); }
    void RestartTargetPosition() { sittingGear.Reset(nullptr); }
    bool CorrectGearSize() const;
};

// The gear train: the player drags the loose gears onto targets and presses play; the
// starting gear turns clockwise and drives every gear it meshes with, each the other way.
// All gears driven with no two meshing gears forced the same way wins; otherwise the
// driven gears wobble and stop, and the player may rearrange.
class MinigameGears : public ROOT_Minigame {
public:
    // A drop or a carried gear counts as on a target within this on both axes.
    static constexpr float kTargetReach = 0.5f;
    static constexpr float kAutoPlayStep = 0.2f;

    engine::Weak<Gear> startingGear;
    TargetPosition startingGearTargetPosition;
    engine::Weak<Gear> finishingGear;
    TargetPosition finishingGearTargetPosition;
    std::vector<engine::Weak<Gear>> gears;
    std::vector<TargetPosition> gearTargetPositions;
    float gearsRotationAngle = 0;  // the starting gear's degrees per second
    float scaleToIncrease = 1;
    bool ChangeObjScaleInGame = false;
    engine::Event<> onGearRotateEvent;
    engine::AudioClipPtr Placing_PickingGearsSound, GearsRotatingSound;

    bool blockPlayButton = false;
    bool engineStarted = false;
    bool isGear = false;
    bool locked = false;
    float deltaX = 0, deltaY = 0;
    engine::Weak<Gear> currentGear;
    engine::Vec3 mousePosition;
    std::vector<engine::Weak<Gear>> activeGears;  // driven in the last play, each once

    void OnMinigameFinish(bool interrupted) override;
    void OnStart() override;
    engine::Routine AutoPlayToFinish() override;
    void OnMinigameRestart() override;
    void OnPlayButtonMinigame() override;
    void OnRestartButtonMinigame() override;
    void OnButtonDown(MinigameElementButton* button) override;
    void OnButtonUp(MinigameElementButton* button) override;
    void OnButtonHold(MinigameElementButton* button) override;

    void Update() override;
    void ShowJammingAnimation();
    void FinishMiniGame();

private:
    std::vector<TargetPosition*> AllTargets();
    void EnableTargetColliders(bool enable);
    TargetPosition* TargetNear(engine::Vec3 at);
    void SendHome(Gear& gear);
    void ResetGears();
    // Gears below the minigame that the train does not list.
    std::vector<Gear*> Spares() const;
    void SeatFixedGears();
    engine::Vec3 PointerOf(MinigameElementButton* button) const;

    bool jammed_ = false;  // this play's jam has been shown
};

}  // namespace Root
