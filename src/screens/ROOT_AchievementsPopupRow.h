#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Root {

class Achievement;
class AchievementStar;

// One achievement in the achievements popup, and the single row of the unlock notice: its
// stage icons, description, progress, up to three stage stars and the stage-reward claim.
// Stages are held by their index in the achievement's stages (-1: none).
class ROOT_AchievementsPopupRow : public engine::Component {
public:
    // --- Scene fields ---
    engine::Weak<engine::Image> previousStageIcon, currentStageIcon;
    // The title line is set only by the unlock notice.
    engine::Weak<engine::Text> title, description, progressText;
    engine::Weak<engine::Slider> progressSlider;
    engine::Weak<engine::Transform> starsParent;
    engine::Weak<AchievementStar> star1, star2, star3;
    engine::Weak<engine::GameObject> selectionFrame;
    engine::Weak<engine::Button> claimButton;
    engine::Weak<engine::Text> rewardText;
    engine::Weak<engine::Image> rewardCurrencyImage;

    // --- Set up ---
    // The row of the achievements popup: which stages it shows and whether it is unlocked.
    void Init(Achievement* /*achievement*/, bool /*showCurrentStageGoalAsTarget*/) {}  // TODO(achscreens)
    // The unlock notice's row: the title line shows rowTitle when it is not empty.
    void InitAchievemntUnlockNotification(Achievement* /*achievement*/, const std::string& /*rowTitle*/) {}  // TODO(achscreens)
    // Stars for achievements of more than one stage; none otherwise.
    void InitStars() {}  // TODO(achscreens)
    // Description, progress and slider; then the unlocked look when forced or already seen.
    void UpdateState(bool /*forceUnlocked*/) {}  // TODO(achscreens)
    // Starts the asynchronous loads of the two stage icons.
    void UpdateIcons() {}  // TODO(achscreens)
    void ShowAsUnlocked() {}  // TODO(achscreens)
    void ShowAsLocked() {}  // TODO(achscreens)
    void UnlockStars(int /*currentStageIndex*/, bool /*forceInstant*/, bool /*updateOnlyToCurrentStage*/) {}  // TODO(achscreens)

    // --- The unlock ---
    // Stars first (waiting for the current one's animation), then the row's unlock.
    engine::Routine HandleUnlock() { co_return; }  // TODO(achscreens)
    // The same without waiting for the stars.
    void HandleUnlockAchievement() {}  // TODO(achscreens)
    void Unlock() {}  // TODO(achscreens)
    // The achievement becomes seen, in the profile too.
    void OnUnlockAnimationEnd() {}  // TODO(achscreens)
    void ShowClaimButton() {}  // TODO(achscreens)
    void OnReceiveAnimationWhenInvisible() {}  // TODO(achscreens)
    float GetHeight() const { return {}; }  // TODO(achscreens)
    // Lets go of the icons' sprites.
    void OnRowClose() {}  // TODO(achscreens)

    // --- Virtual, in slot order ---
    virtual void InitializeAchievementAwardUI() {}  // TODO(achscreens)
    virtual void PrepareUnlockUI() {}  // TODO(achscreens)
    virtual void OnClaimButtonClick() {}  // TODO(achscreens)
    virtual void ShowRewardForCurrentStage() {}  // TODO(achscreens)

    // --- State ---
    Achievement* ShownAchievement() const { return _achievement.Get(); }
    bool Seen() const { return {}; }  // TODO(achscreens)
    bool Unlocked() const { return unlocked; }
    int NextRewardIndex() const { return currentStageIndex + (unlocked ? 1 : 0); }
    int CurrentStageIndex() const { return currentStageIndex; }
    int PreviousStageIndex() const { return previousStage; }
    int NextStageIndex() const { return nextStage; }
    bool HasPreviousStage() const { return hasPreviousStage; }
    bool IsLastStage() const { return isLastStage; }
    const std::array<engine::Weak<AchievementStar>, 3>& Stars() const { return stars; }

    // White with no alpha: the look of an icon not yet earned.
    static constexpr engine::Color transparentColor{1, 1, 1, 0};

protected:
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::RectTransform> _rectTransform;
    engine::Weak<Achievement> _achievement;
    int previousStage = -1, currentStage = -1, nextStage = -1;
    std::array<engine::Weak<AchievementStar>, 3> stars;
    bool unlocked = false, hasPreviousStage = false, isLastStage = false, showCurrentStageGoalAsTarget = false;
    int currentStageIndex = -1;
    bool eventsRegistered_ = false;
};

}  // namespace Root
