/*
 * Draws a level's saved awards on its button and plays the newly earned ones after a level. Init
 * takes the award values and sprites from the level's data, and SetButton lights the awards
 * already held but leaves out those the shared animation record marks as new.
 * PlayButtonScoreAnimation then starts the clip, whose events return through the hooks bound in
 * Awake and light the rest. Throughout, a negative award value means not earned, while 0 is
 * already an earned one.
 */
#include "mechanics/time_management/guidance/TM_LevelButton.h"

#include <functional>

#include "content/ROOT_AudioManager.h"
#include "core/Difficulty.h"
#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/TM_LevelData.h"
#include "mechanics/gameplay/ScoreAnimationData.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/AwardIcon.h"
#include "screens/ROOT_NavbarPopup.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinTypes.h"
#include "ui/SkinableImage.h"

namespace TimeManagement {

namespace {

void PlayUISound(Root::UISoundMarker marker) {
    // A sound asked for before the audio manager is initialised is dropped, not kept for later.
    if (Root::ROOT_AudioManager* audio = Root::Reach<Root::ROOT_AudioManager>(); audio && audio->Initialized())
        audio->OnPlayUISoundDelegate(marker, &audio->GetGameObject());
}

void Trigger(const engine::Weak<engine::Animator>& animator, const std::string& name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

// The first object named so below root, depth first.
engine::GameObject* FindDescendant(const engine::GameObject& root, const std::string& name) {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child. Root's own name is not tested.
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return child.get();
        if (engine::GameObject* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

void ShowIcon(const engine::Weak<Root::AwardIcon>& icon, bool show) {
    if (Root::AwardIcon* award = icon.Get()) award->SetActive(show);
}

}  // namespace

void TM_LevelButton::Awake() {
    ROOT_LevelButton::Awake();
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    // The strings are the names by which the animation clips call back, so a name changed here
    // must change in the clips too.
    const std::pair<const char*, std::function<void()>> hooks[] = {
        {"AnimateStar1", [this] { AnimateStar1(); }},
        {"AnimateStar2", [this] { AnimateStar2(); }},
        {"AnimateStar3", [this] { AnimateStar3(); }},
        {"AnimateDiamond", [this] { AnimateDiamond(); }},
        {"AnimateCritter", [this] { AnimateCritter(); }},
        {"PlayUnlockObjectiveAnimation", [this] { PlayUnlockObjectiveAnimation(); }},
        {"PlayUnlockCritterAnimation", [this] { PlayUnlockCritterAnimation(); }},
        {"BaseOnScoreAnimationEnd", [this] { BaseOnScoreAnimationEnd(); }},
    };
    // Each function is copied into its receiver, because the table is a local and is gone when
    // Awake returns. The event's own data is not passed on.
    for (const auto& entry : hooks)
        receivers.Add(this, entry.first, [hook = entry.second](const engine::AnimationEvent&) { hook(); });
}

const Common::CurrentLevelScoreAnimationData& TM_LevelButton::AnimationRecord() {
    return TM_LevelManager::currentLevelScoreAnimationData();
}

void TM_LevelButton::Init(const std::string& levelName, const Root::LevelData& data, int index, std::function<void()> onClickCallback,
                          std::function<void()> onScoreAnimationEnd, std::function<void()> onScoreAnimation, float increaseValue,
                          float decreaseValue, const std::string& levelNumber, bool onEpisodeChanged) {
    _playScoreAnimation = false;
    // A level without the mechanic's record has found no critter.
    const auto* own = dynamic_cast<const TM_LevelData*>(data.MechanicData());
    _critter = own ? own->critter : -1;
    _objective = data.RootData().diamond;
    const TM_UIManager* mechanicUi = Root::Reach<TM_UIManager>();
    // Unearned awards are looked up as well, with -1 cast to Difficulty.
    critterSprite = mechanicUi ? mechanicUi->GetDifficultyCritterSprite(static_cast<Root::Difficulty>(_critter), true) : engine::Sprite{};
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    objectiveSprite = ui ? ui->GetDifficultyDiamondSprite(static_cast<Root::Difficulty>(_objective), true) : engine::Sprite{};

    // Runs after the award values and sprites are set, so that any override the base calls from
    // here sees this level's data and not that of an earlier Init.
    ROOT_LevelButton::Init(levelName, data, index, std::move(onClickCallback), std::move(onScoreAnimationEnd),
                           std::move(onScoreAnimation), increaseValue, decreaseValue, levelNumber, onEpisodeChanged);
    // With level number "12" the label reads "12" on an ordinary level and "M12" when _isNotML is
    // false.
    if (engine::Text* label = levelNumberLabel.Get()) label->text = (_isNotML ? "" : "M") + levelNumber;
    // The next level goes on to the locked look even if IsLevelUnlocked says it is open.
    if (IsLevelUnlocked() && !IsNextLevel) return;
    SetButtonState("Locked");
    // The bar hands over 1.3 and a button's own value is 0.7: either way a locked button is smaller.
    ChangeButtonScale(_decreaseValue > 1 ? 1 / _decreaseValue : _decreaseValue);
    if (_isNotML) HideAwardIcons();
}

void TM_LevelButton::HideAwardIcons() {
    for (const engine::Weak<Root::AwardIcon>& star : _stars) ShowIcon(star, false);
    ShowIcon(_critterIcon, false);
    ShowIcon(_objectiveIcon, false);
}

// True for at most the level played last, and just while its score may still be animated. A
// missing launcher or profile gives false, so the awards are then lit at once instead of waiting
// for a clip.
bool TM_LevelButton::ScoreAnimationPending() const {
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (!launcher || !launcher->ScoreAnimationAllowed()) return false;
    // A missing bar counts as one that has not animated yet.
    if (const Root::ROOT_NavbarPopup* bar = Root::Reach<Root::ROOT_NavbarPopup>(); bar && bar->ScoreAnimated()) return false;
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const std::optional<std::string> lastPlayed = profile ? profile->LastPlayedLevel() : std::nullopt;
    // A button without a level name never matches, even if the stored last level were an empty
    // string.
    return lastPlayed && !_levelName.empty() && *lastPlayed == _levelName;
}

// The animation record is shared by all buttons, so its flag means something for this one just
// when the pending test picks it out.
bool TM_LevelButton::GetPlayingCritterAnimation() const { return ScoreAnimationPending() && AnimationRecord().AnimatingCritter; }

void TM_LevelButton::SetButton(const std::string& buttonState) {
    ROOT_LevelButton::SetButton(buttonState);
    if (!_isNotML) {
        if (engine::GameObject* bonuses = FindDescendant(GetGameObject(), "bonuses")) bonuses->SetActive(false);
        return;
    }
    const bool pending = ScoreAnimationPending();
    // The shorter list sets the limit: with one star value and three icons, the second and third
    // icons are left as they were.
    for (size_t i = 0; i < _starsList.size() && i < _stars.size(); ++i) {
        Root::AwardIcon* icon = _stars[i].Get();
        if (!icon) continue;
        icon->SetActive(true);
        icon->Init(starSprite);
        // A newly earned star stays unlit here, since AnimateStar lights it during the clip;
        // lighting it now would give the award away early.
        if (pending && AnimationRecord().AnimatingStar(static_cast<int>(i))) continue;
        // Index 0 sets "star1_unlocked", which shows the star as already held. AnimateStar sets
        // plain "star1" instead, for the animated award.
        if (_starsList[i] >= 0) Trigger(_animator, "star" + std::to_string(i + 1) + "_unlocked");
    }
    ShowIcon(_critterIcon, true);
    if (!GetPlayingCritterAnimation() && _critter >= 0) Trigger(_animator, "critter_unlocked");
    if (Root::AwardIcon* crown = _objectiveIcon.Get()) crown->Init(objectiveSprite);
    if (Root::AwardIcon* critter = _critterIcon.Get()) critter->Init(critterSprite);
    // The crown follows the stars' rule: it is lit now if earned, unless the clip is about to do
    // it.
    if (!(pending && AnimationRecord().AnimatingDiamond) && _objective >= 0) Trigger(_animator, "diamond_unlocked");
    // Both icons are switched on whether earned or not; an unearned one merely gets no unlocked
    // trigger.
    for (const engine::Weak<Root::AwardIcon>* icon : {&_critterIcon, &_objectiveIcon})
        if (Root::AwardIcon* award = icon->Get()) {
            award->GetGameObject().SetActive(true);
            award->SetActive(true);
        }
}

void TM_LevelButton::PlayButtonScoreAnimation() {
    engine::Animator* animator = _animator.Get();
    // Without a clip nothing would end the animation, and the bar ignores clicks while one plays.
    if (!animator || !animator->HasController()) {
        OnScoreAnimationEnd();
        return;
    }
    animator->SetTrigger("score");
    if (_onScoreAnimation) _onScoreAnimation();
    // Playing until the clip's end event; a parameter cannot be a trigger and a bool at once.
    PlayingScoreAnimaton(true);
}

void TM_LevelButton::OnScoreAnimationEnd() {
    ROOT_LevelButton::OnScoreAnimationEnd();
    // Goes on just when the last star is still unearned. Stars of 1, 0, -1 give both award
    // backgrounds their HUD slot skins, while 1, 1, 0 returns here.
    if (!_isNotML || _starsList.empty() || _starsList.back() >= 0) return;
    for (const auto& [background, type] : {std::pair{&_critterBackground, Root::ImageSkinType::HudCritterSlot},
                                           std::pair{&_objectiveBackground, Root::ImageSkinType::HudDiamondSlot}})
        if (Root::SkinableImage* image = background->Get()) {
            image->skinType = type;
            image->UIGameSkin();
        }
}

// The qualified call runs the base's ending alone, without the background change that the override
// adds.
void TM_LevelButton::BaseOnScoreAnimationEnd() { ROOT_LevelButton::OnScoreAnimationEnd(); }

void TM_LevelButton::AnimateStar(int star) {
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const Root::ROOT_LevelData* record = profile ? profile->GetLevelData(_levelName) : nullptr;
    // Stars are counted from 1 and stored from 0, so star 3 reads stars[2]. An unearned or absent
    // star does nothing, which lets one clip fire all three star events whatever the result was.
    if (!record || star < 1 || star > static_cast<int>(record->stars.size()) || record->stars[static_cast<size_t>(star - 1)] < 0)
        return;
    Trigger(_animator, "star" + std::to_string(star));
    PlayUISound(Root::UISoundMarker::navbarPopupStar);
}

void TM_LevelButton::AnimateDiamond() {
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const Root::ROOT_LevelData* record = profile ? profile->GetLevelData(_levelName) : nullptr;
    // An unearned diamond gets neither trigger nor sound, so the clip may fire this event for any
    // result.
    if (!record || record->diamond < 0) return;
    Trigger(_animator, "diamond");
    PlayUISound(Root::UISoundMarker::navbarPopupDiamond);
}

void TM_LevelButton::AnimateCritter() {
    // The critter is kept in the mechanic's own profile, unlike stars and diamond, which come from
    // the root profile.
    const TM_PlayerProfile* mechanic = Root::Reach<TM_PlayerProfile>();
    const TM_LevelData* record = mechanic ? mechanic->GetLevelData(_levelName) : nullptr;
    if (!record || record->critter < 0) return;
    Trigger(_animator, "critter");
    PlayUISound(Root::UISoundMarker::navbarPopupCritter);
}

void TM_LevelButton::PlayUnlockObjectiveAnimation() {
    if (Root::AwardIcon* icon = _objectiveIcon.Get()) icon->Unlock();
    PlayUISound(Root::UISoundMarker::levelButtonUnlock);
}

void TM_LevelButton::PlayUnlockCritterAnimation() {
    // The sound does not depend on the icon: it plays even when none is set.
    if (Root::AwardIcon* icon = _critterIcon.Get()) icon->Unlock();
    PlayUISound(Root::UISoundMarker::levelButtonUnlock);
}

void TM_LevelButton::LockButton() {
    IsNextLevel = true;
    SetButtonState("Locked");
    // Back to the default first, so that the change below does not start from a size left by an
    // earlier one.
    SetButtonScale(GettDefaultButtonScale());
    // A _decreaseValue of 1.3 becomes 1 / 1.3, about 0.77, while 0.7 is used as it stands.
    ChangeButtonScale(_decreaseValue > 1 ? 1 / _decreaseValue : _decreaseValue);
    if (_isNotML) HideAwardIcons();
}

bool TM_LevelButton::AllStarsUnlocked(const std::vector<int>& stars, int starsAmount) {
    // For stars 2, 0, -1 an amount of 2 gives true and an amount of 3 gives false. With an amount
    // other than 1 or 2 an empty list passes, as no star is needed then.
    const size_t needed = starsAmount == 1 ? 1 : starsAmount == 2 ? 2 : stars.size();
    // A list shorter than the amount asked for counts as not reached, and the loop below stays
    // within bounds.
    if (stars.size() < needed) return false;
    for (size_t i = 0; i < needed; ++i)
        if (stars[i] < 0) return false;
    return true;
}

void TM_LevelButton::SetAmountOfStarsOnNavbar(int starsAmount) {
    if (starsAmount != 1 && starsAmount != 2) return;
    auto object = [this](size_t i) -> engine::GameObject* {
        Root::AwardIcon* icon = i < _stars.size() ? _stars[i].Get() : nullptr;
        return icon ? &icon->GetGameObject() : nullptr;
    };
    if (starsAmount == 1) {
        engine::GameObject* first = object(0);
        engine::GameObject* second = object(1);
        if (first && second) {
            // Position and scale are local values, so the first star lands exactly on the second's
            // place as long as both share a parent.
            first->GetTransform().SetLocalPosition(second->GetTransform().LocalPosition());
            first->GetTransform().SetLocalScale(second->GetTransform().LocalScale());
        }
        if (second) second->SetActive(false);
    }
    // Reached for one star and for two, since neither uses the third slot.
    if (engine::GameObject* third = object(2)) third->SetActive(false);
}

}  // namespace TimeManagement
