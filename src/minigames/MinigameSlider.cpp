/*
 * Slides a token in straight lines over a grid until something stops it. A pad press casts a ray
 * from the token, and what it hits sets the destination: the goal's cell, the cell before an
 * obstacle or, with no hit, a lost move. While the token moves, OnUpdate passes it the destination
 * and direction each frame, then turns its crush signal into an event and starts the finish once
 * it reaches the goal. OnStart builds the board and opens the pads through minigameStarted.
 */
#include "minigames/MinigameSlider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "minigames/GridBuilder.h"

namespace Root {

namespace {

// Takes x and y from a cell but keeps the depth given, so placing an object does not change its
// draw depth.
engine::Vec3 Planar(engine::Vec3 p, float z) { return {p.x, p.y, z}; }

}  // namespace

// Tests an index from the scene before the grid is asked for that cell. A failure is logged under
// the name in what, and a missing grid counts as one of 0 cells.
bool MinigameSlider::ValidIndex(int index, const char* what) const {
    GridBuilder* grid = _grid.Get();
    if (grid && grid->Contains(index)) return true;
    LogError(std::string(what) + " index " + std::to_string(index) + " is off the grid of " +
             std::to_string(grid ? grid->Size() : 0) + " cells");
    return false;
}

// --- Start ---------------------------------------------------------------------------------

void MinigameSlider::OnStart() {
    _grid.Reset(GetGameObject().GetComponent<GridBuilder>());
    GridBuilder* grid = _grid.Get();
    sliderScript.Reset(slider ? slider->GetComponent<SliderScript>() : nullptr);
    // Without a grid, a token or the spawn and goal cells on it there is no puzzle to play: the
    // run ends at once, not won, so a level goes on.
    const bool playable = grid && sliderScript && ValidIndex(PlayerSpawnPositionIndex, "Spawn") &&
                          ValidIndex(TargetPositionIndex, "Target");
    if (!playable) {
        if (!grid || !sliderScript) LogError("needs a GridBuilder on its object and a token with a SliderScript");
        ROOT_Minigame::OnStart();
        // The base's start may already have ended the run, and a run is not ended twice.
        if (!finished) OnMinigameFinish(true);
        return;
    }

    // Scenes bind no event listeners: a bump cracks the obstacle it stopped at.
    if (!crushBound_) {
        // The listener is added once for all starts: a second one would crack the obstacle twice
        // for one bump.
        crushBound_ = true;
        engine::Weak<MinigameSlider> me(this);
        onCrushableCrush.Add(this, [me](engine::GameObject*) {
            if (MinigameSlider* m = me.Get()) m->CrushActiveObject();
        });
    }
    // The goal and the crackable obstacles are made at the first start and placed again at
    // every later one: new copies would leave the old colliders in the rays' way.
    if (!target) {
        engine::GameObject* made = engine::SceneLoader::InstantiateTemplate(GetWorld(), TargetPrefab, &GetGameObject());
        if (!made) LogError("goal template " + TargetPrefab + " not found");
        target.Reset(made);
    }
    // The list is built afresh from the grid's own colliders and then the crackable copies. It
    // decides what can stop the token: a ray that hits something outside it, other than the goal,
    // causes no move.
    CrushableObsticles.clear();
    TogglePads(true);
    ToggleRestartPad(true);
    blockInput = false;
    FillObsticlesDictionary(grid->GetObjectsWithColliders());
    ShowWalls(enableWalls);
    SetCrushableObjects();
    PlaceToken();
    if (engine::GameObject* t = target.Get()) {
        const engine::Vec3 goal = grid->GetElementPosition(TargetPositionIndex);
        t->GetTransform().SetPosition(Planar(goal, t->GetTransform().Position().z));
    }
    SliderScript* token = sliderScript.Get();
    // The token keeps this callback, so it holds the minigame weakly and does nothing once the
    // minigame is gone.
    engine::Weak<MinigameSlider> self(this);
    token->Init(
        speed,
        [self] {
            if (MinigameSlider* m = self.Get()) m->OnMinigameRestart();
        },
        &onSliderBump, grid->GetElementPosition(TargetPositionIndex));
    token->viewCamera.Reset(UsedCamera());
    minigameStarted = true;
    grid->SetNumbersActive(false);
    // A win leaves this set; clearing it lets OnUpdate test for the goal again in this run.
    onSuccesInitialized = false;
    ROOT_Minigame::OnStart();
}

void MinigameSlider::FillObsticlesDictionary(const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* o : objects) CrushableObsticles.emplace_back(o);
}

