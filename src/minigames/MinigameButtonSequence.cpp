/*
 * Runs a minigame of pressing spawned buttons, in a fixed order or one shown after another
 * depending on the mode. The first OnStart spawns the buttons and later ones revive them; each
 * start then hides the marks, scatters the buttons and applies the mode's rules. OnButtonUp judges
 * a press, and buttonsPressedCount links it to the entry whose tick or cross is shown. The run
 * ends when every entry's tick is active, so the marks are game state and not just decoration.
 * ButtonSequenceObjectPlacer does the scattering and switches colliders on, which is why the
 * mode's rules are applied after it.
 */
#include "minigames/MinigameButtonSequence.h"

#include <algorithm>
#include <cmath>

#include "content/ROOT_AudioManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameElementButton.h"

namespace Root {

namespace {

void Trigger(engine::GameObject* object, const char* trigger) {
    if (engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(trigger);
}

engine::BoxCollider2D* BoxOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::BoxCollider2D>() : nullptr;
}

}  // namespace

MinigameButtonSequence::MinigameButtonSequence() = default;
MinigameButtonSequence::~MinigameButtonSequence() = default;

engine::BoxCollider2D* MinigameButtonSequence::SpawnArea() const { return GetGameObject().GetComponent<engine::BoxCollider2D>(); }

// The area is measured once, before OnStart disables its collider, and each run places buttons
// from these stored values.
void MinigameButtonSequence::Awake() {
    ROOT_Minigame::Awake();
    if (engine::BoxCollider2D* area = SpawnArea()) {
        spawnBounds_ = area->Bounds();
        spawnOffset_ = area->offset;
    }
}

// --- A run ---------------------------------------------------------------------------------

void MinigameButtonSequence::OnStart() {
    if (engine::BoxCollider2D* area = SpawnArea()) area->SetEnabled(false);
    buttonsPressedCount = 0;
    finishing_ = false;
    // Buttons are spawned once per minigame object; spawning again on a restart would append
    // duplicates to the parallel lists.
    if (!spawned_) SpawnObjects();
    else RestoreButtons();
    PrepareCheckmarks();
    // Built after the spawn, because it takes the number of buttons, and kept for later runs.
    if (!objectPlacer_)
        objectPlacer_ = std::make_unique<ButtonSequenceObjectPlacer>(static_cast<int>(buttonsToPressObjects.size()),
                                                                     minigameBackground.Get(), minDistanceFromBorder);
    // Destroyed buttons are dropped here, since the placer dereferences each pointer without a
    // check.
    std::vector<engine::GameObject*> objects;
    for (const engine::Weak<engine::GameObject>& o : buttonsToPressObjects)
        if (engine::GameObject* object = o.Get()) objects.push_back(object);
    objectPlacer_->PlaceObjectsOnRandomSpots(objects, spawnBounds_, GetGameObject(), buttonsBounds, spawnOffset_);
    // Both modes adjust what placement has left: there the buttons' boxes have been enabled, so
    // limiting presses any earlier would be undone.
    if (minigameMode == MinigameSettingsMode::ClickAndShowNextMode) {
        for (engine::GameObject* object : objects) object->SetActive(false);
        currentActiveButtonIndex = 0;
        if (!objects.empty()) objects.front()->SetActive(true);
    } else if (minigameMode == MinigameSettingsMode::requireClickOrder) {
        ApplyNumberIndicators();
        // Only the button due takes presses.
        for (size_t i = 0; i < buttonsToPressObjects.size(); ++i) EnableCollider(i, i == 0);
    }
    ROOT_Minigame::OnStart();
}

// Fills the lists of objects, buttons and bounds in step, one slot per spawned copy, so an index
// means the same button in each. A template that fails to instantiate gets no slot at all.
void MinigameButtonSequence::SpawnObjects() {
    spawned_ = true;
    engine::GameObject* field = minigameBackground.Get() ? &minigameBackground.Get()->GetGameObject() : &GetGameObject();
    for (size_t i = 0; i < buttonsToSpawn.size(); ++i) {
        const ObjectsData& entry = buttonsToSpawn[i];
        for (int copy = 1; copy <= entry.buttonAmount; ++copy) {
            engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(GetWorld(), entry.buttonPrefab, field);
            if (!object) continue;
            engine::BoxCollider2D* box = BoxOf(object);
            // Measured before the box may be disabled below. A button without a box is recorded
            // with an empty rectangle and is then placed as if it had no size.
            buttonsBounds.push_back(box ? box->Bounds() : engine::Rect{});
            object->SetName(entry.buttonPrefab + " " + std::to_string(copy));
            buttonsToPressObjects.emplace_back(object);
            MinigameElementButton* button = object->GetComponent<MinigameElementButton>();
            // Added even when the component is missing, to keep the indexes aligned with the
            // object list.
            buttonsToPress.emplace_back(button);
            if (button) button->Init();
            if (minigameMode == MinigameSettingsMode::requireClickOrder) {
                if (engine::Text* label = object->GetComponentInChildren<engine::Text>(true)) {
                    // The number comes from the entry, not the copy: the second entry is labelled
                    // 2 on each of its copies.
                    label->text = std::to_string(i + 1);
                    numberIndicators.emplace_back(label);
                }
                if (i > 0 && box) box->SetEnabled(false);
            }
        }
    }
}

// Undoes what the last run hid or disabled. The first button's box is enabled again here, the
// others' during placement.
void MinigameButtonSequence::RestoreButtons() {
    for (const engine::Weak<engine::GameObject>& o : buttonsToPressObjects)
        if (engine::GameObject* object = o.Get()) object->SetActive(true);
    EnableCollider(0, true);
}

void MinigameButtonSequence::EnableCollider(size_t index, bool enable) {
    if (index >= buttonsToPressObjects.size()) return;
    if (engine::BoxCollider2D* box = BoxOf(buttonsToPressObjects[index].Get())) box->SetEnabled(enable);
}

// Gives each entry its own tick and cross, at the entry's spawn point or, without one, at the
// minigame itself. It runs on each start, so it also clears the marks of the previous run.
void MinigameButtonSequence::PrepareCheckmarks() {
    for (ObjectsData& entry : buttonsToSpawn) {
        engine::Transform* spawn = entry.correctClickIconSpawn.Get();
        engine::GameObject* parent = spawn ? spawn->GetGameObject().Parent() : &GetGameObject();
        const engine::Vec3 at = spawn ? spawn->Position() : GetTransform().Position();
        auto make = [&](engine::Weak<engine::GameObject>& mark, const std::string& templateName) {
            // A mark that survives from an earlier run is reused instead of being created twice.
            if (mark.Get()) return;
            engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(GetWorld(), templateName, parent);
            if (!object) return;
            object->GetTransform().SetPosition(at);
            object->GetTransform().SetRotation(0);
            mark.Reset(object);
        };
        make(entry.correctCheckmark, checkMarkPrefab);
        make(entry.failCheckmark, failMarkPrefab);
        HideCheckmark(entry.correctCheckmark.Get());
        HideCheckmark(entry.failCheckmark.Get());
    }
}

// Labels are switched on again because a right press hides its own. OnStart zeroes
// buttonsPressedCount first, so the first label gets the valid colour.
void MinigameButtonSequence::ApplyNumberIndicators() {
    for (size_t i = 0; i < numberIndicators.size(); ++i) {
        engine::Text* label = numberIndicators[i].Get();
        if (!label) continue;
        label->GetGameObject().SetActive(true);
        label->color = static_cast<int>(i) == buttonsPressedCount ? validButtonToPressColor : nonValidButtonToPressColor;
    }
}

// Progress is read from the ticks rather than from buttonsPressedCount, which stops at the last
// entry and so cannot tell the last press from the one before. An entry without a tick object
// counts as not pressed.
bool MinigameButtonSequence::AllButtonsPressed() const {
    for (const ObjectsData& entry : buttonsToSpawn) {
        engine::GameObject* tick = entry.correctCheckmark.Get();
        if (!tick || !tick->ActiveSelf()) return false;
    }
    return true;
}

void MinigameButtonSequence::OnButtonUp(MinigameElementButton* button) {
    // Every tick shows: the run is over and waits for its end.
    if (finishing_) return;
    // The null test matters because slots may hold no button: a null argument would otherwise
    // match one of them.
    const auto it = std::find_if(buttonsToPress.begin(), buttonsToPress.end(),
                                 [button](const engine::Weak<MinigameElementButton>& b) { return button && b.Get() == button; });
    const bool listed = it != buttonsToPress.end();
    // In the ordered mode the button's index must equal the count of right presses so far. With
    // one press done, only index 1 is accepted; any other shows the cross on the entry that is
    // due.
    if (!listed || (minigameMode == MinigameSettingsMode::requireClickOrder &&
                    it - buttonsToPress.begin() != buttonsPressedCount)) {
        ShowCorrectClickIcon(false);
        return;
    }
    // Has to come before the count moves on, as the tick belongs to the entry the count still
    // points at.
    ShowCorrectClickIcon(true);
    const int lastEntry = static_cast<int>(buttonsToSpawn.size()) - 1;
    // Held at the last entry so it stays a valid index. With three entries the right presses leave
    // it at 1, 2 and 2.
    if (buttonsPressedCount < lastEntry) ++buttonsPressedCount;
    Trigger(&button->GetGameObject(), "clicked");
    InvokeClick(&GetGameObject());
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>())
        audio->PlaySound(MinigameSoundMarker::buttonSequenceClick, &button->GetGameObject());

