#include "minigames/MinigameHackNSlash.h"

#include <cmath>

#include "core/ILevelLauncher.h"
#include "core/ROOT_CameraManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "minigames/HackNSlashCharacter.h"
#include "minigames/HackNSlashRoom.h"

namespace Root {

void MinigameHackNSlash::Start() { FindRooms(); }

void MinigameHackNSlash::FindRooms() {
    if (roomsFound_) return;
    roomsFound_ = true;
    rooms.clear();
    for (HackNSlashRoom* room : GetGameObject().GetComponentsInChildren<HackNSlashRoom>(true)) {
        rooms.emplace_back(room);
        room->Init(this);
    }
    const ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    camera.Reset(cameras ? (cameras->gameplayCamera.Get() ? cameras->gameplayCamera.Get() : cameras->MainCamera()) : nullptr);
}

engine::Camera* MinigameHackNSlash::Camera() const { return camera.Get(); }

// The rooms and the operative are ready before the base set-up: in a level it nests the
// run, which starts it at once.
void MinigameHackNSlash::Init(const MinigameParameters& parameters) {
    // A launch in the frame the minigame came into the scene finds its rooms here.
    FindRooms();
    started = false;
    complete = false;
    cameraLocked = true;
    previousRoom.Reset(nullptr);
    // Every run fights the rooms from the first, as the scene placed them.
    for (const engine::Weak<HackNSlashRoom>& room : rooms)
        if (HackNSlashRoom* r = room.Get()) r->Init(this);
    currentRoom.Reset(rooms.empty() ? nullptr : rooms.front().Get());
    operative.Reset(nullptr);
    if (parameters.actors.empty()) {
        ROOT_DebugManager::LogTimelineError("Minigame Hack N Slash has to have defined operative", GetGameObject().Name(),
                                            parameters.te);
    } else {
        InitOperative(parameters.actors.front());
        if (!operative.Get())
            ROOT_DebugManager::LogTimelineError("Minigame Hack N Slash operative has to be spawned", parameters.actors.front(),
                                                parameters.te);
    }
    ROOT_Minigame::Init(parameters);
}

void MinigameHackNSlash::InitOperative(const std::string& name) {
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    bool listed = false;
    engine::GameObject* actor = launcher ? launcher->SpawnedActor(name, listed) : nullptr;
    if (!actor) return;
    HackNSlashOperative* fighter = actor->GetComponent<HackNSlashOperative>();
    if (!fighter) fighter = actor->AddComponent<HackNSlashOperative>();
    LendColliders(*actor);
    fighter->minigame.Reset(this);
    fighter->Revive();
    operative.Reset(fighter);
}

// As large as a standing actor; the reach is the shipped enemies' reach and this body's half
// width, so an enemy that stops where its own reach first finds the body is within it.
void MinigameHackNSlash::LendColliders(engine::GameObject& actor) {
    if (lentTo_.Get() != &actor) {
        SwitchLentColliders(false);
        lentColliders_.clear();
        lentTo_.Reset(&actor);
        if (actor.GetComponent<engine::Collider2D>()) return;
        auto* body = actor.AddComponent<engine::BoxCollider2D>();
        body->size = {0.8f, 1.6f};
        body->offset = {0, 0.8f};
        auto* reach = actor.AddComponent<engine::CircleCollider2D>();
        reach->radius = 1.6f;
        reach->isTrigger = true;
        lentColliders_ = {engine::Weak<engine::Collider2D>(body), engine::Weak<engine::Collider2D>(reach)};
    }
    SwitchLentColliders(true);
}

void MinigameHackNSlash::SwitchLentColliders(bool on) {
    for (const engine::Weak<engine::Collider2D>& collider : lentColliders_)
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(on);
}

void MinigameHackNSlash::OnStart() {
    ROOT_Minigame::OnStart();
    started = true;
    // Without an operative nobody can clear a room: the run ends at once, not won, and the
    // level (or the script row) goes on.
    if (!operative.Get()) {
        OnMinigameFinish(false);
        return;
    }
    RememberTheLevel();
    if (HackNSlashRoom* room = currentRoom.Get()) {
        room->Unlock();
        room->Activate();
    }
    operative->Activate();
}

void MinigameHackNSlash::RememberTheLevel() {
    cameraMoved_ = false;
    if (const ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>()) {
        levelScenePosition_ = cameras->ScenePosition;
        levelSceneScale_ = cameras->SceneScale;
    }
    if (const HackNSlashOperative* fighter = operative.Get()) operativeStart_ = fighter->GetTransform().Position();
}

// The fight is played in the level's own scene: the level goes on where it stood, with its
// view and its worker where they were, not in the last room.
void MinigameHackNSlash::GiveTheLevelBack() {
    if (HackNSlashOperative* fighter = operative.Get()) fighter->GetTransform().SetPosition(operativeStart_);
    SwitchLentColliders(false);
    if (!cameraMoved_) return;
    cameraMoved_ = false;
    if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>())
        cameras->MoveSceneCamera(levelScenePosition_, levelSceneScale_, 1, nullptr);
}

