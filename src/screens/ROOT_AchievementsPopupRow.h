#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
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
    void Init(Achievement* achievement, bool showCurrentStageGoalAsTarget);
    // The unlock notice's row: the title line shows rowTitle when it is not empty.
    void InitAchievemntUnlockNotification(Achievement* achievement, const std::string& rowTitle);
    // Stars for achievements of more than one stage; none otherwise.
    void InitStars();
    // Description, progress and slider; then the unlocked look when forced or already seen.
    void UpdateState(bool forceUnlocked);
    // Starts the asynchronous loads of the two stage icons.
    void UpdateIcons();
    void ShowAsUnlocked();
    void ShowAsLocked();
    void UnlockStars(int currentStageIndex, bool forceInstant, bool updateOnlyToCurrentStage);

    // --- The unlock ---
    // Stars first (waiting for the current one's animation), then the row's unlock.
    engine::Routine HandleUnlock();
    // The same without waiting for the stars.
    void HandleUnlockAchievement();
    void Unlock();
    // The achievement becomes seen, in the profile too.
    void OnUnlockAnimationEnd();
    void ShowClaimButton();
    void OnReceiveAnimationWhenInvisible() { ShowRewardForCurrentStage(); }
    float GetHeight() const;
    // Lets go of the icons' sprites.
    void OnRowClose();

    // --- Virtual, in slot order ---
    virtual void InitializeAchievementAwardUI();
    virtual void PrepareUnlockUI() { UnlockStars(currentStageIndex, false, false); }
    // Records the claim once: the button is hidden by the first press.
    virtual void OnClaimButtonClick();
    // What a claimed stage grants is not decided: the reward stays hidden.
    virtual void ShowRewardForCurrentStage();

    // --- State ---
    Achievement* ShownAchievement() const { return _achievement.Get(); }
    bool Seen() const;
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

    // Indices into the achievement's stages by its count (-1: none): the highest reached
    // (of equal goals the earlier), the one reached before it, and the first not reached.
    struct StageIndices {
        int highest = -1, previous = -1, target = -1;
    };
    static StageIndices StagesByCount(const Achievement* achievement);

protected:
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::RectTransform> _rectTransform;
    engine::Weak<Achievement> _achievement;
    int previousStage = -1, currentStage = -1, nextStage = -1;
    std::array<engine::Weak<AchievementStar>, 3> stars;
    bool unlocked = false, hasPreviousStage = false, isLastStage = false, showCurrentStageGoalAsTarget = false;
    int currentStageIndex = -1;
    bool eventsRegistered_ = false;

private:
    // The goal of a stage index; 0 for none.
    int GoalOf(int stage) const;
    void TakeParts(Achievement* achievement);
    // The stages the row shows, by the achievement's count.
    void ReadStages();
    engine::Subscription claimSubscription_;
};

}  // namespace Root
