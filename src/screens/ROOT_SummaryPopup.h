#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "progress/LevelRewardData.h"
#include "screens/LevelReward.h"
#include "ui/Popup.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {

class Button;
class RewardPlaceHolder;
class SkinableButton;
class ROOT_SummaryCurrencyLabel;
class SummaryStar;
class Text;

// The popup that closes a completed level: the row of stars with their thresholds, the
// score, the premium-currency label that counts up while diamonds drop, the bonus and
// additional reward placeholders, the characters' closing pose, and continue and replay.
// The summary manager fills and opens it; its own animation plays the sequence and calls
// the receivers below at marked points of its clips. The audio manager plays the game's
// finish sound when a popup carrying this component opens.
class ROOT_SummaryPopup : public Popup {
public:
    using Action = std::function<void()>;

    // --- Scene fields ---
    std::vector<engine::Weak<SummaryStar>> _stars;
    engine::Weak<SummaryStar> _mainStar;
    engine::Weak<engine::GameObject> _bonusRewardsParent;
    engine::Weak<engine::GameObject> _additionalRewardsParent;
    engine::Weak<Text> _scoreCount;  // its parent object is the score panel
    engine::Weak<SkinableButton> _buttonSuccReplay;
    engine::Weak<Button> _buttonSuccContinue;
    std::vector<engine::Weak<engine::GameObject>> _winFrames;
    // The stars' row, a band of the panel (its parent): a show without stars closes it up.
    // Unset, the row stays as the scene lays it out.
    engine::Weak<engine::GameObject> _starsRow;
    engine::Weak<engine::Animator> _coinAnimator;
    engine::Weak<ROOT_SummaryCurrencyLabel> premiumCurrencyLabel;
    // Star name, a word and a whole percentage joined by "_" (as "Star1_fill_0").
    std::vector<std::string> fillTriggers;

    // --- Per show ---
    std::vector<engine::Weak<SummaryStar>> _starsToAnimate;
    std::vector<LevelReward> _bonusRewards, _additionalRewards;
    Action _onSingleDiamondAnimationEnd;
    Action _onMainAnimationEnd;
    int _diamondsToAnimate = 0;
    int _premiumCurrencyCountOnLabel = 0;
    static inline const std::array<const char*, 5> coinAnimationsTriggersNamesInOrder{
        "CoinStar1", "CoinStar2", "CoinStar3", "CoinCritter", "CoinDiamond"};

    // --- Popup slots ---
    void Awake() override;
    void Init() override;
    using Popup::Close;
    // Stars reached read, the base open, the lag work-around, win frames, input view.
    void Open() override;
    // The base close, then SummaryPopupClosed; nothing when it was not open.
    void Close() override;
    // Animation receiver: trigger "Comet", input back to this popup.
    void OnOpenAnimationFinish() override;
    // The back key acts as continue while continue is shown; else it is left to others.
    void Escape(bool& escapeHandled) override;

    // --- Own slots ---
    virtual void InitButtons() {}
    // A placeholder built from the named template under the additional parent, recorded with
    // the entity; null without a parent or when the template holds no placeholder.
    virtual RewardPlaceHolder* CreateAdditionalReward(const LevelRewardEntity& entity, const std::string& rewardTemplate);
    // The score text "0".
    virtual void OpenAnimation(int score, bool critterFound, bool diamondWon);
    // Trigger "LevelComplete" while open.
    virtual void AnimateLevelComplete();
    // Trigger "Star<i>_show" for every star widget.
    virtual void ShowStars();