void MinigameHackNSlash::OnUpdate(float deltaTime) {
    ROOT_Minigame::OnUpdate(deltaTime);
    if (!started || complete) return;
    if (!cameraLocked) MoveCamera(deltaTime);
    HandleRoomActivation();
}

void MinigameHackNSlash::MoveCamera(float deltaTime) {
    engine::Camera* view = Camera();
    const HackNSlashRoom* from = previousRoom.Get();
    const HackNSlashRoom* to = currentRoom.Get();
    const HackNSlashOperative* fighter = operative.Get();
    if (!view || !from || !to || !fighter) return;
    const engine::Vec3 a = from->GetTransform().Position(), b = to->GetTransform().Position();
    engine::Vec2 d{b.x - a.x, b.y - a.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0) return;
    d = {d.x / length, d.y / length};
    engine::Transform& transform = view->GetTransform();
    const engine::Vec3 at = transform.Position();
    if (fighter->GetTransform().Position().x <= at.x) return;
    cameraMoved_ = true;
    transform.SetPosition({at.x + d.x * cameraSpeed * deltaTime, at.y + d.y * cameraSpeed * deltaTime, at.z});
}

void MinigameHackNSlash::HandleRoomActivation() {
    HackNSlashRoom* room = currentRoom.Get();
    engine::Camera* view = Camera();
    if (!room || room->isActive || !view) return;
    const engine::Vec3 r = room->GetTransform().Position(), c = view->GetTransform().Position();
    if (std::hypot(r.x - c.x, r.y - c.y) > room->activationDistance) return;
    LockCamera();
    room->Activate();
}

void MinigameHackNSlash::LockCamera() {
    if (ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>())
        if (const HackNSlashRoom* room = currentRoom.Get()) {
            const engine::Vec3 at = room->GetTransform().Position();
            cameras->MoveSceneCamera({at.x, at.y}, cameras->SceneScale, 1, nullptr);
            cameraMoved_ = true;
        }
    cameraLocked = true;
}

void MinigameHackNSlash::OnRoomComplete(HackNSlashRoom* room) {
    if (complete || !room) return;
    // The room behind is put away, not destroyed, so a later run finds it again.
    for (size_t i = 1; i < rooms.size(); ++i)
        if (rooms[i].Get() == room)
            if (HackNSlashRoom* before = rooms[i - 1].Get()) before->Hide();
    previousRoom.Reset(room);
    HackNSlashRoom* next = GetNextRoom(room);
    currentRoom.Reset(next);
    if (!next) {
        OnMinigameFinish(false);
        return;
    }
    cameraLocked = false;
    next->Unlock();
}

HackNSlashRoom* MinigameHackNSlash::GetNextRoom(const HackNSlashRoom* room) const {
    for (size_t i = 0; i + 1 < rooms.size(); ++i)
        if (rooms[i].Get() == room) return rooms[i + 1].Get();
    return nullptr;
}

void MinigameHackNSlash::OnMinigameFinish(bool interrupted) {
    if (finished) return;
    const bool won = !interrupted && operative.Get() && !currentRoom.Get();
    complete = true;
    started = false;
    if (HackNSlashOperative* fighter = operative.Get()) fighter->Deactivate();
    GiveTheLevelBack();
    for (const engine::Weak<HackNSlashRoom>& room : rooms)
        if (HackNSlashRoom* r = room.Get()) {
            r->isActive = false;
            for (HackNSlashRoom::EnemyWave& wave : r->enemyWaves)
                for (const engine::Weak<HackNSlashEnemy>& enemy : wave.enemies)
                    if (HackNSlashEnemy* e = enemy.Get()) e->Deactivate();
        }
    if (won) {
        onSuccess.Raise();
        _minigameSuccess = true;
    }
    // The base end: the script row finishes, the skip button returns, the finish actions,
    // the hub and the level's tick.
    ROOT_Minigame::OnMinigameFinish(interrupted);
}

void MinigameHackNSlash::Clear() { ROOT_Minigame::Clear(); }

}  // namespace Root