    if (AllButtonsPressed()) {
        // Set before the delayed finish starts, so presses during the wait neither change the
        // marks nor start a second finish.
        finishing_ = true;
        StartRoutine(FinishAfterDelay(1.5f));
        return;
    }
    if (minigameMode != MinigameSettingsMode::requireClickOrder) return;
    // The count has already advanced. After the first right press it is 1, so label and box 0 are
    // switched off while label 1 changes colour and box 1 starts taking presses.
    const size_t previous = static_cast<size_t>(buttonsPressedCount - 1);
    const size_t next = static_cast<size_t>(buttonsPressedCount);
    if (previous < numberIndicators.size())
        if (engine::Text* label = numberIndicators[previous].Get()) label->GetGameObject().SetActive(false);
    EnableCollider(previous, false);
    if (next < numberIndicators.size())
        if (engine::Text* label = numberIndicators[next].Get()) label->color = validButtonToPressColor;
    if (next < buttonsToPressObjects.size()) {
        engine::GameObject* object = buttonsToPressObjects[next].Get();
        // A button without a box could not be enabled for its turn, so that case is logged; a
        // destroyed one is passed over silently.
        if (BoxOf(object)) EnableCollider(next, true);
        else if (object)
            ROOT_DebugManager::LogError("Minigame button sequencer -object " + object->Name() + " don't have collider 2D component!");
    }
}

