/*
 * Drives a merge piece's visual: pointer input becomes touch, release and double-click events,
 * glides run as per-frame routines, and the remaining calls switch the lock, hourglass, bubble and
 * animations. The visual passes its cell index on to its record and reports its bubble state to
 * the board manager. Each kind of glide has one routine handle, so a new glide stops the previous
 * one of its kind. A board glide also holds isActive false while it runs, which mutes PointerDown
 * and PointerUp.
 */
#include "mechanics/merge/MRG_ClickableNode.h"

#include <algorithm>
#include <cmath>

#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "ui/InputManager.h"

namespace Merge {

// Keeps the record's index in step with the visual's; without a record only the visual's own index
// changes.
void MRG_ClickableNode::SetIndex(int x, int y) {
    ClickableNode::SetIndex(x, y);
    if (_parentNode) {
        _parentNode->IndexX = x;
        _parentNode->IndexY = y;
    }
}

// Null both when there is no record and when the record is not a merge record.
MRG_NodeData* MRG_ClickableNode::ParentRecord() const { return dynamic_cast<MRG_NodeData*>(_parentNode.get()); }

// A new visual starts with hourglass and bubble hidden. The release also takes the record off the
// board's bubble list, if record and board are already there.
void MRG_ClickableNode::Awake() {
    ResetHourglass();
    ReleaseItemFromBubble();
}

namespace {

bool InputValid(Root::InputMode mode) {
    // Without an input manager all input counts as valid.
    const Root::InputManager* input = Root::Reach<Root::InputManager>();
    return !input || input->IsObjectInputValid(mode);
}

// Moves from toward to by at most step; lands exactly on to.
engine::Vec2 StepToward(engine::Vec2 from, engine::Vec2 to, float step) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Returning the target itself matters: the glide loops end on an exact comparison, which a
    // rounded last step could miss. It also avoids dividing by a zero distance. From (0,0) to
    // (3,4) the distance is 5: a step of 2 gives (1.2, 1.6), a step of 5 or more gives (3,4).
    if (distance <= step || distance <= 0) return to;
    return {from.x + dx / distance * step, from.y + dy / distance * step};
}

}  // namespace

void MRG_ClickableNode::OnPointerDown() {
    if (!InputValid(Root::InputMode::DOWN)) return;
    RaiseItemTouchDown();
    if (isActive) PointerDown.Raise();
}

void MRG_ClickableNode::OnPointerUp() {
    if (!InputValid(Root::InputMode::UP)) return;
    RaiseItemTouchUp();
    if (!isActive) return;
    // Taken before the event is raised, since afterwards this may no longer be a valid pointer to
    // ask.
    engine::Weak<MRG_ClickableNode> alive(this);
    PointerUp.Raise();
    // The release may have destroyed the visual (a coin collected, a merge).
    if (alive) CountRelease();
}

// The time is kept from the first release of a count. With a delay of 0.5, releases at 10.0 and
// 10.3 raise DoubleClick; at 10.0 and 10.7 they do not, and the count stays at 2 until a third
// release completes a double tap or clears it.
void MRG_ClickableNode::CountRelease() {
    const float now = static_cast<float>(GetWorld().GetTime().GameTime());
    clicked += 1;
    if (clicked == 1) clicktime = now;
    if (clicked > 1 && now - clicktime < clickdelay) {
        // Cleared before the event, so the next release starts a new count and nothing of the
        // visual is touched after its handlers have run.
        clicked = 0;
        clicktime = 0;
        DoubleClick.Raise();
        return;
    }
    // A release more than a second after the first one clears the count, so the release after it
    // is counted as a first one.
    if (clicked > 2 || now - clicktime > 1) clicked = 0;
}

void MRG_ClickableNode::MovePieceOnBoard(engine::Vec2 position, std::function<void()> callback, float overrideVelocity,
                                         float overrideAcceleration, std::function<void()> onMove) {
    // Two running glides would both write the anchored position, so the old one stops before the
    // new one starts.
    StopMoveOnBoardRoutine();
    const float velocity = overrideVelocity > 0 ? overrideVelocity : BoardVelocity;
    // An acceleration of 0 is a real override that keeps the speed constant, so only a negative
    // value falls back to the visual's own.
    const float acceleration = overrideAcceleration >= 0 ? overrideAcceleration : _acceleration;
    moveOnBoardRoutine =
        StartRoutine(MovePieceOnBoardRoutine(position, std::move(callback), velocity, acceleration, std::move(onMove)));
}

