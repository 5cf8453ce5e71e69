/*
 * Drives the parts of one reward slot through weak references, testing each before use, so a slot
 * with few parts set can be used like a full one. Init has to run before the animator methods have
 * any effect. An additional reward is itself a RewardPlaceHolder: SpawnAdditionalReward clones and
 * remembers it, and ToggleAdditionalReward later shows or hides it. When no clone can be made,
 * callers get a detached placeholder instead of null.
 */
#include "screens/RewardPlaceHolder.h"

#include <utility>

#include "core/Difficulty.h"
#include "core/ROOT_DebugManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/scene/SceneLoader.h"
#include "ui/SkinableImage.h"
#include "ui/SkinableText.h"

namespace Root {

namespace {

// Switches the whole game object holding the part, not just the component, so children of that
// object go with it.
template <class T>
void Show(const engine::Weak<T>& part, bool show) {
    if (T* p = part.Get()) p->gameObject()->SetActive(show);
}

}  // namespace

// Until this runs, or when the object has no animator, ToggleAnimator, SetAnimationTrigger and
// PlayAnimation do nothing.
void RewardPlaceHolder::Init() { _rewardAnimator = GetComponent<engine::Animator>(); }

void RewardPlaceHolder::ChangeIconSkinOnDifficulty(Difficulty difficulty) {
    SkinableImage* icon = _icon.Get();
    if (!icon) {
        ROOT_DebugManager::LogError("Couldn't set sprite because icon has no reference!");
        return;
    }
    switch (difficulty) {
        case Difficulty::Easy: icon->skinType = _easyDifficultySkinType; break;
        case Difficulty::Medium: icon->skinType = _mediumDifficultySkinType; break;
        case Difficulty::Hard: icon->skinType = _hardDifficultySkinType; break;
        default: break;
    }
    // Also reached from the default case, where it applies the skin type the icon already had.
    icon->UIGameSkin();
}

void RewardPlaceHolder::ChangeImageSkinType(SkinableImage* image, ImageSkinType type) {
    if (!image) return;
    image->skinType = type;
    image->UIGameSkin();
}

void RewardPlaceHolder::ChangeIconSkinType(ImageSkinType type) { ChangeImageSkinType(_icon.Get(), type); }
void RewardPlaceHolder::ChangeBackgroundSkinType(ImageSkinType type) { ChangeImageSkinType(_background.Get(), type); }
void RewardPlaceHolder::ChangeFrameSkinType(ImageSkinType type) { ChangeImageSkinType(_frame.Get(), type); }

void RewardPlaceHolder::ChangeIconSprite(const engine::Sprite& sprite) {
    if (SkinableImage* icon = _icon.Get()) icon->sprite = sprite;
}

engine::Sprite RewardPlaceHolder::GetIconSprite() const {
    const SkinableImage* icon = _icon.Get();
    return icon ? icon->sprite : engine::Sprite{};
}

void RewardPlaceHolder::ToggleIcon(bool show) { Show(_icon, show); }

// The copy is found again by its name under the icon's parent, so it is built once and then only
// switched on and off. Its sprite and layout stay those the icon had at the first call with show
// set.
void RewardPlaceHolder::ToggleFaintIcon(bool show) {
    SkinableImage* icon = _icon.Get();
    engine::GameObject* parent = icon ? icon->GetGameObject().Parent() : nullptr;
    if (!parent) return;
    engine::GameObject* faint = parent->Find("FaintIcon");
    // Hiding a copy that was never made must not create one.
    if (!faint && !show) return;
    if (!faint) {
        faint = GetWorld().CreateObject("FaintIcon", parent, true);
        // Taking the icon's own sibling index puts the copy before the icon, which keeps it
        // underneath.
        faint->SetSiblingIndex(icon->GetGameObject().SiblingIndex());
        const engine::RectTransform* from = icon->GetGameObject().GetRectTransform();
        engine::RectTransform* to = faint->GetRectTransform();
        if (from && to) {
            to->SetAnchorMin(from->AnchorMin());
            to->SetAnchorMax(from->AnchorMax());
            to->SetSizeDelta(from->SizeDelta());
            to->SetAnchoredPosition(from->AnchoredPosition());
        }
        auto* picture = faint->AddComponent<engine::Image>();
        picture->sprite = icon->sprite;
        picture->color = {1, 1, 1, 0.35f};
        // The copy is only decoration and must not catch pointer input.
        picture->raycastTarget = false;
    }
    faint->SetActive(show);
}
void RewardPlaceHolder::ToggleBackground(bool show) { Show(_background, show); }
void RewardPlaceHolder::ToggleFrame(bool show) { Show(_frame, show); }
void RewardPlaceHolder::ToggleAmmountText(bool show) { Show(_amountText, show); }

// Setting a text also shows it again after ToggleAmmountText(false), so a caller that wants it
// hidden has to toggle it off afterwards.
void RewardPlaceHolder::SetAmmountText(const std::string& text) {
    SkinableText* amount = _amountText.Get();
    if (!amount) return;
    amount->gameObject()->SetActive(true);
    amount->text = text;
}

void RewardPlaceHolder::ToggleAnimator(bool enabled) {
    if (engine::Animator* animator = _rewardAnimator.Get()) animator->SetEnabled(enabled);
}

void RewardPlaceHolder::SetAnimationTrigger(const std::string& trigger) {
    if (engine::Animator* animator = _rewardAnimator.Get()) animator->SetTrigger(trigger);
}

void RewardPlaceHolder::PlayAnimation(const std::string& state) {
    if (engine::Animator* animator = _rewardAnimator.Get()) animator->Play(state);
}

void RewardPlaceHolder::ToggleAdditionalRewardMainParent(bool show) {
    if (engine::GameObject* parent = _additionalObjectsMainParent.Get()) parent->SetActive(show);
}

// Without a remembered additional reward the main parent is left as it was too. A detached
// placeholder is not remembered, so it does not count here.
void RewardPlaceHolder::ToggleAdditionalReward(bool show) {
    RewardPlaceHolder* additional = _additionalReward.Get();
    if (!additional) return;
    ToggleAdditionalRewardMainParent(show);
    additional->gameObject()->SetActive(show);
}

RewardPlaceHolder* RewardPlaceHolder::CreateDetached(engine::GameObject& owner) {
    engine::GameObject* holder = owner.GetWorld().CreateObject("DetachedReward", &owner);
    // Switched off before the component is added, so the placeholder never sits on an active
    // object.
    holder->SetActive(false);
    return holder->AddComponent<RewardPlaceHolder>();
}

RewardPlaceHolder* RewardPlaceHolder::SpawnAdditionalReward(RewardPlaceHolder* rewardTemplate) {
    engine::GameObject* parent = _additionalRewardParent.Get();
    if (!rewardTemplate || !parent) return CreateDetached(GetGameObject());
    engine::GameObject* copy = engine::SceneLoader::Clone(GetWorld(), rewardTemplate->GetGameObject(), parent);
    RewardPlaceHolder* spawned = copy ? copy->GetComponent<RewardPlaceHolder>() : nullptr;
    if (!spawned) return CreateDetached(GetGameObject());
    // Only the latest clone is remembered; after a second spawn, ToggleAdditionalReward acts on
    // the new one alone.
    _additionalReward = spawned;
    return spawned;
}

void RewardPlaceHolder::SetRewardAction(std::function<void()> action) {
    _rewardAction = std::move(action);
    hasRewardAction_ = true;
}

// The action is kept after running, so a second call runs it again. The test is needed because
// HasRewardAction is also true for an empty action, and calling an empty std::function throws.
void RewardPlaceHolder::InvokeAction() {
    if (_rewardAction) _rewardAction();
}

}  // namespace Root
