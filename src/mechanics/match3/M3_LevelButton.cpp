#include "mechanics/match3/M3_LevelButton.h"

#include "content/ROOT_LevelSheetData.h"
#include "content/ROOT_LevelsSheet.h"
#include "content/ROOT_ScenesManager.h"
#include "core/StringExtension.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "framework/M3_LevelData.h"
#include "mechanics/match3/M3_MainManager.h"
#include "mechanics/match3/M3_Managers.h"
#include "progress/ROOT_LevelData.h"
#include "screens/AwardIcon.h"

namespace Match3 {

void M3_LevelButton::Awake() {
    ROOT_LevelButton::Awake();
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    receivers.Add(this, "AnimateStar", [this](const engine::AnimationEvent&) { AnimateStar(); });
    receivers.Add(this, "AnimateSide1", [this](const engine::AnimationEvent&) { AnimateSide1(); });
    receivers.Add(this, "AnimateSide2", [this](const engine::AnimationEvent&) { AnimateSide2(); });
    receivers.Add(this, "AnimateSide3", [this](const engine::AnimationEvent&) { AnimateSide3(); });
}

void M3_LevelButton::Init(const std::string& levelName, const Root::LevelData& data, int index,
                          std::function<void()> onClickCallback, std::function<void()> onScoreAnimationEnd,
                          std::function<void()> onScoreAnimation, float increaseValue, float decreaseValue,
                          const std::string& levelNumber, bool onEpisodeChanged) {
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
    if (!unlocked || IsNextLevel) {
        SetButtonState("Locked");
        ChangeButtonScale(_decreaseValue);
        HideAllBonuses();
    }
}

void M3_LevelButton::HideAllBonuses() {
    for (const auto& bonus : bonuses)
        if (Root::AwardIcon* icon = bonus.Get()) icon->SetActive(false);
}

void M3_LevelButton::ShowProperAmountOfBonuses(const std::string& levelName) {
    HideAllBonuses();
    const M3_MainManager* main = M3_Managers::MainManager();
    const Root::ROOT_ScenesManager* scenes = Root::ROOT_ScenesManager::Current();
    if (!main || !scenes) return;
    const auto& sheets = main->LocationsLevels();
    const auto sheet = sheets.find(scenes->GetSceneForContent(levelName));
    if (sheet == sheets.end() || !sheet->second) return;
    const auto row = sheet->second->rows.find(std::string_view(levelName));
    if (row == sheet->second->rows.end()) return;
    const std::string_view sides[] = {row->second.sO1, row->second.sO2, row->second.sO3};
    for (size_t i = 0; i < 3 && i < bonuses.size(); ++i)
        if (Root::AwardIcon* icon = bonuses[i].Get(); icon && !Root::StringExtension::IsBlank(sides[i])) icon->SetActive(true);
}

std::string M3_LevelButton::SideTrigger(int number) { return "side" + std::to_string(number) + "_unlocked"; }

bool M3_LevelButton::SideObjectiveReached(int number) const {
    // The level's own saved record: a template's copy would light what the player never reached.
    const auto* record = dynamic_cast<const M3_LevelData*>(levelData.MechanicData());
    if (!record || number < 1 || static_cast<size_t>(number) > record->sideObjectives.size()) return false;
    return record->sideObjectives[static_cast<size_t>(number - 1)] >= 0;
}

void M3_LevelButton::AnimateStar() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(STAR_TRIGGER);
}

void M3_LevelButton::AnimateSide(int number) {
    if (!SideObjectiveReached(number)) return;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(SideTrigger(number));
}

void M3_LevelButton::PlayButtonScoreAnimation() {
    engine::Animator* animator = _animator.Get();
    if (!animator) {
        // Nothing to wait for: the bar must not stay blocked by a score animation.
        OnScoreAnimationEnd();
        return;
    }
    animator->SetTrigger(SCORE_TRIGGER);
    if (_onScoreAnimation) _onScoreAnimation();
    // A state machine without the trigger never plays the clip nor ends it.
    PlayingScoreAnimaton(animator->HasParameter(SCORE_TRIGGER));
}

void M3_LevelButton::OnScoreAnimationEnd() {
    ROOT_LevelButton::OnScoreAnimationEnd();
    levelData.RootData().unlockAnimationPlayed = true;
}

}  // namespace Match3