void MRG_ClickableNode::StopMoveOnBoardRoutine() {
    StopRoutine(moveOnBoardRoutine);
    moveOnBoardRoutine = {};
}

engine::Routine MRG_ClickableNode::MovePieceOnBoardRoutine(engine::Vec2 target, std::function<void()> callback,
                                                            float velocity, float acceleration,
                                                            std::function<void()> onMove) {
    isActive = false;
    while (true) {
        const engine::Vec2 at = AnchoredPosition();
        if (at.x == target.x && at.y == target.y) break;
        // The step is scaled by the frame time, but the speed grows by the full acceleration once
        // a frame: from velocity 10 with acceleration 1 and frames of 0.02 s the steps are 0.2,
        // 0.22, 0.24.
        SetAnchoredPosition(StepToward(at, target, velocity * GetWorld().GetTime().DeltaTime()));
        // Runs after each step, the landing one included, and not at all when the glide starts on
        // its target.
        if (onMove) onMove();
        velocity += acceleration;
        co_await engine::NextFrame{};
    }
    // The glide is over before its callback runs, so the callback may start the next one;
    // it may also destroy the visual, so nothing of it is touched afterwards.
    isActive = true;
    // Clearing the handle after the callback would wipe the handle of a glide started there, and
    // that glide could no longer be stopped.
    moveOnBoardRoutine = {};
    if (callback) callback();
}

void MRG_ClickableNode::MovePieceOnScreen(engine::Vec2 position, std::function<void()> callback, float overrideVelocity) {
    StopMoveOnScreenRoutine();
    const float speed = overrideVelocity > 0 ? overrideVelocity : ScreenVelocity;
    moveOnScreenRoutine = StartRoutine(MovePieceOnScreenRoutine(position, std::move(callback), speed));
}

void MRG_ClickableNode::StopMoveOnScreenRoutine() {
    StopRoutine(moveOnScreenRoutine);
    moveOnScreenRoutine = {};
}

// Works on the world position and leaves isActive alone, so the piece still raises its pointer
// events on the way.
engine::Routine MRG_ClickableNode::MovePieceOnScreenRoutine(engine::Vec2 target, std::function<void()> callback,
                                                             float speed) {
    while (true) {
        const engine::Vec3 at = GetTransform().Position();
        if (at.x == target.x && at.y == target.y) break;
        // A drag suspends the steps without ending the routine; once let go, the piece glides on
        // from where the pointer left it.
        if (!IsMovingByMouse) {
            const engine::Vec2 next = StepToward({at.x, at.y}, target, speed * GetWorld().GetTime().DeltaTime());
            // Only x and y move; z keeps the visual's depth.
            GetTransform().SetPosition({next.x, next.y, at.z});
        }
        co_await engine::NextFrame{};
    }
    moveOnScreenRoutine = {};
    if (callback) callback();
}

// The number is written in both cases, so level 3 locks with "3" and level 0 unlocks and leaves
// "0" in the label.
void MRG_ClickableNode::SetLockedLevelImage(int level) {
    if (level > 0)
        AnimateLock();
    else
        AnimateUnlock();
    SetLockText(std::to_string(level));
}

void MRG_ClickableNode::SetLockText(const std::string& text) {
    if (engine::TextRenderer* label = _lockedObjectText.Get()) label->text = text;
}

void MRG_ClickableNode::SetHourglass() {
    // Switches the whole game object, not just the renderer; a visual without an hourglass ignores
    // the call.
    if (engine::SpriteRenderer* hourglass = _hourglassSprite.Get()) hourglass->GetGameObject().SetActive(true);
}

void MRG_ClickableNode::ResetHourglass() {
    if (engine::SpriteRenderer* hourglass = _hourglassSprite.Get()) hourglass->GetGameObject().SetActive(false);
}

