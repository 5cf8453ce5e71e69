/*
 * Drives the popup that ends a level: it lays out the stars, shows score, rewards and premium
 * currency, and plays the closing sequence. A caller sets up stars and placeholders first, then
 * calls the three-argument Open, which keeps the diamond count and callbacks and runs the plain
 * Open. From there the animator leads: its clip events reach the methods bound by name in
 * RegisterReceivers, and these set further triggers, start timed routines or call back to the
 * opener. Stars must be set up before opening, because the row layout reads which of them are
 * active. Scene objects are held weakly and looked up again after waits, so a missing one skips
 * its step.
 */
#include "screens/ROOT_SummaryPopup.h"

#include <algorithm>
#include <charconv>

#include "content/ROOT_AudioManager.h"
#include "content/UISoundMarker.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/scene/SceneLoader.h"
#include "framework/IGameplayScore.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "screens/RewardPlaceHolder.h"
#include "screens/ROOT_SummaryCurrencyLabel.h"
#include "screens/SummaryStar.h"
#include "ui/Button.h"
#include "ui/InputManager.h"
#include "ui/ROOT_LangManager.h"
#include "ui/SkinableButton.h"
#include "ui/Text.h"

namespace Root {

namespace {

// The canvas is switched off for this long after opening, so the first frames of the
// heavy popup do not stutter on screen.
constexpr float kLagWorkaroundSeconds = 0.2f;

// Cuts at each separator and keeps empty pieces, so the result has at least one part:
// "Star1_fill_0" gives "Star1", "fill", "0"; "Star1_" gives "Star1" and an empty string; text
// without a separator comes back whole.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The entire text has to be a number that fits an int: "50" gives 50, while "50%", an empty text
// and a value too large for int give 0. The check on end is what rejects trailing characters,
// since from_chars stops at them without an error.
int WholeNumberOrZero(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// An animation event without a float parameter carries 0: the receiver's default applies.
float DelayOf(const engine::AnimationEvent& event) {
    // A negative parameter also falls back to the default of 0.15 s, so a clip cannot ask for no
    // delay at all; a parameter of 0.3 is used as it is.
    return event.floatParameter > 0 ? event.floatParameter : ROOT_SummaryPopup::kDefaultDelay;
}

// Without an audio manager the sound is skipped, so the animation receivers can call this at any
// time.
void PlayUISound(UISoundMarker marker) {
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) audio->PlaySound(marker, audio->gameObject());
}

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// --- Popup slots ---

void ROOT_SummaryPopup::Awake() {
    Popup::Awake();
    // Bound here rather than in Open, so that reopening the popup adds nothing and the clips find
    // their receivers from the first show on.
    RegisterReceivers();
}

void ROOT_SummaryPopup::Init() { Popup::Init(); }

void ROOT_SummaryPopup::Open() {
    // Either link of this chain may be missing, with no current level or no main score; the stars
    // then count as 0 and the win frames are switched off below.
    const Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager();
    const Mechanics::IGameplayScore* gameplay = level ? level->MainGameplayScore() : nullptr;
    const int starsReached = gameplay ? gameplay->GameplayStarsReached() : 0;
    // Runs before the base open so the row and panel already have their final size when the popup
    // starts to appear. Each star's active state must be settled by now.
    LayOutStarRow();
    Popup::Open();
    ShowAgainAfterLag();
    for (const engine::Weak<engine::GameObject>& frame : _winFrames) SetActive(frame, starsReached > 0);
    MakeCurrentView();
}

void ROOT_SummaryPopup::Close() {
    // Only a close that happens raises the event: the publishing services act on it.
    if (!isOpen || IsClosing()) return;
    // The base closes first, so listeners of the event run after the base close has been called. A
    // second Close during the closing animation stops at the guard above and raises no second
    // event.
    Popup::Close();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnSummaryPopupClosed();
}

void ROOT_SummaryPopup::OnOpenAnimationFinish() {
    Trigger("Comet");
    MakeCurrentView();
}

void ROOT_SummaryPopup::Escape(bool& escapeHandled) {
    Button* button = _buttonSuccContinue.Get();
    // The flag is overwritten in both cases. Being active in the hierarchy matters: a continue
    // button that is switched on under a hidden parent does not take the key.
    escapeHandled = button && button->gameObject() && button->gameObject()->ActiveInHierarchy();
    if (escapeHandled) button->Press();
}

// All three arguments are ignored; the score text is only reset to its starting value.
void ROOT_SummaryPopup::OpenAnimation(int /*score*/, bool /*critterFound*/, bool /*diamondWon*/) { SetScoreText("0"); }

void ROOT_SummaryPopup::AnimateLevelComplete() {
    if (isOpen) Trigger("LevelComplete");
}

void ROOT_SummaryPopup::ShowStars() {
    // Trigger names count from 1 while the vector counts from 0, so three entries set Star1_show,
    // Star2_show and Star3_show. The entries are counted, not the living widgets, so an unset slot
    // still sets its trigger.
    for (size_t i = 1; i <= _stars.size(); ++i) Trigger("Star" + std::to_string(i) + "_show");
}

// --- Filled by the summary manager ---

void ROOT_SummaryPopup::Open(int diamondsToAnimate, Action onSingleDiamondAnimationEnd, Action onMainAnimationEnd) {
    // Count and callbacks are stored before opening because clip events may ask for them as soon
    // as the popup's animation runs. They replace those of the previous show. The plain Open is
    // virtual, so an override is reached from here too.
    _diamondsToAnimate = diamondsToAnimate;
    _onSingleDiamondAnimationEnd = std::move(onSingleDiamondAnimationEnd);
    _onMainAnimationEnd = std::move(onMainAnimationEnd);
    Open();
}

void ROOT_SummaryPopup::ToggleBonusRewards(bool show) { SetActive(_bonusRewardsParent, show); }

void ROOT_SummaryPopup::ToggleAdditionalRewards(bool show) { SetActive(_additionalRewardsParent, show); }

void ROOT_SummaryPopup::ToggleScorePanel(bool show) {
    // The panel has no field of its own: it is found as the parent of the score text, so moving
    // the text under another object in the scene changes what gets hidden.
    engine::Text* score = _scoreCount.Get();
    engine::GameObject* panel = score && score->gameObject() ? score->gameObject()->Parent() : nullptr;
    if (panel) panel->SetActive(show);
}

bool ROOT_SummaryPopup::ScorePanelShown() const {
    engine::Text* score = _scoreCount.Get();
    engine::GameObject* panel = score && score->gameObject() ? score->gameObject()->Parent() : nullptr;
    return panel && panel->ActiveSelf();
}

void ROOT_SummaryPopup::SetScoreText(const std::string& text) {
    if (engine::Text* score = _scoreCount.Get()) score->text = text;
}

void ROOT_SummaryPopup::ActivateContinueButton(Action callback) {
    Button* button = _buttonSuccContinue.Get();
    if (!button) return;
    // Without removing the earlier subscription, handlers would pile up over repeated shows and
    // one click would run them all.
    if (continueClick_) button->onClick.Remove(continueClick_);
    continueClick_ = button->onClick.Add(this, std::move(callback));
}

void ROOT_SummaryPopup::ActivateReplayButton(Action callback) {
    SkinableButton* button = _buttonSuccReplay.Get();
    if (!button) return;
    if (replayClick_) button->onClick.Remove(replayClick_);
    replayClick_ = button->onClick.Add(this, std::move(callback));
    button->skinType = ButtonSkinType::cancel;
    button->UIGameSkin();
}

void ROOT_SummaryPopup::ActivateAdButton(Action callback) {
    SkinableButton* button = _buttonSuccReplay.Get();
    if (!button) return;
    // The replay and double-coins handlers share one subscription, as they share one button:
    // whichever was activated last is the one that a click runs.
    if (replayClick_) button->onClick.Remove(replayClick_);
    replayClick_ = button->onClick.Add(this, std::move(callback));
    engine::Text* label = button->text.Get();
    // When the button names no label of its own, a text among its children is used; with neither,
    // only the handler and the skin change.
    if (!label && button->gameObject()) label = button->gameObject()->GetComponentInChildren<engine::Text>(true);
    if (label) label->text = ROOT_LangManager::Translate("ui_2xCoins");
    button->skinType = ButtonSkinType::F2PDoubleCoins;
    button->UIGameSkin();
}

void ROOT_SummaryPopup::SetPremiumCurrencyLabelCount(int count) {
    // The count is kept even when there is no label, so later increments go on from the right
    // number.
    _premiumCurrencyCountOnLabel = count;
    if (ROOT_SummaryCurrencyLabel* label = premiumCurrencyLabel.Get()) label->SetCurrencyCount(count);
}

void ROOT_SummaryPopup::IncrementCoinCountOnLabel() { SetPremiumCurrencyLabelCount(_premiumCurrencyCountOnLabel + 1); }

void ROOT_SummaryPopup::TogglePremiumCurrencyLabel(bool show) {
    if (ROOT_SummaryCurrencyLabel* label = premiumCurrencyLabel.Get()) label->ToggleSceneObject(show);
}

SummaryStar* ROOT_SummaryPopup::GetStarByIndex(int index) const {
    // The sign is checked before the cast, as a negative index would turn into a huge size_t. The
    // result can still be null inside the range, when the slot is unset or its star is gone.
    if (index < 0 || index >= static_cast<int>(_stars.size())) return nullptr;
    return _stars[static_cast<size_t>(index)].Get();
}

void ROOT_SummaryPopup::InitStarAt(int index, const LevelRewardEntity& entity) {
    SummaryStar* star = GetStarByIndex(index);
    // Reached for an index off the row and also for a slot whose star no longer exists; the
    // message gives index and row size to tell the two apart. Nothing is listed for animation
    // then.
    if (!star) {
        ROOT_DebugManager::LogError(
            "Index out of range of stars. Please check if ammount of main rewards and summary stars are equal! \n"
            "index " + std::to_string(index) + " is outside the " + std::to_string(_stars.size()) + " stars");
        return;
    }
    star->Init();
    // An earned star plays its full fill when its receiver comes; nothing else marks it.
    star->CanAnimate = entity.IsEarned;
    if (entity.IsEarned) _starsToAnimate.emplace_back(star);
}

void ROOT_SummaryPopup::InitMainStar(const LevelRewardEntity& entity) {
    SummaryStar* star = _mainStar.Get();
    // A main star is optional, so its absence is no error, unlike a missing star of the row.
    if (!star) return;
    star->Init();
    star->CanAnimate = entity.IsEarned;
    if (entity.IsEarned) _starsToAnimate.emplace_back(star);
}

void ROOT_SummaryPopup::SetCharactersAnimation(const std::vector<LevelRewardEntity>& mainRewards) {
    StartRoutine(WaitAndSetCharactersAnimation(mainRewards));
}

// The rewards are taken by value because the routine goes on long after the caller's list may have
// changed or gone.
engine::Routine ROOT_SummaryPopup::WaitAndSetCharactersAnimation(std::vector<LevelRewardEntity> mainRewards) {
    // Without a controller the MenuIn state could never be reached and the wait below would not
    // end.
    if (!Animator() || !Animator()->HasController()) co_return;
    co_await engine::WaitUntil([this] {
        engine::Animator* animator = Animator();
        // An animator that disappears during the wait ends it; the check after the wait then stops
        // the routine.
        if (!animator) return true;
        const engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
        return state.IsName("MenuIn") && state.normalizedTime > 0.9f;
    });
    engine::Animator* animator = Animator();
    const std::string pose = CharactersPose(mainRewards);
    if (!animator || pose.empty()) co_return;
    // The pose is a state on the Characters2 layer whatever its own name is, and it starts from
    // its beginning.
    animator->Play(pose, animator->GetLayerIndex("Characters2"), 0);
}

// With three rewards, one earned gives Characters1, two give Characters2 and three give
// Characters3. A full set gives Characters3 at any size, so a single earned reward does too. A gap
// such as earned, missed, earned has no pose, nor have an empty list, a list with nothing earned
// or one of more than three.
std::string ROOT_SummaryPopup::CharactersPose(const std::vector<LevelRewardEntity>& mainRewards) {
    // Stars are earned in order: only a run of earned stars from the first one has a pose.
    size_t earned = 0;
    while (earned < mainRewards.size() && mainRewards[earned].IsEarned) ++earned;
    for (size_t i = earned; i < mainRewards.size(); ++i)
        if (mainRewards[i].IsEarned) return "";
    if (earned == 0 || mainRewards.size() > 3) return "";
    if (earned == mainRewards.size()) return "Characters3";
    return earned == 1 ? "Characters1" : "Characters2";
}

engine::Routine ROOT_SummaryPopup::WaitForPremiumCurrencyAnimation(std::string trigger, float overTime) {
    Trigger(trigger);
    co_await engine::WaitRealSeconds{overTime};
}

void ROOT_SummaryPopup::AnimateVirtualCurrency(Action onEnd) { StartRoutine(VirtualCurrency(std::move(onEnd))); }

engine::Routine ROOT_SummaryPopup::VirtualCurrency(Action onEnd) {
    if (!ScorePanelShown()) {
        co_await engine::WaitRealSeconds{1};
        co_return;
    }
    engine::Animator* coins = _coinAnimator.Get();
    // Without a coin animator or controller there is no Collect state to wait for, so only the
    // fixed second below passes.
    if (coins && coins->HasController()) {
        coins->SetTrigger("Play");
        co_await engine::WaitUntil([this] {
            engine::Animator* animator = _coinAnimator.Get();
            // The animator is looked up on each check, and losing it counts as finished, so the
            // end action is not held up by a destroyed object.
            return !animator || animator->GetCurrentStateInfo(0).IsName("Collect");
        });
    }
    co_await engine::WaitRealSeconds{1};
    if (onEnd) onEnd();
}

void ROOT_SummaryPopup::Confirmation() {
    // The map is requested before closing. With no app root the popup still closes.
    if (IAppRoot* app = Reach<IAppRoot>()) app->LoadMap();
    Close();
}

// Progress is a fraction, compared as a percentage. With Star1_fill_0 and Star1_fill_50 listed,
// 0.3 gives the first and 0.6 the second. A later match replaces an earlier one, so the entries of
// a star have to stand in rising order. A missing or unreadable percentage counts as 0.
std::string ROOT_SummaryPopup::GetTriggerForProgress(const std::string& starName, float progress) const {
    std::string result;
    for (const std::string& entry : fillTriggers) {
        const std::vector<std::string> parts = Split(entry, '_');
        if (parts.size() < 2) break;
        if (parts[0] != starName) continue;
        const int percentage = parts.size() > 2 ? WholeNumberOrZero(parts[2]) : 0;
        if (progress * 100 >= static_cast<float>(percentage)) result = entry;
    }
    return result;
}

// --- Animation receivers ---

void ROOT_SummaryPopup::AnimateFillStar(int index) {
    // The index counts from 0 and the trigger names from 1: index 0 of an earned star sets
    // Star1_fill_full.
    const std::string name = "Star" + std::to_string(index + 1);
    SummaryStar* star = GetStarByIndex(index);
    if (star && star->CanAnimate) {
        Trigger(name + "_fill_full");
        return;
    }
    // A star that was not earned is filled for progress 0, so only entries with a percentage of 0
    // or less can match; without one no trigger is set.
    const std::string partial = GetTriggerForProgress(name, 0);
    if (!partial.empty()) Trigger(partial);
}

void ROOT_SummaryPopup::AnimateDiamonds(float delay) { StartRoutine(DropDiamonds(delay)); }

engine::Routine ROOT_SummaryPopup::DropDiamonds(float delay) {
    // Each drop has its own trigger, so the list's five names are the limit: 7 diamonds give 5
    // drops, 2 give the first two names, and 0 or less gives none.
    const int drops = std::min(_diamondsToAnimate, static_cast<int>(coinAnimationsTriggersNamesInOrder.size()));
    for (int i = 0; i < drops; ++i) {
        Trigger(coinAnimationsTriggersNamesInOrder[static_cast<size_t>(i)]);
        // Real time: the popup pauses the game clock while it is open.
        co_await engine::WaitRealSeconds{delay};
    }
}

void ROOT_SummaryPopup::OnSingleDiamondEarnedAnimationEnd() {
    // The callback is empty until the three-argument Open has stored one, and calling an empty
    // std::function would throw.
    if (_onSingleDiamondAnimationEnd) _onSingleDiamondAnimationEnd();
}

void ROOT_SummaryPopup::OnMainAnimationEnd() {
    if (_onMainAnimationEnd) _onMainAnimationEnd();
}

void ROOT_SummaryPopup::AnimateBonusRewards(float delay) { StartRoutine(AnimateRewards(_bonusRewards, delay)); }

void ROOT_SummaryPopup::AnimateAdditionalRewards(float delay) { StartRoutine(AnimateRewards(_additionalRewards, delay)); }

void ROOT_SummaryPopup::InvokeRewardsActions(float delay) {
    // Both lists are joined into one copy run by one routine, so the additional rewards wait for
    // the bonus ones; two routines would run them side by side. The copy also keeps the loop valid
    // if the lists are cleared during a wait.
    std::vector<LevelReward> all = _bonusRewards;
    all.insert(all.end(), _additionalRewards.begin(), _additionalRewards.end());
    StartRoutine(InvokeActions(std::move(all), delay));
}

void ROOT_SummaryPopup::HideSideStars() { StartRoutine(WaitAndHideSideStars()); }

engine::Routine ROOT_SummaryPopup::WaitAndHideSideStars() {
    engine::Animator* animator = Animator();
    if (!animator || !animator->HasController()) co_return;
    const int first = animator->GetLayerIndex("Star1");
    const int third = animator->GetLayerIndex("Star3");
    // Without both layers nothing would ever be shown on them.
    if (first < 0 || third < 0) co_return;
    // Both side stars must be in Show at the same moment before they are hidden. The layer numbers
    // are captured by value, and an animator that goes away ends the wait.
    co_await engine::WaitUntil([this, first, third] {
        engine::Animator* a = Animator();
        return !a || (a->GetCurrentStateInfo(first).IsName("Show") && a->GetCurrentStateInfo(third).IsName("Show"));
    });
    if (engine::Animator* a = Animator()) {
        a->Play("Hidden", first, 0);
        a->Play("Hidden", third, 0);
    }
}

void ROOT_SummaryPopup::StarAnimationFinished(const std::string& name) {
    ROOT_DebugManager::Log("----------------------------------" + name);
}

void ROOT_SummaryPopup::PlaySoundStar1() { PlayUISound(UISoundMarker::summaryStar1); }
void ROOT_SummaryPopup::PlaySoundStar2() { PlayUISound(UISoundMarker::summaryStar2); }
void ROOT_SummaryPopup::PlaySoundStar3() { PlayUISound(UISoundMarker::summaryStar3); }
void ROOT_SummaryPopup::PlaySoundLevelComplete() { PlayUISound(UISoundMarker::summaryLevelComplete); }
void ROOT_SummaryPopup::PlaySoundBonusReward() { PlayUISound(UISoundMarker::summaryCritter); }
void ROOT_SummaryPopup::PlaySoundCoin() { PlayUISound(UISoundMarker::summaryCoin); }

// --- Helpers ---

void ROOT_SummaryPopup::Trigger(const std::string& trigger) {
    engine::Animator* animator = Animator();
    // Setting a trigger is skipped without a controller, which lets the other methods call this
    // without checks of their own.
    if (animator && animator->HasController()) animator->SetTrigger(trigger);
}

void ROOT_SummaryPopup::MakeCurrentView() {
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

void ROOT_SummaryPopup::ShowAgainAfterLag() {
    engine::Canvas* canvas = PopupCanvas();
    if (!canvas) return;
    // The canvas is only disabled, not the object, so the popup's routines, among them the one
    // that enables it again, can go on.
    canvas->SetEnabled(false);
    StartRoutine(LagWorkaround());
}

engine::Routine ROOT_SummaryPopup::LagWorkaround() {
    co_await engine::WaitRealSeconds{kLagWorkaroundSeconds};
    // A popup closed meanwhile stays hidden.
    if (engine::Canvas* canvas = PopupCanvas(); canvas && isOpen) canvas->SetEnabled(true);
}

void ROOT_SummaryPopup::RegisterReceivers() {
    // The flag keeps a repeated call from binding each receiver twice, which would play every step
    // double. It is set only once there is an object to bind to.
    if (receiversRegistered_ || !gameObject()) return;
    receiversRegistered_ = true;
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    using Event = engine::AnimationEvent;
    // The name must match the event name in the clip exactly. The stored lambda outlives this
    // function, so it holds the method pointer by value; calling through that pointer still
    // reaches overrides of virtual receivers such as ShowStars.
    const auto plain = [&](const char* name, void (ROOT_SummaryPopup::*receiver)()) {
        receivers.Add(this, name, [this, receiver](const Event&) { (this->*receiver)(); });
    };
    const auto delayed = [&](const char* name, void (ROOT_SummaryPopup::*receiver)(float)) {
        receivers.Add(this, name, [this, receiver](const Event& e) { (this->*receiver)(DelayOf(e)); });
    };
    plain("ShowStars", &ROOT_SummaryPopup::ShowStars);
    plain("AnimateFillStar1", &ROOT_SummaryPopup::AnimateFillStar1);
    plain("AnimateFillStar2", &ROOT_SummaryPopup::AnimateFillStar2);
    plain("AnimateFillStar3", &ROOT_SummaryPopup::AnimateFillStar3);
    plain("CollectCoin1", &ROOT_SummaryPopup::CollectCoin1);
    plain("CollectCoin2", &ROOT_SummaryPopup::CollectCoin2);
    plain("CollectCoin3", &ROOT_SummaryPopup::CollectCoin3);
    plain("CollectCoin4", &ROOT_SummaryPopup::CollectCoin4);
    plain("CollectCoin5", &ROOT_SummaryPopup::CollectCoin5);
    delayed("AnimateDiamonds", &ROOT_SummaryPopup::AnimateDiamonds);
    plain("OnSingleDiamondEarnedAnimationEnd", &ROOT_SummaryPopup::OnSingleDiamondEarnedAnimationEnd);
    plain("OnCoinsAnimationFinish", &ROOT_SummaryPopup::OnCoinsAnimationFinish);
    plain("OnMainAnimationEnd", &ROOT_SummaryPopup::OnMainAnimationEnd);
    delayed("AnimateBonusRewards", &ROOT_SummaryPopup::AnimateBonusRewards);
    delayed("AnimateAdditionalRewards", &ROOT_SummaryPopup::AnimateAdditionalRewards);
    delayed("InvokeRewardsActions", &ROOT_SummaryPopup::InvokeRewardsActions);
    plain("HideSideStars", &ROOT_SummaryPopup::HideSideStars);
    // Bound by hand because it needs the event's string, which neither helper passes on.
    receivers.Add(this, "StarAnimationFinished", [this](const Event& e) { StarAnimationFinished(e.stringParameter); });
    plain("IncrementCoinCountOnLabel", &ROOT_SummaryPopup::IncrementCoinCountOnLabel);
    plain("PlaySoundStar1", &ROOT_SummaryPopup::PlaySoundStar1);
    plain("PlaySoundStar2", &ROOT_SummaryPopup::PlaySoundStar2);
    plain("PlaySoundStar3", &ROOT_SummaryPopup::PlaySoundStar3);
    plain("PlaySoundLevelComplete", &ROOT_SummaryPopup::PlaySoundLevelComplete);
    plain("PlaySoundBonusReward", &ROOT_SummaryPopup::PlaySoundBonusReward);
    plain("PlaySoundCoin", &ROOT_SummaryPopup::PlaySoundCoin);
}

// --- Reward placeholders ---

RewardPlaceHolder* ROOT_SummaryPopup::CreateReward(const LevelRewardEntity& entity, const std::string& rewardTemplate,
                                                   engine::GameObject* parent, std::vector<LevelReward>& list) {
    // Checked before instantiating, so no object is created without a place to put it.
    if (!parent) return nullptr;
    engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(GetWorld(), rewardTemplate, parent);
    RewardPlaceHolder* placeholder = object ? object->GetComponent<RewardPlaceHolder>() : nullptr;
    if (!placeholder) {
        // An object built from a template without the component is removed again, or it would stay
        // in the row with nothing in the lists to clear it.
        if (object) GetWorld().Destroy(object);
        ROOT_DebugManager::LogWarning("The reward template '" + rewardTemplate + "' holds no RewardPlaceHolder");
        return nullptr;
    }
    // The list is the caller's choice, bonus or additional, and is what the later animation,
    // action and clearing steps go through.
    list.push_back({entity, engine::Weak<RewardPlaceHolder>(placeholder)});
    return placeholder;
}

RewardPlaceHolder* ROOT_SummaryPopup::CreateBonusReward(const LevelRewardEntity& entity, const std::string& rewardTemplate) {
    return CreateReward(entity, rewardTemplate, _bonusRewardsParent.Get(), _bonusRewards);
}

RewardPlaceHolder* ROOT_SummaryPopup::CreateAdditionalReward(const LevelRewardEntity& entity,
                                                            const std::string& rewardTemplate) {
    return CreateReward(entity, rewardTemplate, _additionalRewardsParent.Get(), _additionalRewards);
}

void ROOT_SummaryPopup::ClearRewards() {
    // Objects are destroyed before their list is emptied, as the list holds the only handles used
    // to find them. A placeholder already gone is skipped.
    for (std::vector<LevelReward>* list : {&_bonusRewards, &_additionalRewards}) {
        for (const LevelReward& reward : *list)
            if (RewardPlaceHolder* placeholder = reward.rewardObj.Get()) GetWorld().Destroy(placeholder->gameObject());
        list->clear();
    }
    ToggleBonusRewards(false);
    ToggleAdditionalRewards(false);
    // A star with no reward in the next show would read as one missed.
    for (const engine::Weak<SummaryStar>& star : _stars)
        if (SummaryStar* s = star.Get(); s && s->gameObject()) s->gameObject()->SetActive(false);
}

void ROOT_SummaryPopup::LayOutStarRow() {
    engine::GameObject* row = _starsRow.Get();
    engine::GameObject* panelObject = row ? row->Parent() : nullptr;
    engine::RectTransform* rowRect = row ? row->GetRectTransform() : nullptr;
    engine::RectTransform* panel = panelObject ? panelObject->GetRectTransform() : nullptr;
    if (!rowRect || !panel) return;
    // The stars placed in the row; one elsewhere is left where it is.
    std::vector<engine::RectTransform*> places;
    for (const engine::Weak<SummaryStar>& star : _stars) {
        SummaryStar* s = star.Get();
        engine::GameObject* object = s ? s->gameObject() : nullptr;
        if (object && object->Parent() == row && object->GetRectTransform()) places.push_back(object->GetRectTransform());
    }
    // The negative height marks that nothing has been measured yet. Places and height are taken
    // once, before any shift, so that the changes of one show do not add up in the next.
    if (wholePanelHeight_ < 0) {
        wholePanelHeight_ = panel->SizeDelta().y;
        for (engine::RectTransform* place : places) starPlaces_.push_back(place->AnchoredPosition());
    }
    // Places are matched by position in the list, so if a star has left the row or joined it since
    // the first layout, everything is left as it stands.
    if (starPlaces_.size() != places.size()) return;
    float shownLeft = 0, shownRight = 0, allLeft = 0, allRight = 0;
    bool any = false;
    for (size_t i = 0; i < places.size(); ++i) {
        const float x = starPlaces_[i].x;
        allLeft = i == 0 ? x : std::min(allLeft, x);
        allRight = i == 0 ? x : std::max(allRight, x);
        // The star's own flag is read, not its state in the hierarchy: the row may still be hidden
        // from a show without stars, and then no star would count as shown.
        if (!places[i]->GetGameObject().ActiveSelf()) continue;
        // The first shown star sets both ends. Starting from 0 instead would stretch the range of
        // stars at 100 and 200 to 0 and 200.
        shownLeft = any ? std::min(shownLeft, x) : x;
        shownRight = any ? std::max(shownRight, x) : x;
        any = true;
    }
    row->SetActive(any);
    const engine::Vec2 size = panel->SizeDelta();
    // Always worked out from the measured height: with a panel of 600 and a row of 150, a show
    // without stars gets 450 and the next one with stars gets 600 again.
    panel->SetSizeDelta({size.x, any ? wholePanelHeight_ : wholePanelHeight_ - rowRect->SizeDelta().y});
    // Fewer stars than places (one for a won duel) stand in the middle, not at the left.
    const float shift = (allLeft + allRight) / 2 - (shownLeft + shownRight) / 2;
    // For places at -100, 0 and 100, only the first star shown gives a shift of 0 - (-100) = 100
    // and puts it at 0; the first two shown give 50 and stand at -50 and 50. Hidden stars move
    // along, which keeps the spacing.
    for (size_t i = 0; i < places.size(); ++i) places[i]->SetAnchoredPosition({starPlaces_[i].x + shift, starPlaces_[i].y});
}

// The list is a copy, so clearing the popup's rewards during a wait does not disturb the loop;
// destroyed placeholders then read as null. A reward that was not earned shows nothing but still
// takes its delay, so with 0.15 s the third reward comes 0.3 s after the first.
engine::Routine ROOT_SummaryPopup::AnimateRewards(std::vector<LevelReward> rewards, float delay) {
    for (const LevelReward& reward : rewards) {
        if (RewardPlaceHolder* placeholder = reward.rewardObj.Get(); placeholder && reward.rewardData.IsEarned)
            placeholder->SetAnimationTrigger("Show");
        // Real time: the popup pauses the game clock while it is open.
        co_await engine::WaitRealSeconds{delay};
    }
    co_await engine::NextFrame{};
}

engine::Routine ROOT_SummaryPopup::InvokeActions(std::vector<LevelReward> rewards, float delay) {
    for (const LevelReward& reward : rewards) {
        RewardPlaceHolder* placeholder = reward.rewardObj.Get();
        // Unlike the show animation, a reward without an action is passed over with no delay, so
        // the actions that do run follow each other evenly.
        if (!placeholder || !placeholder->HasRewardAction()) continue;
        placeholder->InvokeAction();
        co_await engine::WaitRealSeconds{delay};
    }
}

}  // namespace Root