void MinigameSlider::ShowWalls(bool show) {
    GridBuilder* grid = _grid.Get();
    for (int index : invisibleWallsIndexes)
        if (ValidIndex(index, "Wall")) grid->GetGridElement(index).ShowCollider(show);
}

// Reuses the copies of earlier starts in order and makes new ones only when the list needs more.
// With two copies and three cells, two are moved and a third is made; with one cell, the second
// copy is switched off. An index off the grid uses up no copy.
void MinigameSlider::SetCrushableObjects() {
    GridBuilder* grid = _grid.Get();
    // Dead copies go first, because the loop below uses the pointer of a kept copy without testing
    // it.
    std::erase_if(crushables_, [](const engine::Weak<CrushableObject>& c) { return !c; });
    size_t made = 0;
    for (int index : CrushableObsticlePositionIndexes) {
        if (!ValidIndex(index, "Crushable obstacle")) continue;
        if (made == crushables_.size()) {
            engine::GameObject* o = engine::SceneLoader::InstantiateTemplate(GetWorld(), CrushableObsticlePrefab, &GetGameObject());
            auto* crushable = o ? o->GetComponent<CrushableObject>() : nullptr;
            if (!crushable) {
                LogError("crushable obstacle template " + CrushableObsticlePrefab + " has no CrushableObject");
                // An object without the component cannot be cracked or reused, so it is not left
                // standing in the scene.
                if (o) GetWorld().Destroy(o);
                continue;
            }
            crushables_.emplace_back(crushable);
        }
        CrushableObject* crushable = crushables_[made++].Get();
        engine::Transform& t = crushable->GetTransform();
        t.SetPosition(Planar(grid->GetElementPosition(index), t.Position().z));
        // An earlier run may have cracked this copy through and switched it off, so it is shown
        // and given its full strength again.
        crushable->GetGameObject().SetActive(true);
        crushable->Init(crushesCanTake);
        CrushableObsticles.emplace_back(&crushable->GetGameObject());
    }
    // Copies left over from a longer list stand nowhere this time.
    for (size_t i = made; i < crushables_.size(); ++i)
        if (CrushableObject* c = crushables_[i].Get()) c->GetGameObject().SetActive(false);
}

void MinigameSlider::PlaceToken() {
    engine::GameObject* token = slider.Get();
    GridBuilder* grid = _grid.Get();
    if (!token || !grid) return;
    const engine::Vec3 spawn = grid->GetElementPosition(PlayerSpawnPositionIndex);
    // The token stands one unit less in z than its cell, which keeps the two apart in depth.
    token->GetTransform().SetPosition({spawn.x, spawn.y, spawn.z - 1});
    positionIndex = currentPositionIndex = PlayerSpawnPositionIndex;
}

// --- Pads ----------------------------------------------------------------------------------

void MinigameSlider::OnPad(SliderDirection direction) {
    SliderScript* token = sliderScript.Get();
    // A press counts only while the token is at rest: a ray cast in mid-slide would start between
    // cells. Autoplay shuts the pads through blockInput.
    if (!minigameStarted || !token || token->Moving || blockInput) return;
    OnDirectionEvent(direction);
}

engine::Vec2 MinigameSlider::GetVectorDirection(SliderDirection direction) {
    switch (direction) {
        case SliderDirection::Up: return {0, 1};
        case SliderDirection::Down: return {0, -1};
        case SliderDirection::Left: return {-1, 0};
        case SliderDirection::Right: return {1, 0};
    }
    return {};
}

int MinigameSlider::getPositionIndexByDirectionAndTargetElementPosition(SliderDirection direction, int obstacleIndex) const {
    // The cell on the token's side of the obstacle: one step back against the slide.
    static constexpr SliderDirection kBack[] = {SliderDirection::Down, SliderDirection::Up, SliderDirection::Right,
                                                SliderDirection::Left};
    GridBuilder* grid = _grid.Get();
    // The table is read by the direction's numeric value, so its entries must stay in the enum's
    // order. Without a grid the answer is -1, which the caller takes as no slide.
    return grid ? grid->Neighbour(obstacleIndex, static_cast<int>(kBack[static_cast<int>(direction)])) : -1;
}

