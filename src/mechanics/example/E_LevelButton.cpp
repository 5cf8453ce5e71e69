#include "mechanics/example/E_LevelButton.h"

#include "content/ROOT_AudioManager.h"
#include "core/Difficulty.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/ROOT_UIManager.h"

namespace Example {

void E_LevelButton::Awake() {
    ROOT_LevelButton::Awake();
    engine::AnimEventReceivers::On(GetGameObject()).Add(this, "ShowStar", [this](const engine::AnimationEvent& e) {
        ShowStar(e.intParameter);
    });
}

void E_LevelButton::Init(const std::string& levelName, const Root::LevelData& levelData, int index,
                         std::function<void()> onClickCallback, std::function<void()> onScoreAnimationEnd,
                         std::function<void()> onScoreAnimation, float increaseValue, float decreaseValue,
                         const std::string& levelNumber, bool onEpisodeChanged) {
    std::function<void()> click = onClickCallback;
    ROOT_LevelButton::Init(levelName, levelData, index, std::move(onClickCallback), std::move(onScoreAnimationEnd),
                           std::move(onScoreAnimation), increaseValue, decreaseValue, levelNumber, onEpisodeChanged);
    const bool unlocked = IsLevelUnlocked();
    // The lock stays until the unlock animation takes it off (the first button never locks).
    const bool restsOpen = unlocked && (levelData.RootData().unlockAnimationPlayed || _index == 0);
    if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(!restsOpen);
    for (size_t i = 0; i < starImages.size(); ++i) SetStarShown(i, unlocked);
    if (unlocked) return;
    SetButtonState("Locked");
    // The bar gives 1.3 and the button's own default is 0.7: both shrink the locked button.
    ChangeButtonScale(_decreaseValue > 1 ? 1 / _decreaseValue : _decreaseValue);
    // A locked button still answers, so the bar can tell the player why it does not open.
    BindClick(std::move(click));
}

void E_LevelButton::SetStarShown(size_t index, bool show) {
    engine::Image* image = index < starImages.size() ? starImages[index].Get() : nullptr;
    if (!image) return;
    const int star = index < _starsList.size() ? _starsList[index] : -1;
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    const bool earned = show && star >= 0;
    if (earned && ui) image->sprite = ui->GetDifficultyStarSprite(static_cast<Root::Difficulty>(star), false);
    image->GetGameObject().SetActive(earned);
}

void E_LevelButton::PlayButtonScoreAnimation() {
    PlayingScoreAnimaton(true);
    if (_onScoreAnimation) _onScoreAnimation();
    // The clip shows the stars one by one.
    for (size_t i = 0; i < starImages.size(); ++i) SetStarShown(i, false);
    engine::Animator* animator = _animator.Get();
    if (animator && animator->HasController()) {
        animator->SetTrigger("score");
        return;
    }
    OnScoreAnimationEnd();
}

void E_LevelButton::ShowStar(int index) {
    if (index < 0) return;
    SetStarShown(static_cast<size_t>(index), true);
    const bool earned = static_cast<size_t>(index) < _starsList.size() && _starsList[static_cast<size_t>(index)] >= 0;
    if (Root::ROOT_AudioManager* audio = Root::Reach<Root::ROOT_AudioManager>(); earned && audio && audio->Initialized())
        audio->OnPlayUISoundDelegate(Root::UISoundMarker::navbarPopupStar, &audio->GetGameObject());
}

void E_LevelButton::OnScoreAnimationEnd() {
    // Every earned star shows at the end, also when the clip left one out.
    for (size_t i = 0; i < starImages.size(); ++i) SetStarShown(i, IsLevelUnlocked());
    ROOT_LevelButton::OnScoreAnimationEnd();
}

}  // namespace Example
