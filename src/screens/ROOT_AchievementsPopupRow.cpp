/*
 * Shows one achievement as a row. StagesByCount turns the achievement's count into stage indices,
 * ReadStages stores them with fallbacks, and the texts, icons and stars are drawn from the stored
 * values. Init or InitAchievemntUnlockNotification has to run first, since they attach the
 * achievement; UpdateState and UpdateIcons then fill the row. An unlock ends in
 * OnUnlockAnimationEnd, reached through an animation event or by a direct call, and there the
 * achievement is marked seen.
 */
#include "screens/ROOT_AchievementsPopupRow.h"

#include <algorithm>
#include <string>

#include "content/ROOT_StreamingAssetsManager.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progress/Achievement.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/AchievementStar.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

void Tint(const engine::Weak<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.Get()) i->color = color;
}

}  // namespace

// Picks the highest goal reached, the next lower goal, and as target the first stage in list order
// whose goal is above the count. Goals 10, 50 and 100 at a count of 60 give highest 1, previous 0
// and target 2. A negative index means there is no such stage.
ROOT_AchievementsPopupRow::StageIndices ROOT_AchievementsPopupRow::StagesByCount(const Achievement* achievement) {
    StageIndices out;
    if (!achievement) return out;
    const int count = achievement->Count();
    const auto& stages = achievement->stages;
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
        const int goal = stages[static_cast<size_t>(i)].Goal();
        if (goal > count) {
            if (out.target < 0) out.target = i;
            continue;
        }
        // Of equal goals the earlier one counts.
        if (out.highest < 0 || goal > stages[static_cast<size_t>(out.highest)].Goal()) out.highest = i;
    }
    // With nothing reached there is no goal to look below, and the lookup that follows would use a
    // negative index.
    if (out.highest < 0) return out;
    const int top = stages[static_cast<size_t>(out.highest)].Goal();
    for (int i = 0; i < static_cast<int>(stages.size()); ++i) {
        const int goal = stages[static_cast<size_t>(i)].Goal();
        // Strictly below the top goal, so a stage with the same goal is not taken as the previous
        // one: goals 10, 50 and 50 at a count of 60 give highest 1 and previous 0.
        if (goal < top && (out.previous < 0 || goal > stages[static_cast<size_t>(out.previous)].Goal())) out.previous = i;
    }
    return out;
}

void ROOT_AchievementsPopupRow::TakeParts(Achievement* achievement) {
    _animator.Reset(GetComponent<engine::Animator>());
    _rectTransform.Reset(GetGameObject().GetRectTransform());
    _achievement.Reset(achievement);
    // The parts are taken anew on each call, but the receivers are added once; otherwise a single
    // animation event would be handled several times.
    if (eventsRegistered_) return;
    eventsRegistered_ = true;
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    receivers.Add(this, "OnUnlockAnimationEnd", [this](const engine::AnimationEvent&) { OnUnlockAnimationEnd(); });
    receivers.Add(this, "OnReceiveAnimationWhenInvisible",
                  [this](const engine::AnimationEvent&) { OnReceiveAnimationWhenInvisible(); });
}

void ROOT_AchievementsPopupRow::ReadStages() {
    const StageIndices reached = StagesByCount(_achievement.Get());
    currentStage = reached.highest;
    previousStage = reached.previous;
    nextStage = reached.target;
    // The three flags come from the raw indices, before the fallbacks fill in the missing ones and
    // hide the difference.
    unlocked = currentStage >= 0;
    hasPreviousStage = previousStage >= 0;
    isLastStage = nextStage < 0;
    // Nothing reached yet: the row shows the stage to reach.
    if (!unlocked) {
        // Goals 10 and 50 at a count of 0 make current, previous and next all 0, while unlocked
        // stays false.
        currentStage = nextStage;
        if (!hasPreviousStage) previousStage = currentStage;
    } else if (!hasPreviousStage) {
        previousStage = currentStage;
    }
    // With every goal reached the last one stays the target: goals 10 and 50 at a count of 60 read
    // "60 / 50". An achievement without stages keeps negative indices, for which GoalOf gives 0.
    if (isLastStage) nextStage = currentStage;
    currentStageIndex = currentStage;
}

void ROOT_AchievementsPopupRow::Init(Achievement* achievement, bool showCurrentStageGoalAsTarget_) {
    TakeParts(achievement);
    showCurrentStageGoalAsTarget = showCurrentStageGoalAsTarget_;
    // Needs the achievement that TakeParts attaches, so it cannot come earlier.
    ReadStages();
    InitStars();
    InitializeAchievementAwardUI();
}

