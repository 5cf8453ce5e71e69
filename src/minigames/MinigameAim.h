#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace engine {
class GameObject;
class TextRenderer;
}  // namespace engine

namespace Root {

class ClickCallback;
class GunScript;
class ObjectClockWiseRotator;
class ObjectHolder;
class ObjectToCreate;

// Shooting items from the gun in the middle of a turning circle into its holders: three
// items matching a goal's recipe count for that goal, any other three are thrown away. All
// goals made wins; with limited shots, running out offers a new start.
class MinigameAim : public ROOT_Minigame {
public:
    static constexpr int kLoadedKinds = 3;  // only the first three templates are ever loaded

    std::vector<std::string> objectsToShoot;  // bullet templates, each with its own picture
    std::vector<engine::Weak<ObjectToCreate>> whatToCreateObjects;
    std::vector<engine::Weak<ObjectHolder>> slotsHolders;
    engine::Weak<GunScript> gunScript;
    int speedOfBullets = 10;
    bool limitedShots = false;
    int availableShotsCount = 0;
    engine::Weak<engine::GameObject> shotsLeftObject;
    std::string title, description;  // translation keys of the out-of-shots popup
    bool rotateBaseCircle = true;
    engine::Weak<engine::GameObject> baseCircle;
    bool rotateObjectHolders = false;
    engine::Weak<engine::GameObject> baseCirclePrefab;
    float angleToIncreas = 0;
    bool showRecipe = true;
    engine::Event<> gunShotEvent;

    bool started = false, completed = false, readyToShoot = false, clickOnMinigameButton = false;
    int currentShotCount = 0;
    int objsToMakeCounter = 0;
    float afterRestartDelay = 0;
    float reloadCounter = 0;
    std::vector<engine::Weak<engine::GameObject>> bulletsQueue;

    void OnCloseMiniGameByX() override;
    void OnStart() override;
    void OnMinigameRestart() override;
    void OnUpdate(float deltaTime) override;
    void OnButtonDown(MinigameElementButton* button) override;

    void InitializeMinigame();
    void FillBulletsQueue();
    engine::GameObject* GetBulletFromQueue();
    engine::GameObject* GetRandomBullet();
    void ShootGun();
    void CheckIfReachesTheGoal(ObjectHolder* holder);
    void OnGotGoalEvent();
    void CheckCurrentShotCount();
    void OutOfBulletsEvent();
    void DisactivateHoldersColliders();
    void ActivateHoldersColliders();
    void DisableAllLeftObjectsItems();
    void ToggleShotsLeftObjectActivity(bool show);

protected:
    // Whether the primary pointer (mouse button or a touch) is down this frame.
    virtual bool PointerHeld() const;

private:
    void ShowShotsLeft();
    void SetHolderColliders(bool enabled);
    bool holderCollidersKnown_ = false, holderCollidersEnabled_ = true;
};

}  // namespace Root