// Only records the move; OnUpdate carries it out over the next frames. The token must exist. The
// result lets the caller note in one step that a slide began.
bool MinigameSlider::StartMove(engine::Vec3 to) {
    SliderScript* token = sliderScript.Get();
    destination = to;
    token->Moving = true;
    return true;
}

// Decides a whole slide from one ray, relying on OnPad for a live token at rest. The direction is
// stored because OnUpdate needs it as long as the slide lasts.
void MinigameSlider::OnDirectionEvent(SliderDirection direction) {
    SliderScript* token = sliderScript.Get();
    GridBuilder* grid = _grid.Get();
    const engine::Vec2 dir = GetVectorDirection(direction);
    token->SetAnimationDirection(direction);
    _sliderDirection = direction;

    const engine::Vec3 from = token->GetTransform().Position();
    // Starts and restarts move objects through their transforms; without this the ray could still
    // test colliders at their old places.
    engine::Physics2D::Get().SyncTransforms();
    const engine::RaycastHit2D hit = engine::Physics2D::Get().Raycast(
        from.xy(), dir, engine::Physics2D::kInfinity, engine::Physics2D::GetMask({kRayLayer}));
    bool moved = false;
    if (!hit) {
        SetPositionAndLose({1, 0, 0});
        moved = true;
    } else {
        engine::GameObject* object = hit.collider->gameObject();
        engine::GameObject* goal = target.Get();
        // Another object standing at the goal's position counts as the goal too, so a collider
        // there does not turn the win into a stop one cell short.
        const bool isGoal = goal && (object == goal || SliderScript::Reached(object->GetTransform().Position(),
                                                                             goal->GetTransform().Position()));
        if (isGoal) {
            SetPositionToTargetAndMove();
            moved = true;
        } else if (std::any_of(CrushableObsticles.begin(), CrushableObsticles.end(),
                               [object](const engine::Weak<engine::GameObject>& o) { return o.Get() == object; })) {
            // The slide ends one cell before the obstacle. For a token in column 0 sliding right,
            // an obstacle in column 3 gives the stop in column 2; one in column 1 gives the
            // token's own cell, and nothing moves.
            const int obstacleIndex = grid->GetElementIndexByPosition(object->GetTransform().Position());
            const int stop = getPositionIndexByDirectionAndTargetElementPosition(direction, obstacleIndex);
            if (obstacleIndex < 0) LogWarning(object->Name() + " stands on no cell of the grid; the token stays");
            // A stop cell off the grid, or the cell the token is on, is no slide.
            if (stop >= 0) {
                const engine::Vec3 to = grid->GetElementPosition(stop);
                if (!SliderScript::Reached(to, from)) {
                    // The indexes name the new cell as soon as the slide begins, not on arrival. A
                    // crackable obstacle is remembered here because its crack waits until the
                    // token sets CanCrush.
                    positionIndex = currentPositionIndex = stop;
                    if (object->GetComponent<CrushableObject>()) tmpObjectToCrush.Reset(object);
                    moved = StartMove(to);
                }
            }
        }
    }
    // Sound and click answer every accepted press, even one that moves nothing; onSliderMove is
    // raised for a real slide only.
    PlayMinigameSound(MinigameSoundMarker::sliderSlide);
    if (moved) onSliderMove.Raise(slider.Get());
    InvokeClick(&GetGameObject());
}

// Aims at the goal's cell without looking at what lies between. After a ray the way is known to be
// clear; autoplay uses it to cross the board from wherever the token is.
void MinigameSlider::SetPositionToTargetAndMove() {
    GridBuilder* grid = _grid.Get();
    SliderScript* token = sliderScript.Get();
    if (!grid || !token) return;
    positionIndex = currentPositionIndex = TargetPositionIndex;
    StartMove(grid->GetElementPosition(TargetPositionIndex));
}