    // --- Used by the summary manager ---
    // Stores the count and both actions, then Open().
    void Open(int diamondsToAnimate, Action onSingleDiamondAnimationEnd, Action onMainAnimationEnd);
    // Destroys every placeholder, empties both lists, hides both parents and every star: a
    // star shows again when it is set up for the show (its Init).
    void ClearRewards();
    // The stars set up for this show stand centred in _starsRow; with none the row is hidden
    // and the panel (the row's parent) is shorter by the row's height. Open runs it.
    void LayOutStarRow();
    // The same under the bonus parent.
    RewardPlaceHolder* CreateBonusReward(const LevelRewardEntity& entity, const std::string& rewardTemplate);
    void ToggleBonusRewards(bool show);
    void ToggleAdditionalRewards(bool show);
    void ToggleScorePanel(bool show);
    bool ScorePanelShown() const;
    void SetScoreText(const std::string& text);
    // Each replaces the button's earlier handler: a click runs only the latest one.
    void ActivateContinueButton(Action callback);
    // Also skins the replay button as "cancel".
    void ActivateReplayButton(Action callback);
    // Arms the replay button as the double-coins offer ("ui_2xCoins", skin F2PDoubleCoins).
    void ActivateAdButton(Action callback);
    void SetPremiumCurrencyLabelCount(int count);
    int PremiumCurrencyLabelCount() const { return _premiumCurrencyCountOnLabel; }
    void TogglePremiumCurrencyLabel(bool show);
    // Null for an index off the row.
    SummaryStar* GetStarByIndex(int index) const;
    SummaryStar* GetMainStar() const { return _mainStar.Get(); }
    const std::vector<engine::Weak<SummaryStar>>& Stars() const { return _stars; }
    engine::GameObject* BonusRewardsParent() const { return _bonusRewardsParent.Get(); }
    engine::GameObject* AdditionalRewardsParent() const { return _additionalRewardsParent.Get(); }
    // Resets the star and lists it to animate when earned; an index off the row logs an error.
    void InitStarAt(int index, const LevelRewardEntity& entity);
    void InitStarAt(int /*index*/, const LevelRewardEntity& /*entity*/, int /*threshold*/) {}
    void InitMainStar(const LevelRewardEntity& entity);
    void RefreshStarsToAnimate() { _starsToAnimate.clear(); }
    // Waits for "MenuIn" past 90 %, then plays the characters' pose for the main rewards.
    engine::Routine WaitAndSetCharactersAnimation(std::vector<LevelRewardEntity> mainRewards);
    void SetCharactersAnimation(const std::vector<LevelRewardEntity>& mainRewards);
    // Sets the trigger, then waits overTime seconds of real time.
    engine::Routine WaitForPremiumCurrencyAnimation(std::string trigger, float overTime);
    void AnimateVirtualCurrency(Action onEnd);
    // Back to the map, then closed.
    void Confirmation();

    // The pose state for the main rewards (stars are earned in order); empty for none.
    static std::string CharactersPose(const std::vector<LevelRewardEntity>& mainRewards);
    // The last entry of fillTriggers for the star whose percentage progress reaches; empty
    // when none does.
    std::string GetTriggerForProgress(const std::string& starName, float progress) const;

    // --- Animation receivers (clips call them by name) ---
    void AnimateFillStar1() { AnimateFillStar(0); }
    void AnimateFillStar2() { AnimateFillStar(1); }
    void AnimateFillStar3() { AnimateFillStar(2); }
    void CollectCoin1() { Trigger("CollectCoin1"); }
    void CollectCoin2() { Trigger("CollectCoin2"); }
    void CollectCoin3() { Trigger("CollectCoin3"); }
    void CollectCoin4() { Trigger("CollectCoin4"); }
    void CollectCoin5() { Trigger("CollectCoin5"); }
    // At most five drops, delay seconds apart.
    void AnimateDiamonds(float delay = kDefaultDelay);
    void OnSingleDiamondEarnedAnimationEnd();
    void OnCoinsAnimationFinish() { AnimateLevelComplete(); }
    void OnMainAnimationEnd();
    void AnimateBonusRewards(float delay = kDefaultDelay);
    void AnimateAdditionalRewards(float delay = kDefaultDelay);
    // The bonus rewards' actions, then the additional ones', delay seconds apart.
    void InvokeRewardsActions(float delay = kDefaultDelay);
    void HideSideStars();
    void StarAnimationFinished(const std::string& name);
    void IncrementCoinCountOnLabel();
    void PlaySoundStar1();
    void PlaySoundStar2();
    void PlaySoundStar3();
    void PlaySoundLevelComplete();
    void PlaySoundBonusReward();
    void PlaySoundCoin();

    static constexpr float kDefaultDelay = 0.15f;

protected:
    // Sets the trigger on the popup's own state machine; nothing without one.
    virtual void Trigger(const std::string& trigger);

private:
    void AnimateFillStar(int index);
    void RegisterReceivers();
    void ShowAgainAfterLag();
    engine::Routine LagWorkaround();
    engine::Routine DropDiamonds(float delay);
    engine::Routine AnimateRewards(std::vector<LevelReward> rewards, float delay);
    engine::Routine InvokeActions(std::vector<LevelReward> rewards, float delay);
    engine::Routine WaitAndHideSideStars();
    engine::Routine VirtualCurrency(Action onEnd);
    void MakeCurrentView();
    RewardPlaceHolder* CreateReward(const LevelRewardEntity& entity, const std::string& rewardTemplate,
                                    engine::GameObject* parent, std::vector<LevelReward>& list);

    engine::Subscription continueClick_, replayClick_;
    bool receiversRegistered_ = false;
    // The row's places and the panel's height as the scene lays them out, taken at the first
    // layout: each show lays the row out from them.
    std::vector<engine::Vec2> starPlaces_;
    float wholePanelHeight_ = -1;
};

}  // namespace Root
