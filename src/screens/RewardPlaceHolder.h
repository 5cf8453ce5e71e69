#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/SkinTypes.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {

class SkinableImage;
class SkinableText;
enum class Difficulty : int;

// The slot that shows one reward on the summary and the briefing: icon, background, frame,
// amount and an attached additional reward, with an optional action the summary runs to fly
// the reward to its counter. Every operation leaves alone a part that is not set.
class RewardPlaceHolder : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<SkinableImage> _icon, _background, _frame;
    engine::Weak<SkinableText> _amountText;
    engine::Weak<engine::GameObject> _additionalObjectsMainParent;
    engine::Weak<engine::GameObject> _additionalRewardParent;
    ImageSkinType _easyDifficultySkinType{};
    ImageSkinType _mediumDifficultySkinType{};
    ImageSkinType _hardDifficultySkinType{};

    engine::Weak<engine::Animator> _rewardAnimator;  // its own, cached by Init
    engine::Weak<RewardPlaceHolder> _additionalReward;
    std::function<void()> _rewardAction;

    bool HasRewardAction() const { return hasRewardAction_; }

    void Init();
    // Easy, Medium or Hard pick the icon's skin type (another value keeps it); then applied.
    void ChangeIconSkinOnDifficulty(Difficulty difficulty);
    void ChangeIconSkinType(ImageSkinType type);
    void ChangeBackgroundSkinType(ImageSkinType type);
    void ChangeFrameSkinType(ImageSkinType type);
    static void ChangeImageSkinType(SkinableImage* image, ImageSkinType type);
    void ChangeIconSprite(const engine::Sprite& sprite);
    engine::Sprite GetIconSprite() const;
    void ToggleIcon(bool show);
    // A faint copy of the icon under it, made on first need: what the box holds once earned.
    void ToggleFaintIcon(bool show);
    void ToggleBackground(bool show);
    void ToggleFrame(bool show);
    void ToggleAmmountText(bool show);
    void SetAmmountText(const std::string& text);
    void ToggleAnimator(bool enabled);
    void SetAnimationTrigger(const std::string& trigger);
    void PlayAnimation(const std::string& state);
    void ToggleAdditionalRewardMainParent(bool show);
    void ToggleAdditionalReward(bool show);
    // A copy of the template under _additionalRewardParent, remembered; without a template
    // (or a parent) a placeholder that is shown nowhere and not remembered.
    RewardPlaceHolder* SpawnAdditionalReward(RewardPlaceHolder* rewardTemplate);
    // Also an empty action counts as set.
    void SetRewardAction(std::function<void()> action);
    void InvokeAction();

    // A placeholder on an inactive object under owner: callers that asked for a missing
    // template get something to talk to that goes with its owner.
    static RewardPlaceHolder* CreateDetached(engine::GameObject& owner);

private:
    bool hasRewardAction_ = false;
};

}  // namespace Root
