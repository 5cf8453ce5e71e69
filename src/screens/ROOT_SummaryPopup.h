#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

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
    engine::Weak<Button> _buttonSuccReplay;
    engine::Weak<Button> _buttonSuccContinue;
    std::vector<engine::Weak<engine::GameObject>> _winFrames;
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
    void Init() override {}  // TODO(summary)
    using Popup::Close;
    // Stars reached read, the base open, the lag work-around, win frames, input view.
    void Open() override {}  // TODO(summary)
    // The base close, then SummaryPopupClosed.
    void Close() override {}  // TODO(summary)
    // Animation receiver: trigger "Comet", input back to this popup.
    void OnOpenAnimationFinish() override {}  // TODO(summary)
    // The back key acts as continue while continue is shown; else it is left to others.
    void Escape(bool& /*escapeHandled*/) override {}  // TODO(summary)

    // --- Own slots ---
    virtual void InitButtons() {}
    virtual RewardPlaceHolder* CreateAdditionalReward(const LevelRewardEntity& /*entity*/,
                                                      RewardPlaceHolder& /*rewardTemplate*/) {
        return {};
    }  // TODO(summary)
    // The score text "0".
    virtual void OpenAnimation(int /*score*/, bool /*critterFound*/, bool /*diamondWon*/) {}  // TODO(summary)
    // Trigger "LevelComplete" while open.
    virtual void AnimateLevelComplete() {}  // TODO(summary)
    // Trigger "Star<i>_show" for every star widget.
    virtual void ShowStars() {}  // TODO(summary)

    // --- Used by the summary manager ---
    // Stores the count and both actions, then Open().
    void Open(int /*diamondsToAnimate*/, Action /*onSingleDiamondAnimationEnd*/, Action /*onMainAnimationEnd*/) {
    }  // TODO(summary)
    // Destroys every placeholder, empties both lists, hides both parents.
    void ClearRewards() {}  // TODO(summary)
    // A copy of the template under the bonus parent, recorded with the entity.
    RewardPlaceHolder* CreateBonusReward(const LevelRewardEntity& /*entity*/, RewardPlaceHolder& /*rewardTemplate*/) {
        return {};
    }  // TODO(summary)
    void ToggleBonusRewards(bool /*show*/) {}       // TODO(summary)
    void ToggleAdditionalRewards(bool /*show*/) {}  // TODO(summary)
    void ToggleScorePanel(bool /*show*/) {}         // TODO(summary)
    void SetScoreText(const std::string& /*text*/) {}  // TODO(summary)
    // Each replaces the button's earlier handler: a click runs only the latest one.
    void ActivateContinueButton(Action /*callback*/) {}  // TODO(summary)
    // Also skins the replay button as "cancel".
    void ActivateReplayButton(Action /*callback*/) {}  // TODO(summary)
    // Arms the replay button as the double-coins offer ("ui_2xCoins", skin F2PDoubleCoins).
    void ActivateAdButton(Action /*callback*/) {}  // TODO(summary)
    void SetPremiumCurrencyLabelCount(int /*count*/) {}  // TODO(summary)
    void TogglePremiumCurrencyLabel(bool /*show*/) {}   // TODO(summary)
    SummaryStar* GetStarByIndex(int /*index*/) const { return {}; }  // TODO(summary)
    SummaryStar* GetMainStar() const { return _mainStar.Get(); }
    const std::vector<engine::Weak<SummaryStar>>& Stars() const { return _stars; }
    engine::GameObject* BonusRewardsParent() const { return _bonusRewardsParent.Get(); }
    engine::GameObject* AdditionalRewardsParent() const { return _additionalRewardsParent.Get(); }
    // Resets the star and lists it to animate when earned; an index off the row logs an error.
    void InitStarAt(int /*index*/, const LevelRewardEntity& /*entity*/) {}  // TODO(summary)
    void InitStarAt(int /*index*/, const LevelRewardEntity& /*entity*/, int /*threshold*/) {}
    void InitMainStar(const LevelRewardEntity& /*entity*/) {}  // TODO(summary)
    void RefreshStarsToAnimate() { _starsToAnimate.clear(); }
    // Waits for "MenuIn" past 90 %, then plays the characters' pose for the main rewards.
    engine::Routine WaitAndSetCharactersAnimation(std::vector<LevelRewardEntity> /*mainRewards*/) {
        co_return;
    }  // TODO(summary)
    void SetCharactersAnimation(const std::vector<LevelRewardEntity>& /*mainRewards*/) {}  // TODO(summary)
    // Sets the trigger, then waits overTime seconds of real time.
    engine::Routine WaitForPremiumCurrencyAnimation(std::string /*trigger*/, float /*overTime*/) {
        co_return;
    }  // TODO(summary)
    void AnimateVirtualCurrency(Action /*onEnd*/) {}  // TODO(summary)
    // Back to the map, then closed.
    void Confirmation() {}  // TODO(summary)

    // The pose state for the main rewards (stars are earned in order); empty for none.
    static std::string CharactersPose(const std::vector<LevelRewardEntity>& /*mainRewards*/) {
        return {};
    }  // TODO(summary)
    // The last entry of fillTriggers for the star whose percentage progress reaches; empty
    // when none does.
    std::string GetTriggerForProgress(const std::string& /*starName*/, float /*progress*/) const {
        return {};
    }  // TODO(summary)

    // --- Animation receivers (clips call them by name) ---
    void AnimateFillStar1() {}  // TODO(summary)
    void AnimateFillStar2() {}  // TODO(summary)
    void AnimateFillStar3() {}  // TODO(summary)
    void CollectCoin1() {}  // TODO(summary)
    void CollectCoin2() {}  // TODO(summary)
    void CollectCoin3() {}  // TODO(summary)
    void CollectCoin4() {}  // TODO(summary)
    void CollectCoin5() {}  // TODO(summary)
    // At most five drops, delay seconds apart.
    void AnimateDiamonds(float /*delay*/ = 0.15f) {}  // TODO(summary)
    void OnSingleDiamondEarnedAnimationEnd() {}  // TODO(summary)
    void OnCoinsAnimationFinish() {}  // TODO(summary)
    void OnMainAnimationEnd() {}  // TODO(summary)
    void AnimateBonusRewards(float /*delay*/ = 0.15f) {}       // TODO(summary)
    void AnimateAdditionalRewards(float /*delay*/ = 0.15f) {}  // TODO(summary)
    // The bonus rewards' actions, then the additional ones', delay seconds apart.
    void InvokeRewardsActions(float /*delay*/ = 0.15f) {}  // TODO(summary)
    void HideSideStars() {}  // TODO(summary)
    void StarAnimationFinished(const std::string& /*name*/) {}  // TODO(summary)
    void IncrementCoinCountOnLabel() {}  // TODO(summary)
    void PlaySoundStar1() {}  // TODO(summary)
    void PlaySoundStar2() {}  // TODO(summary)
    void PlaySoundStar3() {}  // TODO(summary)
    void PlaySoundLevelComplete() {}  // TODO(summary)
    void PlaySoundBonusReward() {}    // TODO(summary)
    void PlaySoundCoin() {}           // TODO(summary)
};

}  // namespace Root
