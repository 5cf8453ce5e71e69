/*
 * Runs a shooting minigame in which bullets fill holders and a full holder is checked against the
 * goals still to be made. OnUpdate drives a run: it advances the gun, reloads it from a queue of
 * random kinds, turns the base circle, aims while the pointer is held and fires when it is let go.
 * Gun, goals and holders report back through callbacks that hold the minigame weakly. The
 * completed flag halts play, whether the goals are met or the shots are spent, and
 * InitializeMinigame sets up the run state for both a start and a restart.
 */
#include "minigames/MinigameAim.h"

#include <algorithm>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/GunScript.h"
#include "minigames/ObjectClockWiseRotator.h"
#include "minigames/ObjectHolder.h"
#include "minigames/ObjectToCreate.h"
#include "ui/ClickCallback.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinTypes.h"

namespace Root {

namespace {

// A release this soon after a start or restart fires nothing.
constexpr float kAfterRestartDelay = 1;
constexpr int kMinigameLayer = 9;

// Null both when the object is gone and when it has no rotator, so callers need a single test.
ObjectClockWiseRotator* RotatorOf(const engine::Weak<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? o->GetComponent<ObjectClockWiseRotator>() : nullptr;
}

}  // namespace

// --- A run ---------------------------------------------------------------------------------

void MinigameAim::OnStart() {
    ROOT_Minigame::OnStart();
    // When the base start leaves the minigame finished, no run is set up.
    if (finished) return;
    InitializeMinigame();
}

void MinigameAim::InitializeMinigame() {
    ToggleShotsLeftObjectActivity(limitedShots);
    currentShotCount = availableShotsCount;
    ShowShotsLeft();
    completed = false;
    afterRestartDelay = kAfterRestartDelay;

    GunScript* gun = gunScript.Get();
    if (gun) {
        // Bullets still out from an earlier run that ended by itself come home first.
        gun->KillAllTheBullets();
        // Weak, so a callback that arrives after the minigame is gone does nothing.
        engine::Weak<MinigameAim> self(this);
        gun->Init(static_cast<float>(speedOfBullets), [self] {
            if (MinigameAim* m = self.Get()) m->CheckCurrentShotCount();
        });
        gun->viewCamera.Reset(UsedCamera());
        gun->SpawnObjects(objectsToShoot);
    }

    engine::Weak<MinigameAim> self(this);
    for (const engine::Weak<ObjectToCreate>& goal : whatToCreateObjects)
        if (ObjectToCreate* g = goal.Get()) g->Init([self] {
                if (MinigameAim* m = self.Get()) m->OnGotGoalEvent();
            });
    // One per goal entry, not per item to make; OnGotGoalEvent counts it down and ends the run at
    // zero.
    objsToMakeCounter = static_cast<int>(whatToCreateObjects.size());

    // Stays empty when shots are unlimited, so holders then have no way to end the run.
    std::function<void()> onFail;
    if (limitedShots)
        onFail = [self] {
            if (MinigameAim* m = self.Get()) m->OutOfBulletsEvent();
        };
    for (const engine::Weak<ObjectHolder>& holder : slotsHolders)
        if (ObjectHolder* h = holder.Get())
            h->Init(
                [self](ObjectHolder* full) {
                    if (MinigameAim* m = self.Get()) m->CheckIfReachesTheGoal(full);
                },
                gun, showRecipe, onFail);

    clickOnMinigameButton = false;
    readyToShoot = false;
    // Forgets the remembered collider state, so the next line really walks the holders. Otherwise
    // a flag left at true by the last run would make it return early.
    holderCollidersKnown_ = false;
    ActivateHoldersColliders();
    started = true;
    FillBulletsQueue();
}

void MinigameAim::FillBulletsQueue() {
    bulletsQueue.clear();
    // The queue is filled before the first bullet is taken from it, since an empty queue yields
    // null.
    for (int i = 0; i < kLoadedKinds; ++i) bulletsQueue.emplace_back(GetRandomBullet());
    if (GunScript* gun = gunScript.Get()) gun->SetBullet(GetBulletFromQueue());
}

engine::GameObject* MinigameAim::GetBulletFromQueue() {
    if (bulletsQueue.empty()) return nullptr;
    engine::GameObject* next = bulletsQueue.front().Get();
    bulletsQueue.erase(bulletsQueue.begin());
    // Each bullet taken is replaced at the back, so the length stays the same: from A, B, C the
    // call returns A and leaves B, C and a new random kind.
    bulletsQueue.emplace_back(GetRandomBullet());
    return next;
}

engine::GameObject* MinigameAim::GetRandomBullet() {
    GunScript* gun = gunScript.Get();
    if (!gun || gun->templates.empty()) return nullptr;
    // Only the first kLoadedKinds templates take part. With fewer templates the bound shrinks to
    // their number, so the index stays inside the list.
    const int kinds = std::min(kLoadedKinds, static_cast<int>(gun->templates.size()));
    return gun->templates[static_cast<size_t>(engine::Random::Of(engine::World::Current()).Range(0, kinds))].Get();
}

void MinigameAim::OnUpdate(float deltaTime) {
    ROOT_Minigame::OnUpdate(deltaTime);
    if (!started || completed || finished) return;
    GunScript* gun = gunScript.Get();
    if (!gun) return;
    gun->OnUpdate(deltaTime);
    // A miss may have ended the run or opened the out-of-shots question.
    if (completed || finished) return;
    if (gun->currentBulletIsEmpty()) {
        reloadCounter -= deltaTime;
        if (reloadCounter <= 0) gun->SetBullet(GetBulletFromQueue());
    }
    if (rotateBaseCircle)
        if (ObjectClockWiseRotator* rotator = RotatorOf(baseCircle)) rotator->OnUpdate(rotateObjectHolders, deltaTime);

    if (PointerHeld()) {
        if (ClickCallback* target = GetGameObject().GetComponent<ClickCallback>()) gun->FaceMouse(target->eventPosition);
        DisactivateHoldersColliders();
        // Remembers the hold, so the first frame with the pointer up fires. ShootGun clears it
        // again, which gives one shot per hold although that method is called on every frame the
        // pointer is up.
        readyToShoot = true;
    } else if (afterRestartDelay <= 0) {
        ShootGun();
    } else {
        // Runs only while the pointer is up. If 0.4 of the 1 second has passed when a hold begins,
        // 0.6 is still left at its release, and that release fires nothing because readyToShoot is
        // cleared here.
        afterRestartDelay -= deltaTime;
        readyToShoot = false;
    }
}

void MinigameAim::ShootGun() {
    GunScript* gun = gunScript.Get();
    if (readyToShoot && gun && !gun->currentBulletIsEmpty() && !clickOnMinigameButton) {
        bool shot = true;
        if (limitedShots) {
            if (currentShotCount > 0) {
                // Gets the count before this shot is taken off, so the last shot passes 1.
                shot = gun->Shoot(currentShotCount);
                if (shot) {
                    // Charged only once the gun reports a shot; a refused one costs nothing and
                    // the counter on screen stays as it was.
                    --currentShotCount;
                    ShowShotsLeft();
                }
            }
        } else {
            shot = gun->Shoot();
        }
        // Every bullet of the kind in flight: nothing happens and the bullet stays loaded.
        if (shot) {
            gunShotEvent.Raise();
            PlayMinigameSound(MinigameSoundMarker::aimGunShot);
        }
    }
    // Reset on every path, fired or not, so a refused shot is not tried again until the pointer
    // has been held anew.
    readyToShoot = false;
    clickOnMinigameButton = false;
    ActivateHoldersColliders();
}

void MinigameAim::OnButtonDown(MinigameElementButton* /*button*/) {
    // A press landing on a holder fires nothing by itself; aiming starts with the hold.
    clickOnMinigameButton = true;
    // With the flag just set this call cannot fire. It drops a pending shot, clears the flag and
    // turns the holders' colliders back on, so a hold that follows starts afresh.
    ShootGun();
}

void MinigameAim::CheckIfReachesTheGoal(ObjectHolder* holder) {
    if (!holder) return;
    ObjectToCreate* chosen = nullptr;
    for (const engine::Weak<ObjectToCreate>& goal : whatToCreateObjects) {
        ObjectToCreate* g = goal.Get();
        // Goals are tried in list order, and the first one that still needs items and fits the
        // cells takes the holder. Two goals wanting the same thing are therefore served one after
        // the other, not both at once.
        if (g && g->_currentIngredientsCount > 0 && g->IsCorrect(holder->objCells)) {
            chosen = g;
            break;
        }
    }
    // Has to wait until the goal is chosen, because IsCorrect reads these cells. They are emptied
    // even when no goal fits.
    holder->ClearCells();
    if (chosen) chosen->DeacreaseCounter();
    // Tested after the goal is counted: if that met the last goal, completed is already set and a
    // run won with its final shot is not treated as lost.
    if (limitedShots && currentShotCount <= 0 && !completed) OutOfBulletsEvent();
    if (ObjectClockWiseRotator* rotator = RotatorOf(baseCirclePrefab)) rotator->IncreaseAngle(angleToIncreas);
}

void MinigameAim::OnGotGoalEvent() {
    --objsToMakeCounter;
    PlayMinigameSound(MinigameSoundMarker::objectComplete);
    // With three goals the counter goes 2, 1, 0, and only the third call goes on to end the run.
    if (objsToMakeCounter > 0) return;
    DisableAllLeftObjectsItems();
    // Set before the delayed finish, so OnUpdate stops at once and CheckCurrentShotCount cannot
    // open the out-of-shots question during the wait.
    completed = true;
    StartRoutine(OnMinigameFinishWithDelay());
}

// The gun's callback from InitializeMinigame. It does nothing while shots remain, when shots are
// unlimited or once the run is completed.
void MinigameAim::CheckCurrentShotCount() {
    if (limitedShots && currentShotCount <= 0 && !completed) OutOfBulletsEvent();
}

void MinigameAim::OutOfBulletsEvent() {
    // Set first, so OnUpdate stays idle while the question is open and the callers that test the
    // flag do not ask again.
    completed = true;
    StopSlider();
    DisableAllLeftObjectsItems();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ConfirmationPopup* popup = ui ? ui->confirmationPopup.Get() : nullptr;
    engine::Weak<MinigameAim> self(this);
    if (!popup) {
        // Nobody can be asked: the run ends as a player who gave up would end it.
        LogWarning("no confirmation popup to offer a new start; the run ends");
        OnMinigameFinish(true);
        return;
    }
    // The first answer starts a new run and the second finishes the minigame. Both hold it weakly,
    // as the popup belongs to the UI and may still be open when the minigame is gone.
    popup->Open(
        [self] {
            if (MinigameAim* m = self.Get()) m->OnMinigameRestart();
        },
        [self] {
            if (MinigameAim* m = self.Get()) m->OnMinigameFinish(true);
        },
        ROOT_LangManager::Translate(title), ROOT_LangManager::Translate(description), ROOT_LangManager::Translate("ui_yes"),
        ROOT_LangManager::Translate("ui_no"), engine::Sprite{}, engine::Sprite{}, ButtonSkinType::confirmation,
        ButtonSkinType::cancel, true, true);
}

void MinigameAim::OnMinigameRestart() {
    // Counterpart of the StopSlider call made when the shots ran out.
    ResumeSlider();
    ROOT_Minigame::OnMinigameRestart();
    if (GunScript* gun = gunScript.Get()) gun->KillAllTheBullets();
    InitializeMinigame();
    completed = false;
}

void MinigameAim::OnCloseMiniGameByX() {
    // Bullets in flight are removed before the base class closes the minigame.
    if (GunScript* gun = gunScript.Get()) gun->KillAllTheBullets();
    ROOT_Minigame::OnCloseMiniGameByX();
}

// --- Holders and the shots-left counter ----------------------------------------------------

// Only the holders' press colliders (on the minigame input layer) give way, so the pointer
// reaches the background to aim through them; the catching triggers stay on for bullets in
// flight.
void MinigameAim::SetHolderColliders(bool enabled) {
    // Asked every frame the pointer is up or held: only a change walks the holders.
    if (holderCollidersKnown_ && holderCollidersEnabled_ == enabled) return;
    holderCollidersKnown_ = true;
    holderCollidersEnabled_ = enabled;
    for (const engine::Weak<ObjectHolder>& holder : slotsHolders)
        if (ObjectHolder* h = holder.Get())
            for (engine::Collider2D* collider : h->GetGameObject().GetComponentsInChildren<engine::Collider2D>(true))
                if (collider->GetGameObject().Layer() == kMinigameLayer) collider->SetEnabled(enabled);
}

void MinigameAim::DisactivateHoldersColliders() { SetHolderColliders(false); }

void MinigameAim::ActivateHoldersColliders() { SetHolderColliders(true); }

void MinigameAim::DisableAllLeftObjectsItems() {
    for (const engine::Weak<ObjectHolder>& holder : slotsHolders)
        if (ObjectHolder* h = holder.Get()) h->ClearCells();
}

void MinigameAim::ToggleShotsLeftObjectActivity(bool show) {
    if (engine::GameObject* o = shotsLeftObject.Get()) o->SetActive(show);
}

void MinigameAim::ShowShotsLeft() {
    engine::GameObject* o = shotsLeftObject.Get();
    // Without a counter object, or without a text beneath it, nothing is shown and play goes on.
    if (auto* text = o ? o->GetComponentInChildren<engine::TextRenderer>(true) : nullptr)
        text->text = std::to_string(currentShotCount);
}

bool MinigameAim::PointerHeld() const {
    const engine::Input& input = engine::Input::Of(GetWorld());
    if (input.GetMouseButton(0)) return true;
    // One finger still down is enough, so with two fingers the shot waits until both have lifted.
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase != engine::Touch::Phase::Ended) return true;
    return false;
}

}  // namespace Root