// Works on the entry at buttonsPressedCount and does nothing when that is out of range. A tick
// stays until the next start, while a cross hides itself after 1.5 seconds.
void MinigameButtonSequence::ShowCorrectClickIcon(bool correct) {
    if (buttonsPressedCount < 0 || buttonsPressedCount >= static_cast<int>(buttonsToSpawn.size())) return;
    ObjectsData& entry = buttonsToSpawn[static_cast<size_t>(buttonsPressedCount)];
    engine::GameObject* cross = entry.failCheckmark.Get();
    if (correct) {
        // Stopping the timer means nothing else would remove a cross still on show, so it is
        // hidden here directly.
        StopRoutine(hideCross_);
        HideCheckmark(cross);
        if (engine::GameObject* tick = entry.correctCheckmark.Get()) {
            tick->SetActive(true);
            Trigger(tick, "ShowIcon");
        }
        return;
    }
    if (cross) {
        cross->SetActive(true);
        Trigger(cross, "ShowIcon");
    }
    // Restarts the wait on each wrong press. Misses at 0 and 1 seconds on the same entry leave the
    // cross up until 2.5, where the first timer would have removed it at 1.5.
    StopRoutine(hideCross_);
    hideCross_ = StartRoutine(HideCheckmarkAfterDelay(engine::Weak<engine::GameObject>(cross), 1.5f));
}

