#pragma once
#include <array>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "screens/ROOT_SummaryPopup.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {
class SummaryStar;
class Text;
}  // namespace Root

namespace TimeManagement {

// The level summary of a time-management level: the core summary plus the premium-currency
// coin drops for the rewards newly earned this play, and the critter and crown flourishes.
// Its animation clips call the hooks below by name; no code calls them.
class TM_SummaryPopup : public Root::ROOT_SummaryPopup {
public:
    // The coin drop of each earned reward, in the order the clips expect them.
    static inline const std::array<const char*, 5> premiumAnimationNamesInOrder{
        "CoinStar1", "CoinStar2", "CoinStar3", "CoinDiamond", "CoinCritter"};
    static constexpr float kPremiumStartDelay = 0.3f;
    static constexpr float kPremiumStepSeconds = 0.3f;
    static constexpr float kPremiumEndDelay = 2.0f;

    // --- Scene fields ---
    engine::Weak<Root::SummaryStar> critter, diamond;
    engine::Weak<engine::GameObject> diamondCounter, diamondContainer, bonusesPremium;
    engine::Weak<engine::Animator> premiumAnimatorController;
    // What the popup's configuration says; nothing in the game sets them.
    bool _critterFound = false;
    bool _diamondWon = false;
    int diamondsCountOnLabel = 0;
    engine::Weak<Root::Text> coinsLabel;

    void Awake() override;

    // --- Hooks the clips call by name ---
    // One coin drop per reward newly earned this play (the level manager's earned flags).
    engine::Routine ShowPremiumCurrencyAnimation();
    void AnimateCritter();
    void AnimateObjective();
    void AnimateDiamond();
    // Hides the base's hook of that name: this popup counts on its own label.
    void IncrementCoinCountOnLabel();
    // Markers in the clips; they do nothing.
    void CoinStar1() {}
    void CoinStar2() {}
    void CoinStar3() {}
    void CoinCritter() {}
    void CoinDiamond() {}

    // How many of the level manager's earned-coin flags are set; 0 without a level.
    static int EarnedCoinsCount();

private:
    void RegisterHooks();
    bool hooksRegistered_ = false;
};

}  // namespace TimeManagement
