#include "mechanics/merge/MRG_ClickableNode.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_Managers.h"
#include "mechanics/merge/MRG_NodeData.h"

namespace Merge {

void MRG_ClickableNode::SetIndex(int x, int y) {
    ClickableNode::SetIndex(x, y);
    if (_parentNode) {
        _parentNode->IndexX = x;
        _parentNode->IndexY = y;
    }
}

MRG_NodeData* MRG_ClickableNode::ParentRecord() const { return dynamic_cast<MRG_NodeData*>(_parentNode.get()); }

void MRG_ClickableNode::Awake() {
    ResetHourglass();
    ReleaseItemFromBubble();
}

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
    if (engine::SpriteRenderer* hourglass = _hourglassSprite.Get()) hourglass->GetGameObject().SetActive(true);
}

void MRG_ClickableNode::ResetHourglass() {
    if (engine::SpriteRenderer* hourglass = _hourglassSprite.Get()) hourglass->GetGameObject().SetActive(false);
}

void MRG_ClickableNode::PutItemInBubble() {
    if (engine::SpriteRenderer* bubble = _bubbleSprite.Get()) bubble->GetGameObject().SetActive(true);
    MRG_BoardManager* board = MRG_Managers::MRG_BoardManager();
    if (auto record = std::dynamic_pointer_cast<MRG_NodeData>(_parentNode); board && record) board->AddItemInBubble(record);
}

void MRG_ClickableNode::ReleaseItemFromBubble() {
    if (engine::SpriteRenderer* bubble = _bubbleSprite.Get()) bubble->GetGameObject().SetActive(false);
    MRG_BoardManager* board = MRG_Managers::MRG_BoardManager();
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

void MRG_ClickableNode::UseController(Mechanics::AnimatorControllerEnum controller) {
    if (controller == Mechanics::AnimatorControllerEnum::CUSTOM)
        SetAnimatorControllerCustom();
    else
        SetAnimatorControllerBase();
}

void MRG_ClickableNode::SetTriggerToController(const std::string& trigger, Mechanics::AnimatorControllerEnum controller) {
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
    if (animator && !AnimatorControllerBase.empty() && animator->controller != AnimatorControllerBase)
        animator->SetController(AnimatorControllerBase);
}

void MRG_ClickableNode::SetAnimatorControllerCustom() {
    engine::Animator* animator = Animator.Get();
    if (animator && !AnimatorControllerCustom.empty() && animator->controller != AnimatorControllerCustom)
        animator->SetController(AnimatorControllerCustom);
}

void MRG_ClickableNode::OnSparkAnimationEnd() {
    const float size = SizeOfPiece();
    GetTransform().SetLocalScale({size, size, 1});
}

void ClickableNode_Wand::SetEnergyLevel(int level) {
    if (engine::TextRenderer* label = _energyWandText.Get()) label->text = std::to_string(level);
}

}  // namespace Merge