void MinigameButtonSequence::HideCheckmark(engine::GameObject* object) {
    if (!object) return;
    // Clears a trigger that has not been consumed yet, so it is not left over for the next time
    // the mark is shown.
    if (engine::Animator* animator = object->GetComponent<engine::Animator>()) animator->ResetTrigger("ShowIcon");
    object->SetActive(false);
}

// Reveals one more button per call and leaves the earlier ones visible. Past the last button the
// index still grows but nothing is shown.
void MinigameButtonSequence::ShowNextButton() {
    if (minigameMode != MinigameSettingsMode::ClickAndShowNextMode) return;
    ++currentActiveButtonIndex;
    if (currentActiveButtonIndex < static_cast<int>(buttonsToPressObjects.size()))
        if (engine::GameObject* object = buttonsToPressObjects[static_cast<size_t>(currentActiveButtonIndex)].Get())
            object->SetActive(true);
}

engine::Routine MinigameButtonSequence::FinishAfterDelay(float seconds) {
    // Called before the wait, so the slider is already stopped while the last tick is on show.
    StopSlider();
    co_await engine::WaitSeconds{seconds};
    OnMinigameFinish(false);
}

// Takes the weak reference by value, because the object may be destroyed during the wait;
// HideCheckmark then receives null and returns.
engine::Routine MinigameButtonSequence::HideCheckmarkAfterDelay(engine::Weak<engine::GameObject> object, float seconds) {
    co_await engine::WaitSeconds{seconds};
    HideCheckmark(object.Get());
}