// A lost move has no cell to end on. While Lost is set, OnUpdate ignores the goal, so a token
// passing over it does not win; a restart clears the flag.
void MinigameSlider::SetPositionAndLose(engine::Vec3 direction) {
    SliderScript* token = sliderScript.Get();
    destination = direction;
    token->Lost = true;
    token->Moving = true;
}

// --- Every frame ---------------------------------------------------------------------------

void MinigameSlider::OnUpdate(float deltaTime) {
    ROOT_Minigame::OnUpdate(deltaTime);
    SliderScript* token = sliderScript.Get();
    if (!minigameStarted || finished || !token || !GetGameObject().ActiveInHierarchy()) return;
    // The token moves first, so the crush and goal tests below work with this frame's flags and
    // position.
    if (token->Moving) token->OnUpdate(destination, _sliderDirection, deltaTime);
    if (token->CanCrush) {
        // The event comes before the reset: the listener bound in OnStart ignores its argument and
        // reads tmpObjectToCrush, which would otherwise be empty.
        if (engine::GameObject* crushed = tmpObjectToCrush.Get()) onCrushableCrush.Raise(crushed);
        tmpObjectToCrush.Reset();
        token->CanCrush = false;
    }
    engine::GameObject* goal = target.Get();
    if (!onSuccesInitialized && goal && !token->Lost &&
        SliderScript::Reached(token->GetTransform().Position(), goal->GetTransform().Position())) {
        PlayMinigameSound(MinigameSoundMarker::sliderTargetHit);
        // The finish waits for its delay. Clearing minigameStarted meanwhile stops the pads and
        // this update, so the goal cannot start a second finish.
        StartRoutine(OnMinigameFinishWithDelay());
        minigameStarted = false;
        onSuccesInitialized = true;
    }
}

// --- Restart, autoplay and the scene's operations ------------------------------------------

void MinigameSlider::OnMinigameRestart() {
    // During autoplay a restart is refused, as it would pull the token back from its way to the
    // goal.
    if (blockInput) return;
    if (SliderScript* token = sliderScript.Get()) {
        token->Moving = false;
        token->Lost = false;
        token->CanCrush = false;
    }
    tmpObjectToCrush.Reset();
    // The move flags are cleared before this, or the next update would carry the token away from
    // the spawn cell towards the old destination. Cracks made so far are not touched here.
    PlaceToken();
    ROOT_Minigame::OnMinigameRestart();
}

engine::Routine MinigameSlider::AutoPlayToFinish() {
    SliderScript* token = sliderScript.Get();
    if (!token || !minigameStarted) {
        // Nothing to glide: the run ends as the base's autoplay ends it.
        co_await engine::NextFrame{};
        OnMinigameFinish(false);
        co_return;
    }
    // A lost token would never pass the goal test, so the flag is cleared before the glide.
    token->Lost = false;
    blockInput = true;
    token->ChangeSpeed(10);
    InvokeClick(&GetGameObject());
    // This only sets the token going: its arrival is noticed by OnUpdate, which finishes the run
    // as it does for a player. blockInput stays set until the next start.
    SetPositionToTargetAndMove();
    co_await engine::NextFrame{};
}

void MinigameSlider::CrushActiveObject() {
    engine::GameObject* o = tmpObjectToCrush.Get();
    auto* crushable = o ? o->GetComponent<CrushableObject>() : nullptr;
    // Fixed obstacles are never remembered for crushing, and the reference is empty between bumps,
    // so a call at another time does nothing.
    if (!crushable) return;
    crushable->Crush();
    // Cracked through, it no longer stands in the way (until the next start puts it back).
    if (crushable->currentStageOfCrush <= 0) o->SetActive(false);
}

// The list mixes fixed and crackable obstacles, and those without the component are passed over.
// One switched off by its last crack is still listed, so it is reset as well.
void MinigameSlider::ResetAllCrushableObjects() {
    for (const engine::Weak<engine::GameObject>& o : CrushableObsticles)
        if (auto* crushable = o ? o->GetComponent<CrushableObject>() : nullptr) crushable->ResetObject();
}

// Gives the same delayed ending as reaching the goal, wherever the token is. With minigameStarted
// cleared, OnUpdate cannot start another finish during the wait.
void MinigameSlider::OnFinish() {
    StartRoutine(OnMinigameFinishWithDelay());
    minigameStarted = false;
}

}  // namespace Root
