#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace engine {
class Camera;
class Collider2D;
}

namespace Root {

class HackNSlashOperative;
class HackNSlashRoom;

// A small side-scrolling fight in the level's own scene, without popup: the operative, a
// spawned story actor, fights through the rooms among this object's children in order; the
// camera follows it between rooms and locks onto each room it reaches.
class MinigameHackNSlash : public ROOT_Minigame {
public:
    MinigameHackNSlash() { minigameWithoutPopup = true; }

    std::vector<engine::Weak<HackNSlashRoom>> rooms;
    engine::Weak<HackNSlashOperative> operative;
    engine::Weak<engine::Camera> camera;
    engine::Weak<HackNSlashRoom> previousRoom, currentRoom;
    bool cameraLocked = true;
    float cameraSpeed = 5;  // units per second
    bool started = false;
    bool complete = false;

    void Init(const MinigameParameters& parameters) override;
    void OnMinigameFinish(bool interrupted) override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void HandleNestedGameplayFinish() override {}
    void Clear() override;
    float GetGameplayEndDelay() const override { return 0; }

    void InitOperative(const std::string& name);
    void OnRoomComplete(HackNSlashRoom* room);
    HackNSlashRoom* GetNextRoom(const HackNSlashRoom* room) const;
    void LockCamera();
    void UnlockCamera() { cameraLocked = false; }
    void MoveCamera(float deltaTime);
    void HandleRoomActivation();

    void Start() override;

private:
    void FindRooms();
    engine::Camera* Camera() const;
    // The level's view and the operative's place before the fight, given back at its end.
    void RememberTheLevel();
    void GiveTheLevelBack();
    // A story actor made the operative may have no colliders: it is lent a body and a reach
    // for the fight, switched off again after it so they catch no taps in the level.
    void LendColliders(engine::GameObject& actor);
    void SwitchLentColliders(bool on);

    bool roomsFound_ = false;
    bool cameraMoved_ = false;
    engine::Vec2 levelScenePosition_;
    float levelSceneScale_ = 1;
    engine::Vec3 operativeStart_;
    engine::Weak<engine::GameObject> lentTo_;
    std::vector<engine::Weak<engine::Collider2D>> lentColliders_;
};

}  // namespace Root