void MinigameButtonSequence::ShowFalseWithAnimationName(const std::string& trigger) {
    if (engine::GameObject* marker = missMarker.Get())
        if (engine::Animator* animator = marker->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// --- Placement -----------------------------------------------------------------------------

ButtonSequenceObjectPlacer::ButtonSequenceObjectPlacer(int count, engine::Image* field, engine::Vec2 margin)
    : objectsToSpawnCount(count), playfield(field) {
    const engine::RectTransform* rect = field ? field->GetGameObject().GetRectTransform() : nullptr;
    const engine::Vec2 size = rect ? rect->Size() : engine::Vec2{};
    playfieldSize = {size.x - margin.x, size.y - margin.y};
    // Splits the field into roughly two cells per object. For 5 objects the root of 10 is about
    // 3.16, giving 4 columns by 3 rows, 12 cells.
    const float root = std::sqrt(2.0f * static_cast<float>(count));
    chunksDimensionsLengths = {static_cast<int>(std::ceil(root)), static_cast<int>(std::floor(root))};
    // With a count of 0 both dimensions are 0, and the tests here and below avoid dividing by it.
    if (chunksDimensionsLengths[0] > 0) chunkWidth = playfieldSize.x / static_cast<float>(chunksDimensionsLengths[0]);
    if (chunksDimensionsLengths[1] > 0) chunkHeight = playfieldSize.y / static_cast<float>(chunksDimensionsLengths[1]);
}

void ButtonSequenceObjectPlacer::PlaceObjectsOnRandomSpots(const std::vector<engine::GameObject*>& objects,
                                                           engine::Rect spawnBounds, const engine::GameObject& minigame,
                                                           const std::vector<engine::Rect>& bounds, engine::Vec2 offset) {
    engine::Random& random = engine::Random::Of(engine::World::Current());
    const engine::Vec2 e{spawnBounds.width / 2, spawnBounds.height / 2};
    // Half the area plus its offset: a width of 10 with an offset of 1 draws x between -6 and 6.
    // FixPositionInsideBounds then pulls the button in by its own size.
    const float rx = e.x + offset.x, ry = e.y + offset.y;
    const int n = objectsToSpawnCount;
    std::vector<engine::GameObject*> placed;
    for (size_t i = 0; i < objects.size(); ++i) {
        engine::GameObject& object = *objects[i];
        const float z = static_cast<float>(static_cast<int>(i) - n);
        auto draw = [&] { object.GetTransform().SetLocalPosition({random.Range(-rx, rx), random.Range(-ry, ry), z}); };
        draw();
        // The first object has nothing to collide with. Later ones are redrawn at most kRedraws
        // times and then keep their last spot even if it is crowded, so a full area cannot loop
        // forever.
        for (int redraw = 0; i > 0 && redraw < kRedraws && CheckPositionInOtherObjects(object, placed); ++redraw) draw();
        if (engine::BoxCollider2D* box = BoxOf(&object)) box->SetEnabled(true);
        const engine::Rect b = i < bounds.size() ? bounds[i] : engine::Rect{};
        FixPositionInsideBounds(object, b, minigame, spawnBounds, static_cast<int>(i) - n, offset);
        // Added only after the position is corrected, so later objects are compared with where
        // this one really ended up.
        placed.push_back(&object);
    }
}

// Compares centres in local x and y and ignores depth. That works because SpawnObjects puts the
// buttons under one parent.
bool ButtonSequenceObjectPlacer::CheckPositionInOtherObjects(const engine::GameObject& object,
                                                             const std::vector<engine::GameObject*>& placed) {
    const engine::Vec3 at = object.GetTransform().LocalPosition();
    for (const engine::GameObject* other : placed) {
        const engine::Vec3 o = other->GetTransform().LocalPosition();
        if (std::hypot(at.x - o.x, at.y - o.y) < kMinDistance) return true;
    }
    return false;
}

void ButtonSequenceObjectPlacer::FixPositionInsideBounds(engine::GameObject& object, engine::Rect bounds,
                                                         const engine::GameObject& minigame, engine::Rect spawnBounds,
                                                         int depth, engine::Vec2 offset) {
    const engine::Vec2 b{bounds.width / 2, bounds.height / 2};
    const engine::Vec2 a{spawnBounds.width / 2, spawnBounds.height / 2};
    const engine::Vec3 m = minigame.GetTransform().Position();
    // The furthest a button's edge may reach from the middle. With half the area 5, no offset, the
    // minigame at 0 and a button half-width of 1, x is kept within -4 to 4, so a draw of 4.6
    // becomes 4.
    const float limitX = a.x + m.x + offset.x, limitY = a.y + m.y + offset.y;
    engine::Vec3 local = object.GetTransform().LocalPosition();
    // A button wider than the area sits at its middle rather than past an edge.
    local.x = limitX - b.x >= b.x - limitX ? std::clamp(local.x, b.x - limitX, limitX - b.x) : 0;
    // The comparison guards std::clamp, here and for x, since its behaviour is undefined when the
    // low bound exceeds the high one.
    local.y = limitY - b.y >= b.y - limitY ? std::clamp(local.y, b.y - limitY, limitY - b.y) : 0;
    local.z = 0;
    object.GetTransform().SetLocalPosition(local);
    // Read back only after the local position is set, so x and y keep the corrected spot while
    // depth is given in world space. Three buttons get -3, -2 and -1, so no two share a depth.
    engine::Vec3 world = object.GetTransform().Position();
    world.z = static_cast<float>(depth);
    object.GetTransform().SetPosition(world);
}

}  // namespace Root
