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

    void Init() {}  // TODO(rewards)
    // Easy, Medium or Hard pick the icon's skin type (another value keeps it); then applied.
    void ChangeIconSkinOnDifficulty(Difficulty /*difficulty*/) {}  // TODO(rewards)
    void ChangeIconSkinType(ImageSkinType /*type*/) {}             // TODO(rewards)
    void ChangeBackgroundSkinType(ImageSkinType /*type*/) {}       // TODO(rewards)
    void ChangeFrameSkinType(ImageSkinType /*type*/) {}            // TODO(rewards)
    static void ChangeImageSkinType(SkinableImage* /*image*/, ImageSkinType /*type*/) {}  // TODO(rewards)
    void ChangeIconSprite(const engine::Sprite& /*sprite*/) {}  // TODO(rewards)
    engine::Sprite GetIconSprite() const { return {}; }          // TODO(rewards)
    void ToggleIcon(bool /*show*/) {}                           // TODO(rewards)
    void ToggleBackground(bool /*show*/) {}                     // TODO(rewards)
    void ToggleFrame(bool /*show*/) {}                          // TODO(rewards)
    void ToggleAmmountText(bool /*show*/) {}                    // TODO(rewards)
    void SetAmmountText(const std::string& /*text*/) {}          // TODO(rewards)
    void ToggleAnimator(bool /*enabled*/) {}                    // TODO(rewards)
    void SetAnimationTrigger(const std::string& /*trigger*/) {}  // TODO(rewards)
    void PlayAnimation(const std::string& /*state*/) {}          // TODO(rewards)
    void ToggleAdditionalRewardMainParent(bool /*show*/) {}     // TODO(rewards)
    void ToggleAdditionalReward(bool /*show*/) {}               // TODO(rewards)
    // A copy of the template under _additionalRewardParent, remembered; without a template
    // a placeholder that is shown nowhere and not remembered.
    RewardPlaceHolder* SpawnAdditionalReward(RewardPlaceHolder* /*rewardTemplate*/) { return nullptr; }  // TODO(rewards)
    // Also an empty action counts as set.
    void SetRewardAction(std::function<void()> /*action*/) {}  // TODO(rewards)
    void InvokeAction() {}                                     // TODO(rewards)

private:
    bool hasRewardAction_ = false;
};

}  // namespace Root
