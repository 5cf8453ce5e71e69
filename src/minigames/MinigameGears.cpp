/*
 * Runs a gear puzzle from dragging to judging. OnStart clears the targets, seats the two fixed
 * gears and initialises the others; the button handlers then carry one gear at a time, held in
 * currentGear, and drop it on a free target or send it home. Pressing play collects the gears
 * reached from the starting gear into activeGears, passes rotation along them and either finishes
 * the run or shows a jam. The flag engineStarted ties this together: it lets Update turn the
 * gears, blocks restarts and further plays, and is cleared by the jam callback the gears hold.
 */
#include "minigames/MinigameGears.h"

#include <algorithm>
#include <cmath>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "ui/ClickCallback.h"

namespace Root {

// --- Targets -------------------------------------------------------------------------------

bool TargetPosition::PlaceGear(Gear* gear, bool outlineGear) {
    engine::Transform* target = targetTransorm.Get();
    if (!gear || !target) return false;
    // The gear is seated and moved before the collision test, since the test needs it at its new
    // position; a refusal therefore has to undo both.
    sittingGear.Reset(gear);
    const engine::Vec3 at = target->Position();
    gear->GetTransform().SetPosition({at.x, at.y, at.z + 0.1f});
    if (gear->CollidesWithObjects(&target->GetGameObject())) {
        gear->isPlaced = false;
        RemoveGear();
        gear->GetTransform().SetPosition(gear->initialPosition);
        gear->ReturnToInitialScale();
        return false;
    }
    gear->isPlaced = true;
    if (gear == targetGear.Get() && outlineGear) gear->Lock();
    return true;
}

bool TargetPosition::CorrectGearSize() const {
    const Gear* placed = sittingGear.Get();
    const Gear* wanted = targetGear.Get();
    if (!placed) return false;
    if (placed->neighbourColliders.empty()) return true;
    return wanted && placed->rotationState == wanted->rotationState;
}

// --- A run ---------------------------------------------------------------------------------

std::vector<TargetPosition*> MinigameGears::AllTargets() {
    // The pointers lead into gearTargetPositions, so they hold only until that vector is resized.
    std::vector<TargetPosition*> all{&startingGearTargetPosition, &finishingGearTargetPosition};
    for (TargetPosition& t : gearTargetPositions) all.push_back(&t);
    return all;
}

void MinigameGears::OnStart() {
    ROOT_Minigame::OnStart();
    ToggleRestartPad(true);
    TogglePlayPad(true);
    locked = blockPlayButton = engineStarted = false;
    isGear = false;
    currentGear.Reset(nullptr);
    // A later launch of the same puzzle starts from the layout the first one found.
    ResetGears();
    for (const engine::Weak<Gear>& weak : gears)
        if (Gear* g = weak.Get()) g->SetGearHighestColliderRadius();
    // The starting gear is measured before the other gears are initialised, because each Init
    // below takes a distance derived from its colliderRadius.
    Gear* start = startingGear.Get();
    if (start) start->SetGearHighestColliderRadius();
    SeatFixedGears();

    engine::Weak<MinigameGears> self(this);
    auto jam = [self] {
        if (MinigameGears* m = self.Get()) m->ShowJammingAnimation();
    };
    if (!start) {
        LogError("no starting gear");
        return;
    }
    start->SetUpAsStartingGear(gearsRotationAngle, scaleToIncrease, jam);
    for (const engine::Weak<Gear>& weak : gears) {
        Gear* g = weak.Get();
        if (!g || g == start) continue;
        g->Init(start->colliderRadius - Gear::kMiddleInset, gearsRotationAngle, scaleToIncrease, jam);
    }
    // A spare gear that the train does not need still has a home to fly back to.
    for (Gear* g : Spares()) {
        g->SetGearHighestColliderRadius();
        g->Init(start->colliderRadius - Gear::kMiddleInset, gearsRotationAngle, scaleToIncrease, jam);
    }
}

std::vector<Gear*> MinigameGears::Spares() const {
    std::vector<Gear*> spares;
    // Only the starting gear and the listed gears are left out, so a finishing gear missing from
    // the list counts as a spare.
    for (Gear* g : GetGameObject().GetComponentsInChildren<Gear>(true)) {
        const bool listed = g == startingGear.Get() ||
                            std::any_of(gears.begin(), gears.end(), [g](const engine::Weak<Gear>& w) { return w.Get() == g; });
        if (!listed) spares.push_back(g);
    }
    return spares;
}

void MinigameGears::SeatFixedGears() {
    // Passing false keeps PlaceGear from locking these gears; OnButtonDown refuses to pick them up
    // by identity instead.
    startingGearTargetPosition.PlaceGear(startingGear.Get(), false);
    finishingGearTargetPosition.PlaceGear(finishingGear.Get(), false);
}

void MinigameGears::ResetGears() {
    // This empties the fixed gears' targets too, so callers seat those gears again afterwards.
    // Gears without an initial state are skipped, as they have nothing to return to.
    for (TargetPosition* t : AllTargets()) t->RestartTargetPosition();
    activeGears.clear();
    for (const engine::Weak<Gear>& weak : gears)
        if (Gear* g = weak.Get(); g && g->HasInitialState()) g->RestartGear();
    for (Gear* g : Spares())
        if (g->HasInitialState()) g->RestartGear();
    if (Gear* start = startingGear.Get(); start && start->HasInitialState()) start->RestartGear();
}

void MinigameGears::Update() {
    // A release away from every collider reaches no element: the carried gear is dropped
    // all the same, rather than left hanging where the pointer lost it.
    if (isGear && PrimaryPointerReleased()) OnButtonUp(nullptr);
    if (!engineStarted || locked || activeGears.empty()) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    for (const engine::Weak<Gear>& weak : activeGears)
        if (Gear* g = weak.Get()) g->OnUpdate(dt);
}

// --- Carrying ------------------------------------------------------------------------------

engine::Vec3 MinigameGears::PointerOf(MinigameElementButton* button) const {
    const ClickCallback* click = button ? button->GetClickCallback() : nullptr;
    return click ? click->eventPosition : mousePosition;
}

void MinigameGears::EnableTargetColliders(bool enable) {
    for (TargetPosition* t : AllTargets())
        if (engine::Transform* tr = t->targetTransorm.Get())
            for (engine::Collider2D* c : tr->GetGameObject().GetComponents<engine::Collider2D>()) c->SetEnabled(enable);
}

TargetPosition* MinigameGears::TargetNear(engine::Vec3 at) {
    // The reach is a square, edges included, and the first match in list order wins. For a target
    // at (2, 1), a gear at (2.5, 0.75) is near and one at (2.75, 1) is not. The two fixed targets
    // are not candidates.
    for (TargetPosition& t : gearTargetPositions) {
        const engine::Transform* tr = t.targetTransorm.Get();
        if (!tr) continue;
        const engine::Vec3 p = tr->Position();
        if (std::fabs(p.x - at.x) <= kTargetReach && std::fabs(p.y - at.y) <= kTargetReach) return &t;
    }
    return nullptr;
}

void MinigameGears::SendHome(Gear& gear) {
    gear.GetTransform().SetPosition(gear.initialPosition);
    gear.ReturnToInitialScale();
}

void MinigameGears::OnButtonDown(MinigameElementButton* button) {
    auto* gear = dynamic_cast<Gear*>(button);
    if (!gear) return;
    // A carried gear must not lose the pointer to the target beneath it.
    EnableTargetColliders(false);
    if (gear == startingGear.Get() || gear == finishingGear.Get() || gear->gearIsLocked) return;
    InvokeClick(&GetGameObject());
    PlayMinigameSound(MinigameSoundMarker::gearPlacePickup);
    currentGear.Reset(gear);
    isGear = true;
    if (ChangeObjScaleInGame) gear->ChangeObjectScale(scaleToIncrease);
    // Lifting a gear frees its target at once, so it can be dropped back on the same one.
    for (TargetPosition* t : AllTargets())
        if (t->GetGear() == gear) {
            t->RemoveGear();
            gear->isPlaced = false;
        }
    mousePosition = PointerOf(button);
    const engine::Vec3 at = gear->GetTransform().Position();
    // The grip offset keeps the gear from jumping to the pointer: grabbed at x 3.25 with the gear
    // at 3, deltaX is 0.25, and moving the pointer to 4.25 puts the gear at 4.
    deltaX = mousePosition.x - at.x;
    deltaY = mousePosition.y - at.y;
}

void MinigameGears::OnButtonHold(MinigameElementButton* button) {
    Gear* gear = currentGear.Get();
    if (!isGear || !gear) {
        ROOT_DebugManager::Log("isNotGear");
        return;
    }
    mousePosition = PointerOf(button);
    gear->GetTransform().SetPosition({mousePosition.x - deltaX, mousePosition.y - deltaY, 0});
    if (ChangeObjScaleInGame) {
        if (TargetNear(gear->GetTransform().Position())) gear->ReturnToInitialScale();
        else gear->ChangeObjectScale(scaleToIncrease);
    }
}

void MinigameGears::OnButtonUp(MinigameElementButton* /*button*/) {
    Gear* gear = currentGear.Get();
    if (!isGear || !gear) return;
    EnableTargetColliders(true);
    TargetPosition* target = TargetNear(gear->GetTransform().Position());
    // PlaceGear sends a refused gear home itself, so that branch only has to add the sound on
    // success.
    if (!target || target->HasGear()) SendHome(*gear);
    else if (target->PlaceGear(gear, true)) PlayMinigameSound(MinigameSoundMarker::gearPlacePickup);
    // One release can arrive both from the element and from Update; clearing the carry makes the
    // second call return early.
    isGear = false;
    currentGear.Reset(nullptr);
}

// --- Play ----------------------------------------------------------------------------------

void MinigameGears::OnPlayButtonMinigame() {
    // A running train has been judged already: a second press would end the run twice.
    if (blockPlayButton || engineStarted) return;
    Gear* start = startingGear.Get();
    if (!start) return;
    // Every play judges the gears as they stand now, from a clean slate.
    for (const engine::Weak<Gear>& weak : gears)
        if (Gear* g = weak.Get()) g->RefreshGear();
    start->RefreshGear();
    jammed_ = false;

    activeGears.clear();
    // Dragging moved the gears through their transforms, so physics must catch up before the
    // neighbours are looked up.
    GetWorld().Module<engine::Physics2D>().SyncTransforms();
    std::vector<Gear*> reached{start};
    for (Gear* g : start->GetNeighbourGears(nullptr, true)) reached.push_back(g);
    // A gear reached along several paths is kept once; a duplicate would be updated twice per
    // frame.
    for (Gear* g : reached)
        if (std::none_of(activeGears.begin(), activeGears.end(), [g](const engine::Weak<Gear>& w) { return w.Get() == g; }))
            activeGears.emplace_back(g);
    start->isActive = true;
    start->rotationState = RotationState::RightRotation;
    // This must be set before rotation is passed on: a clash there calls ShowJammingAnimation,
    // which clears it, and setting it later would hide the jam.
    engineStarted = true;

    for (const engine::Weak<Gear>& weak : activeGears)
        if (Gear* g = weak.Get()) g->SetRotationStatesToNeighbours();

    // An entry whose gear no longer exists counts as driven, so it cannot block a win.
    const bool allDriven = std::all_of(gears.begin(), gears.end(), [](const engine::Weak<Gear>& w) {
        const Gear* g = w.Get();
        return !g || g->isActive;
    });
    if (allDriven) {
        for (const engine::Weak<Gear>& weak : activeGears)
            if (Gear* g = weak.Get()) g->ReturnToOriginalColor();
        // Every gear can be driven and still clash, as when three gears mesh in a ring and two
        // neighbours must turn the same way. The flag is then already cleared and the run does not
        // finish.
        if (engineStarted) FinishMiniGame();
        onGearRotateEvent.Raise();
        PlayMinigameSound(MinigameSoundMarker::gearRotation);
        if (engineStarted) return;
    } else {
        ShowJammingAnimation();
    }
    // A jam leaves nothing driven: the next play is judged afresh.
    for (const engine::Weak<Gear>& weak : activeGears)
        if (Gear* g = weak.Get()) g->RefreshGear();
}

void MinigameGears::ShowJammingAnimation() {
    engineStarted = false;
    // Several clashing pairs jam the train once.
    if (jammed_) return;
    jammed_ = true;
    for (const engine::Weak<Gear>& weak : activeGears)
        if (Gear* g = weak.Get()) g->JammingAnimation();
}

void MinigameGears::FinishMiniGame() { StartRoutine(OnMinigameFinishWithDelay()); }

// --- Restart, finish, autoplay -------------------------------------------------------------

void MinigameGears::OnMinigameRestart() {
    // A restart is ignored while the train runs or autoplay is placing gears, so neither loses its
    // gears midway.
    if (engineStarted || blockPlayButton) return;
    ResetGears();
    SeatFixedGears();
    ROOT_Minigame::OnMinigameRestart();
}

void MinigameGears::OnRestartButtonMinigame() {
    if (!blockPlayButton) OnMinigameRestart();
    ROOT_Minigame::OnRestartButtonMinigame();
}

void MinigameGears::OnMinigameFinish(bool interrupted) {
    OnMinigameRestart();
    ROOT_Minigame::OnMinigameFinish(interrupted);
}

engine::Routine MinigameGears::AutoPlayToFinish() {
    // Blocks play and restart while the solution is laid out.
    blockPlayButton = true;
    isGear = false;
    currentGear.Reset(nullptr);
    EnableTargetColliders(true);
    ResetGears();
    SeatFixedGears();
    for (size_t i = 0; i < gearTargetPositions.size(); ++i) {
        TargetPosition& t = gearTargetPositions[i];
        if (t.PlaceGear(t.targetGear.Get(), true)) PlayMinigameSound(MinigameSoundMarker::gearPlacePickup);
        // The pause follows each target, even when no gear was placed; five targets take about one
        // second.
        co_await engine::WaitSeconds{kAutoPlayStep};
    }
    // The block has to be lifted first, because OnPlayButtonMinigame returns at once while it is
    // set.
    blockPlayButton = false;
    OnPlayButtonMinigame();
}

}  // namespace Root