void MRG_ClickableNode::PutItemInBubble() {
    if (engine::SpriteRenderer* bubble = _bubbleSprite.Get()) bubble->GetGameObject().SetActive(true);
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    // The board is handed a shared pointer, hence the pointer cast in place of ParentRecord.
    // Without a board or a merge record the bubble still shows, but nothing is listed.
    if (auto record = std::dynamic_pointer_cast<MRG_NodeData>(_parentNode); board && record) board->AddItemInBubble(record);
}

void MRG_ClickableNode::ReleaseItemFromBubble() {
    if (engine::SpriteRenderer* bubble = _bubbleSprite.Get()) bubble->GetGameObject().SetActive(false);
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (MRG_NodeData* record = ParentRecord(); board && record) board->RemoveItemInBubble(*record);
}

void MRG_ClickableNode::StartAnimateShine() {
    SetTriggerToController(TRIGGER_NAME_START_SHINE, Mechanics::AnimatorControllerEnum::BASE);
}

void MRG_ClickableNode::ResetAnimateShine() {
    ResetTriggerToController(TRIGGER_NAME_START_SHINE, Mechanics::AnimatorControllerEnum::BASE);
}

void MRG_ClickableNode::PlayAnimationSpark() {
    PlayAnimationToController(ANIMATION_NAME_SPARK, Mechanics::AnimatorControllerEnum::BASE);
}

void MRG_ClickableNode::PlayAnimationIdle() {
    PlayAnimationToController(ANIMATION_NAME_IDLE, Mechanics::AnimatorControllerEnum::BASE);
}

void MRG_ClickableNode::PlayAnimationHint(bool isLocked) {
    SetTriggerToController(isLocked ? TRIGGER_NAME_HINT_LOCKED : TRIGGER_NAME_HINT_UNLOCKED,
                           Mechanics::AnimatorControllerEnum::BASE);
}

// Every value other than CUSTOM selects the base controller.
void MRG_ClickableNode::UseController(Mechanics::AnimatorControllerEnum controller) {
    if (controller == Mechanics::AnimatorControllerEnum::CUSTOM)
        SetAnimatorControllerCustom();
    else
        SetAnimatorControllerBase();
}

void MRG_ClickableNode::SetTriggerToController(const std::string& trigger, Mechanics::AnimatorControllerEnum controller) {
    // The controller is switched first, so that the trigger reaches the one it is meant for.
    UseController(controller);
    if (engine::Animator* animator = Animator.Get()) animator->SetTrigger(trigger);
}

void MRG_ClickableNode::ResetTriggerToController(const std::string& trigger,
                                                 Mechanics::AnimatorControllerEnum controller) {
    UseController(controller);
    if (engine::Animator* animator = Animator.Get()) animator->ResetTrigger(trigger);
}

void MRG_ClickableNode::PlayAnimationToController(const std::string& state, Mechanics::AnimatorControllerEnum controller) {
    UseController(controller);
    if (engine::Animator* animator = Animator.Get()) animator->Play(state);
}

void MRG_ClickableNode::SetAnimatorControllerBase() {
    engine::Animator* animator = Animator.Get();
    // An empty name leaves the current controller in place, and one already in use is not set
    // again.
    if (animator && !AnimatorControllerBase.empty() && animator->controller != AnimatorControllerBase)
        animator->SetController(AnimatorControllerBase);
}

void MRG_ClickableNode::SetAnimatorControllerCustom() {
    engine::Animator* animator = Animator.Get();
    if (animator && !AnimatorControllerCustom.empty() && animator->controller != AnimatorControllerCustom)
        animator->SetController(AnimatorControllerCustom);
}

// Sets x and y to the piece's size, whatever scale the visual had when the spark ended.
void MRG_ClickableNode::OnSparkAnimationEnd() {
    const float size = SizeOfPiece();
    GetTransform().SetLocalScale({size, size, 1});
}

void ClickableNode_Wand::SetEnergyLevel(int level) {
    if (engine::TextRenderer* label = _energyWandText.Get()) label->text = std::to_string(level);
}

}  // namespace Merge
