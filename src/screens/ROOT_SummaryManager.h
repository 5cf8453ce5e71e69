#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "progress/LevelRewardData.h"
#include "core/Reach.h"

namespace Root {

class LevelRewardUIData;
class RewardAction;
class RewardPlaceHolder;
class ROOT_SummaryPopup;
class SummaryStar;
enum class Difficulty : int;

// Turns a completed level's rewards into the summary popup: a star per main reward with its
// threshold, a placeholder per bonus and additional reward with the action that flies its
// items to the currency counter, the score and the premium-currency label; wires continue
// and replay, opens the popup and answers its two animation callbacks. It reads the
// profile's balance and writes nothing of the player's.
class ROOT_SummaryManager : public engine::Component {
public:
    using Action = std::function<void()>;

    // What one reward's flight to the currency counter is fixed to when it is prepared.
    struct RewardFlight {
        engine::Weak<engine::GameObject> flyingTemplate;
        int count = 0;
        engine::Vec3 from{};
        engine::Vec3 to{};
        engine::Sprite sprite;
        Action onArrive;
        float spacing = 0.5f;  // seconds of real time between two items
    };

    // --- Scene fields ---
    engine::Weak<engine::GameObject> flyingRewardTemplate;  // its root carries a ROOT_FlyingObject
    engine::Weak<ROOT_SummaryPopup> summaryPopup;

    // The UI manager's summary popup. The registry runs it once; initCount tells how often.
    void Init();
    int initCount = 0;

    // Fills the popup from the rewards and opens it.
    virtual void ShowSummaryPopup(const LevelRewardData& rewardData);

    // Button handlers; a click while the summary is already leaving is ignored.
    void OnContinueButtonClicked();
    void OnReplayButtonClicked();
    void IncreaseDiamondsToAnimateCounter() { ++_diamondsToAnimateOnPopup; }
    // The first reward UI entry of that id; null when none.
    const LevelRewardUIData* GetRewardUIDataByName(const std::string& rewardName) const;
    // The placeholder is marked as having an action also when none is returned.
    Action RetrieveRewardAction(const LevelRewardUIData& uiData, RewardPlaceHolder& target, int rewardsCount);
    Action GetFlyToCurrencyCanvas(const RewardAction& action, RewardPlaceHolder& target, int rewardsCount);
    int DiamondsToAnimateOnPopup() const { return _diamondsToAnimateOnPopup; }
    // A continue or replay has been taken for this show.
    bool IsLeaving() const { return leaving_; }

    // Called by the popup; public so that the popup's actions reach the overrides.
    virtual void OnPopupMainAnimationEndAction();
    virtual void AnimatePremiumCurrencyLabel();

protected:
    virtual void PrepareCurrencyUIForAnimations(int coinsGathered);
    virtual void PrepareCurrencyUI();
    virtual void PrepareMainRewards(const LevelRewardData& rewardData);
    virtual void PrepareStarsInOrder(const std::vector<LevelRewardEntity>& mainRewards);
    virtual void SetFillStarSpriteType(SummaryStar& star, Difficulty difficulty);
    virtual void PrepareBonusReward(const LevelRewardEntity& reward, RewardPlaceHolder& placeholder);
    virtual void PrepareAdditionalRewards(const LevelRewardData& rewardData);
    virtual void PrepareScore(const LevelRewardData& rewardData);
    virtual void InitButtons();
    virtual Action OnFlyEndAction(const std::string& id);
    virtual engine::Vec3 GetCurrencyPositionFromCanvas(const std::string& id);
    // Starts the shared reward flight on this manager; tests replace it to watch flights.
    virtual void StartRewardFlight(const RewardFlight& flight);

    void PrepareBonusRewards(const LevelRewardData& rewardData);

    int _diamondsToAnimateOnPopup = 0;
    Difficulty _currentDifficulty{1};

private:
    void StandAloneOverTheLevel();
    // The 0.5 s fade, then the popup closes and the level moves on, or plays again.
    engine::Routine FadedPlayContentAfterLevel();
    engine::Routine OnReplayButtonClickedRoutine();

    bool leaving_ = false;
};

// Found in the loaded scenes; every new find is initialised, so a manager found again after its
// scene reloaded is ready.
template <>
struct Lookup<ROOT_SummaryManager> : FoundAndReady<ROOT_SummaryManager> {};

}  // namespace Root