// Prepares the row as an unlock notice. An empty rowTitle leaves the title's present text. The
// goal shown is the one just reached: with goals 10 and 50 at a count of 10, UpdateState writes
// "10 / 10", where a list row would write "10 / 50".
void ROOT_AchievementsPopupRow::InitAchievemntUnlockNotification(Achievement* achievement, const std::string& rowTitle) {
    TakeParts(achievement);
    if (engine::Text* line = title.Get(); line && !rowTitle.empty()) line->text = rowTitle;
    showCurrentStageGoalAsTarget = true;
    // The notice shows the stage just reached, with its own stars.
    ReadStages();
    InitStars();
}

void ROOT_AchievementsPopupRow::InitStars() {
    stars = {star1, star2, star3};
    const Achievement* achievement = _achievement.Get();
    // A single stage needs no stars to tell stages apart, so all three are hidden.
    const bool staged = achievement && achievement->stages.size() > 1;
    for (const engine::Weak<AchievementStar>& entry : stars)
        if (AchievementStar* star = entry.Get()) {
            star->GetGameObject().SetActive(staged);
            if (staged) star->Init(this);
        }
}

// Gives 0 for a missing achievement or an index out of range, so callers can pass the negative
// indices of ReadStages.
int ROOT_AchievementsPopupRow::GoalOf(int stage) const {
    const Achievement* achievement = _achievement.Get();
    if (!achievement || stage < 0 || stage >= static_cast<int>(achievement->stages.size())) return 0;
    return achievement->stages[static_cast<size_t>(stage)].Goal();
}

void ROOT_AchievementsPopupRow::UpdateState(bool forceUnlocked) {
    const Achievement* achievement = _achievement.Get();
    if (!achievement) return;
    if (engine::Text* text = description.Get()) text->text = ROOT_LangManager::Translate(achievement->Description());
    const int goal = GoalOf(showCurrentStageGoalAsTarget ? currentStage : nextStage);
    const int count = achievement->Count();
    if (engine::Text* text = progressText.Get()) text->text = std::to_string(count) + " / " + std::to_string(goal);
    // A goal of 0 would divide by zero and shows a full bar instead. A count of 25 for a goal of
    // 50 gives 0.5, and a count beyond the goal is held at 1.
    if (engine::Slider* slider = progressSlider.Get())
        slider->SetNormalizedValue(goal > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(goal), 0.0f, 1.0f) : 1.0f);
    // A row that is unlocked but not seen still looks locked here, so that its unlock can be
    // played when the list scrolls to it.
    if (forceUnlocked || (unlocked && Seen())) ShowAsUnlocked();
    else ShowAsLocked();
}

void ROOT_AchievementsPopupRow::UpdateIcons() {
    const Achievement* achievement = _achievement.Get();
    if (!achievement) return;
    // Without an earlier stage the previous icon is the current one's dark outline.
    Tint(previousStageIcon, hasPreviousStage ? engine::Color::White() : engine::Color::Black());
    ROOT_StreamingAssetsManager* assets = Reach<ROOT_StreamingAssetsManager>();
    if (!assets) return;
    const engine::Vec2 size{static_cast<float>(Achievement::AchievementStage::AchievementIconSize),
                            static_cast<float>(Achievement::AchievementStage::AchievementIconSize)};
    // Starts a routine for each icon without waiting for it, so the sprite may arrive after
    // UpdateIcons has returned. A stage out of range or a missing image is skipped.
    auto load = [&](int stage, const engine::Weak<engine::Image>& image) {
        if (stage < 0 || stage >= static_cast<int>(achievement->stages.size()) || !image.Get()) return;
        StartRoutine(assets->SetSpriteOnImage(Achievement::AchievementStage::AchievementsIconsDirectory(),
                                              achievement->stages[static_cast<size_t>(stage)].IconFileName(), size, image));
    };
    load(currentStage, currentStageIcon);
    load(previousStage, previousStageIcon);
}

void ROOT_AchievementsPopupRow::ShowAsUnlocked() {
    // This look is for an unlock that is not to be played, so no star animates.
    UnlockStars(currentStageIndex, true, false);
    if (engine::Animator* animator = _animator.Get(); animator && animator->HasParameter("unlocked")) {
        animator->SetEnabled(true);
        animator->SetTrigger("unlocked");
    }
    // The look of an unlocked row, also where no clip sets it.
    Tint(currentStageIcon, engine::Color::White());
    Tint(previousStageIcon, transparentColor);
}

// Leaves the previous icon's tint alone; UpdateIcons sets that one.
void ROOT_AchievementsPopupRow::ShowAsLocked() { Tint(currentStageIcon, transparentColor); }

