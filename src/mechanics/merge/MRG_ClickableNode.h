#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/gameplay/ClickableNode.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace Merge {

class MRG_NodeData;

// The visual of a merge piece: its sprite, the lock or rock mark, the producer's hourglass,
// the bubble of a piece waiting beside the board, and its animations.
class MRG_ClickableNode : public Mechanics::ClickableNode {
public:
    engine::Weak<engine::SpriteRenderer> _spriteRenderer;
    // The record this visual draws; it keeps a piece beside the board alive.
    std::shared_ptr<Mechanics::NodeData> _parentNode;
    engine::Weak<engine::SpriteRenderer> _hourglassSprite;
    engine::Weak<engine::SpriteRenderer> _bubbleSprite;
    engine::Weak<engine::TextRenderer> _lockedObjectText;
    float _acceleration = 1;
    float ScreenVelocity = 1;
    engine::RoutineHandle moveOnBoardRoutine, moveOnScreenRoutine;
    float clicked = 0;
    float clicktime = 0;
    float clickdelay = 0.5f;
    engine::Event<> DoubleClick;
    bool IsDoubleTap = false;
    bool isActive = true;
    std::string AnimatorControllerBase, AnimatorControllerCustom;

    static constexpr const char* TRIGGER_NAME_START_SHINE = "StartShine";
    static constexpr const char* ANIMATION_NAME_IDLE = "Idle";
    static constexpr const char* ANIMATION_NAME_SPARK = "Spark";
    static constexpr const char* TRIGGER_NAME_HINT_UNLOCKED = "Hint_unlocked";
    static constexpr const char* TRIGGER_NAME_HINT_LOCKED = "Hint_locked";

    // The index is the record's too.
    void SetIndex(int x, int y) override;
    void SetParentNode(std::shared_ptr<Mechanics::NodeData> record) { _parentNode = std::move(record); }
    MRG_NodeData* ParentRecord() const;

    void Awake() override;

    // Pointer callbacks: ignored over the UI; an inactive visual (gliding, a background)
    // raises only the board's touch events.
    void OnPointerDown() override;
    void OnPointerUp() override;
    void ResetClicksAmount() { clicked = 0; }

    // Glides toward an anchored position with a speed that grows each frame; a new glide
    // replaces the running one, whose callback then never runs. Velocity 0 and acceleration
    // below 0 keep the visual's own values.
    void MovePieceOnBoard(engine::Vec2 position, std::function<void()> callback = {}, float overrideVelocity = 0,
                          float overrideAcceleration = -1, std::function<void()> onMove = {});
    void StopMoveOnBoardRoutine();
    // Glides toward a world point at a constant speed, held while the pointer drags the visual.
    void MovePieceOnScreen(engine::Vec2 position, std::function<void()> callback = {}, float overrideVelocity = 0);
    void StopMoveOnScreenRoutine();

    // Shows the lock above 0 with its number, hides it otherwise.
    void SetLockedLevelImage(int level);
    void SetLockText(const std::string& text);
    void SetHourglass();
    void ResetHourglass();
    // The bubble shows and the record waits in the board's list of bubbled pieces.
    void PutItemInBubble();
    void ReleaseItemFromBubble();
    void StartAnimateShine();
    void ResetAnimateShine();
    void PlayAnimationSpark();
    void PlayAnimationIdle();
    void PlayAnimationHint(bool isLocked);
    void SetTriggerToController(const std::string& trigger, Mechanics::AnimatorControllerEnum controller);
    void ResetTriggerToController(const std::string& trigger, Mechanics::AnimatorControllerEnum controller);
    void PlayAnimationToController(const std::string& state, Mechanics::AnimatorControllerEnum controller);
    void SetAnimatorControllerBase();
    void SetAnimatorControllerCustom();
    void OnSparkAnimationEnd();

private:
    // Two releases within clickdelay seconds of game time are a double tap.
    void CountRelease();
    engine::Routine MovePieceOnBoardRoutine(engine::Vec2 target, std::function<void()> callback, float velocity,
                                            float acceleration, std::function<void()> onMove);
    engine::Routine MovePieceOnScreenRoutine(engine::Vec2 target, std::function<void()> callback, float speed);
    void UseController(Mechanics::AnimatorControllerEnum controller);
};

// The energy number of a wand.
class ClickableNode_Wand : public engine::Component {
public:
    engine::Weak<engine::TextRenderer> _energyWandText;
    engine::TextRenderer* EnergyWandText() const { return _energyWandText.Get(); }
    void SetEnergyLevel(int level);
};

}  // namespace Merge
