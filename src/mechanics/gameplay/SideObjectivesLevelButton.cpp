/*
 * Sets up a level button's look and forwards its clip events to animator triggers. Init runs the
 * base set-up, then picks the bonus icons from the level's sheet row and the locked look from the
 * saved data. Animation events later call the star and side methods, and side triggers fire only
 * for objectives the saved record shows as reached.
 */
#include "mechanics/gameplay/SideObjectivesLevelButton.h"

#include "content/ROOT_LevelSheetData.h"
#include "content/ROOT_LevelsSheet.h"
#include "content/ROOT_ScenesManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "framework/SideObjectivesLevelData.h"
#include "progress/ROOT_LevelData.h"
#include "screens/AwardIcon.h"

namespace Mechanics {

void SideObjectivesLevelButton::Awake() {
    ROOT_LevelButton::Awake();
    // The clips call these receivers by name, so the strings must match the event names in the
    // animation data.
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    receivers.Add(this, "AnimateStar", [this](const engine::AnimationEvent&) { AnimateStar(); });
    receivers.Add(this, "AnimateSide1", [this](const engine::AnimationEvent&) { AnimateSide1(); });
    receivers.Add(this, "AnimateSide2", [this](const engine::AnimationEvent&) { AnimateSide2(); });
    receivers.Add(this, "AnimateSide3", [this](const engine::AnimationEvent&) { AnimateSide3(); });
}

void SideObjectivesLevelButton::Init(const std::string& levelName, const Root::LevelData& data, int index,
                           std::function<void()> onClickCallback, std::function<void()> onScoreAnimationEnd,
                           std::function<void()> onScoreAnimation, float increaseValue, float decreaseValue,
                           const std::string& levelNumber, bool onEpisodeChanged) {
    // The callbacks are moved into the base here and are empty or unspecified afterwards, so the
    // rest of this method must not use them.
    ROOT_LevelButton::Init(levelName, data, index, std::move(onClickCallback), std::move(onScoreAnimationEnd),
                           std::move(onScoreAnimation), increaseValue, decreaseValue, levelNumber, onEpisodeChanged);
    const bool unlocked = data.RootData().unlocked;
    if (!unlocked) {
        for (const auto& star : _stars)
            if (Root::AwardIcon* icon = star.Get()) icon->SetActive(false);
        HideAllBonuses();
    } else {
        ShowProperAmountOfBonuses(levelName);
    }
    // The next level gets the locked state and smaller-value scale even when it is unlocked; its
    // bonus icons were already chosen above and stay shown.
    if (!unlocked || IsNextLevel) {
        SetButtonState("Locked");
        ChangeButtonScale(_decreaseValue);
    }
}

void SideObjectivesLevelButton::HideAllBonuses() {
    for (const auto& bonus : bonuses)
        if (Root::AwardIcon* icon = bonus.Get()) icon->SetActive(false);
}

void SideObjectivesLevelButton::ShowProperAmountOfBonuses(const std::string& levelName) {
    // Hiding first means that a missing sheet, scene or row leaves no icons from an earlier level.
    HideAllBonuses();
    const LocationsLevelsMap* levels = LocationsLevels();
    const Root::ROOT_ScenesManager* scenes = Root::Reach<Root::ROOT_ScenesManager>();
    if (!levels || !scenes) return;
    const auto& sheets = *levels;
    const auto sheet = sheets.find(scenes->GetSceneForContent(levelName));
    if (sheet == sheets.end() || !sheet->second) return;
    const auto row = sheet->second->rows.find(std::string_view(levelName));
    if (row == sheet->second->rows.end()) return;
    const std::string_view sides[] = {row->second.sO1, row->second.sO2, row->second.sO3};
    // Icons pair with columns by position and the shorter list wins: with two icons, sO3 is not
    // looked at. A blank middle column leaves a gap rather than shifting the third icon.
    for (size_t i = 0; i < 3 && i < bonuses.size(); ++i)
        if (Root::AwardIcon* icon = bonuses[i].Get(); icon && !Root::StringExtension::IsBlank(sides[i])) icon->SetActive(true);
}

std::string SideObjectivesLevelButton::SideTrigger(int number) { return "side" + std::to_string(number) + "_unlocked"; }

bool SideObjectivesLevelButton::SideObjectiveReached(int number) const {
    // The level's own saved record: a template's copy would light what the player never reached.
    const auto* record = dynamic_cast<const SideObjectivesLevelData*>(levelData.MechanicData());
    // Numbers start at 1. The lower bound is tested before the cast, since 0 would otherwise pass
    // the size test and index far outside the vector.
    if (!record || number < 1 || static_cast<size_t>(number) > record->sideObjectives.size()) return false;
    // With entries 0, -1, 2, numbers 1 and 3 count as reached and 2 does not; zero is a valid
    // result, not an absence.
    return record->sideObjectives[static_cast<size_t>(number - 1)] >= 0;
}

void SideObjectivesLevelButton::AnimateStar() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(STAR_TRIGGER);
}

void SideObjectivesLevelButton::AnimateSide(int number) {
    if (!SideObjectiveReached(number)) return;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(SideTrigger(number));
}

void SideObjectivesLevelButton::PlayButtonScoreAnimation() {
    engine::Animator* animator = _animator.Get();
    if (!animator) {
        // Nothing to wait for: the bar must not stay blocked by a score animation.
        OnScoreAnimationEnd();
        return;
    }
    animator->SetTrigger(SCORE_TRIGGER);
    if (_onScoreAnimation) _onScoreAnimation();
    // The trigger waits until the state machine takes it, so the clip is on its way; a state
    // machine without it never plays the clip nor ends it.
    PlayingScoreAnimaton(animator->HasParameter(SCORE_TRIGGER));
}

void SideObjectivesLevelButton::OnScoreAnimationEnd() {
    ROOT_LevelButton::OnScoreAnimationEnd();
    // Also reached directly when the button has no animator, so the unlock counts as played in
    // that case too.
    levelData.RootData().unlockAnimationPlayed = true;
}

}  // namespace Mechanics