// Only the star at currentIndex can play its unlock; the others change at once. With goals 10, 50
// and 100, a count of 60 and currentIndex 1, star 0 unlocks instantly, star 1 animates unless
// forceInstant is set, and star 2 is reset.
void ROOT_AchievementsPopupRow::UnlockStars(int currentIndex, bool forceInstant, bool updateOnlyToCurrentStage) {
    const Achievement* achievement = _achievement.Get();
    if (!achievement) return;
    const int last = updateOnlyToCurrentStage ? currentIndex : static_cast<int>(achievement->stages.size()) - 1;
    // Also bounded by the stars, since an achievement may have more stages than there are stars.
    for (int i = 0; i <= last && i < static_cast<int>(stars.size()); ++i) {
        AchievementStar* star = stars[static_cast<size_t>(i)].Get();
        if (!star) continue;
        if (achievement->Count() < GoalOf(i)) {
            // Back to its first look.
            star->GetGameObject().SetActive(false);
            star->GetGameObject().SetActive(true);
            if (engine::Animator* animator = star->GetComponent<engine::Animator>()) animator->Rebind();
        } else {
            star->Unlock(forceInstant || i != currentIndex);
        }
    }
}

// Plays the unlock in sequence: the row's own animation starts only after the current star has
// finished. The popup's automatic scroll awaits this routine.
engine::Routine ROOT_AchievementsPopupRow::HandleUnlock() {
    PrepareUnlockUI();
    if (currentStageIndex >= 0 && currentStageIndex < static_cast<int>(stars.size())) {
        // Held weakly, so the wait also ends if the star is destroyed meanwhile.
        const engine::Weak<AchievementStar> star = stars[static_cast<size_t>(currentStageIndex)];
        co_await engine::WaitWhile{[&star] { return star.Get() && star->IsAnimating(); }};
    }
    Unlock();
}

// The variant without a wait, used when the popup closes: star and row start their unlock
// together.
void ROOT_AchievementsPopupRow::HandleUnlockAchievement() {
    UnlockStars(currentStageIndex, false, false);
    Unlock();
}

void ROOT_AchievementsPopupRow::Unlock() {
    engine::Animator* animator = _animator.Get();
    // A state machine without the trigger would never end the unlock.
    if (animator && animator->HasParameter("unlock")) {
        animator->SetEnabled(true);
        animator->SetTrigger("unlock");
    } else {
        OnUnlockAnimationEnd();
    }
}

// Reached from the animation event, from Unlock when there is no trigger, and from the popup's
// OnClose, so it can run twice for one unlock. It sets the final colours itself, which gives the
// unlocked look even if the clip was cut short.
void ROOT_AchievementsPopupRow::OnUnlockAnimationEnd() {
    if (Achievement* achievement = _achievement.Get()) {
        achievement->Seen(true);
        if (ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>()) profile->OnAchievementSeen(achievement->Type());
    }
    Tint(currentStageIcon, engine::Color::White());
    Tint(previousStageIcon, transparentColor);
}

bool ROOT_AchievementsPopupRow::Seen() const {
    const Achievement* achievement = _achievement.Get();
    return achievement && achievement->Seen();
}

void ROOT_AchievementsPopupRow::InitializeAchievementAwardUI() {
    SetShown(rewardText.Get(), false);
    SetShown(rewardCurrencyImage.Get(), false);
    SetShown(claimButton.Get(), false);
}

void ROOT_AchievementsPopupRow::ShowClaimButton() {
    engine::Button* button = claimButton.Get();
    if (!button) return;
    SetShown(button, true);
    SetShown(progressSlider.Get(), false);
    // Repeated calls leave one claim handler on the button; handlers added elsewhere are dropped
    // too.
    button->onClick.RemoveAll();
    claimSubscription_ = button->onClick.Add(this, [this] { OnClaimButtonClick(); });
}

void ROOT_AchievementsPopupRow::OnClaimButtonClick() {
    engine::Button* button = claimButton.Get();
    // The button is hidden before the reward is recorded, so a further click finds it inactive and
    // records nothing.
    if (!button || !button->GetGameObject().ActiveSelf()) return;
    SetShown(progressSlider.Get(), true);
    SetShown(button, false);
    const Achievement* achievement = _achievement.Get();
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    if (!achievement || !profile) return;
    profile->IncreaseStageRewardTakenOfAchievement(achievement->Type());
    profile->Save(false);
}

void ROOT_AchievementsPopupRow::ShowRewardForCurrentStage() {
    SetShown(rewardText.Get(), false);
    SetShown(rewardCurrencyImage.Get(), false);
}

// Uses the object's own transform if TakeParts has not run yet, and gives 0 without one.
// ScrollToRow multiplies this height by the row index.
float ROOT_AchievementsPopupRow::GetHeight() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) rect = GetGameObject().GetRectTransform();
    return rect ? rect->GetRect().height : 0;
}

// Lets go of the sprites but keeps the row, so UpdateIcons has to run again before the icons
// reappear.
void ROOT_AchievementsPopupRow::OnRowClose() {
    if (engine::Image* image = currentStageIcon.Get()) image->sprite = {};
    if (engine::Image* image = previousStageIcon.Get()) image->sprite = {};
}

}  // namespace Root
