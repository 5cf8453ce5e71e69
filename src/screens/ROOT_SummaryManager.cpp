#include "screens/ROOT_SummaryManager.h"

#include "core/Difficulty.h"
#include "core/Extensions.h"
#include "core/ROOT_ConfigManager.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "framework/IGameplayScore.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_ResourcesManager.h"
#include "screens/ROOT_IngameMenu.h"
#include "screens/ROOT_SummaryPopup.h"
#include "screens/RewardPlaceHolder.h"
#include "screens/SummaryStar.h"
#include "ui/LevelRewardUIData.h"
#include "ui/ROOT_CurrencyCanvas.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"
#include "ui/RewardAction.h"

namespace Root {

namespace {

constexpr float kLeaveFadeSeconds = 0.5f;
constexpr float kFlightSpacingSeconds = 0.5f;
const std::string kPremiumCurrency = "premium_currency";

Mechanics::IGameplayScore* MainGameplay() {
    Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager();
    return level ? level->MainGameplayScore() : nullptr;
}

}  // namespace

void ROOT_SummaryManager::Init() {
    ++initCount;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (auto* popup = ui ? dynamic_cast<ROOT_SummaryPopup*>(ui->summaryPopup.Get()) : nullptr) summaryPopup.Reset(popup);
}

void ROOT_SummaryManager::ShowSummaryPopup(const LevelRewardData& rewardData) {
    if (!summaryPopup) Init();
    ROOT_SummaryPopup* popup = summaryPopup.Get();
    leaving_ = false;
    if (!popup) {
        // Without a popup there is nothing to wait for: the level moves on as continue would.
        ROOT_DebugManager::LogError("The level summary has no summary popup; the level moves on");
        OnContinueButtonClicked();
        return;
    }
    popup->ClearRewards();
    _diamondsToAnimateOnPopup = 0;
    const Mechanics::IGameplayScore* gameplay = MainGameplay();
    _currentDifficulty = gameplay ? gameplay->GameplayDifficulty() : Difficulty::Medium;
    if (gameplay) Mechanics::MechanicsConnector::CurrentLevelManager()->MarkSummarySeen();
    PrepareMainRewards(rewardData);
    PrepareBonusRewards(rewardData);
    PrepareAdditionalRewards(rewardData);
    PrepareScore(rewardData);
    InitButtons();
    PrepareCurrencyUI();
    PrepareCurrencyUIForAnimations(rewardData.CoinsGathered);
    // The summary stands over the level, not over the black an outro's last fade left: that
    // curtain is lifted at once (a fade would stall, the open popup stops the game clock).
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>(); ui && ui->curtainShown) ui->SheetFadeIn(0);
    StandAloneOverTheLevel();
    // The popup's actions reach this manager through its virtual slots, and never after it is gone.
    const engine::Weak<ROOT_SummaryManager> self(this);
    popup->Open(
        _diamondsToAnimateOnPopup,
        [self] {
            if (ROOT_SummaryManager* manager = self.Get()) manager->AnimatePremiumCurrencyLabel();
        },
        [self] {
            if (ROOT_SummaryManager* manager = self.Get()) manager->OnPopupMainAnimationEndAction();
        });
    // After the open: its rebound state machine is what the pose waits on, not the last show's.
    popup->SetCharactersAnimation(rewardData.MainRewards);
}

// A level without an outro ends straight from gameplay with its HUD still up, whose score
// counter the paused clock stops short of the summary's. The HUD comes back when gameplay
// starts again.
void ROOT_SummaryManager::StandAloneOverTheLevel() {
    if (ROOT_IngameMenu* menu = Reach<ROOT_IngameMenu>()) menu->SetVisibleHUD(false);
}

void ROOT_SummaryManager::PrepareCurrencyUIForAnimations(int coinsGathered) {
    ROOT_SummaryPopup* popup = summaryPopup.Get();
    if (!popup) return;
    ROOT_ResourcesManager* resources = Reach<ROOT_ResourcesManager>();
    const int balance = resources ? resources->GetResourceValueByName(kPremiumCurrency) : 0;
    // The drop counts the gathered ones up again.
    popup->SetPremiumCurrencyLabelCount(balance - coinsGathered);
}

void ROOT_SummaryManager::PrepareCurrencyUI() {
    if (ROOT_SummaryPopup* popup = summaryPopup.Get()) popup->TogglePremiumCurrencyLabel(true);
}

void ROOT_SummaryManager::PrepareMainRewards(const LevelRewardData& rewardData) { PrepareStarsInOrder(rewardData.MainRewards); }

void ROOT_SummaryManager::PrepareStarsInOrder(const std::vector<LevelRewardEntity>& mainRewards) {
    ROOT_SummaryPopup* popup = summaryPopup.Get();
    if (!popup) return;
    const Mechanics::IGameplayScore* gameplay = MainGameplay();
    // The plates read as the scores the stars need only when those make a ladder: a gameplay
    // that sets no thresholds of its own (the template's first is 0, the rest the minigame
    // defaults) would print numbers that mean nothing beside its score, so its plates stay hidden.
    // A lone star is the level's completion itself (a won duel), not a rung of a ladder.
    bool ladder = gameplay != nullptr && mainRewards.size() > 1;
    for (size_t i = 0; ladder && i < mainRewards.size(); ++i) {
        const int threshold = gameplay->GameplayStarThreshold(static_cast<int>(i));
        ladder = threshold > 0 && (i == 0 || threshold >= gameplay->GameplayStarThreshold(static_cast<int>(i) - 1));
    }
    for (size_t i = 0; i < mainRewards.size(); ++i) {
        const int index = static_cast<int>(i);
        const int threshold = gameplay ? gameplay->GameplayStarThreshold(index) : 0;
        SummaryStar* star = popup->GetStarByIndex(index);
        if (!star) {
            ROOT_DebugManager::LogError("Couln't get star by index - " + std::to_string(index) +
                                        ". This should not happend. Check if level stars ammount fits popup stars");
            return;
        }
        const LevelRewardEntity& reward = mainRewards[i];
        star->Init();
        star->ToggleDiamonMarker(true);
        star->ToggleThreshold(ladder);
        star->SetThresholdText(ladder ? std::to_string(threshold) : std::string());
        star->ToggleAnimationAbility(reward.IsEarned);
        SetFillStarSpriteType(*star, _currentDifficulty);
        if (reward.IsNewlyEarned) ++_diamondsToAnimateOnPopup;
    }
}

void ROOT_SummaryManager::SetFillStarSpriteType(SummaryStar& star, Difficulty difficulty) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return;
    switch (difficulty) {
        case Difficulty::Easy:
        case Difficulty::Medium:
        case Difficulty::Hard: {
            // Without a skin's star the authored picture stays.
            const engine::Sprite sprite = ui->GetDifficultyStarSprite(difficulty, false);
            if (!sprite.Empty()) star.SetStarSprite(sprite);
            break;
        }
        default: break;  // no sprite of its own
    }
}

void ROOT_SummaryManager::PrepareScore(const LevelRewardData& rewardData) {
    ROOT_SummaryPopup* popup = summaryPopup.Get();
    if (!popup) return;
    popup->ToggleScorePanel(rewardData.Score > 0);
    popup->SetScoreText(std::to_string(rewardData.Score));
}

void ROOT_SummaryManager::InitButtons() {
    ROOT_SummaryPopup* popup = summaryPopup.Get();
    if (!popup) return;
    const engine::Weak<ROOT_SummaryManager> self(this);
    popup->ActivateContinueButton([self] {
        if (ROOT_SummaryManager* manager = self.Get()) manager->OnContinueButtonClicked();
    });
    popup->ActivateReplayButton([self] {
        if (ROOT_SummaryManager* manager = self.Get()) manager->OnReplayButtonClicked();
    });
}

void ROOT_SummaryManager::OnPopupMainAnimationEndAction() {
    if (ROOT_SummaryPopup* popup = summaryPopup.Get()) popup->AnimateLevelComplete();
}

// --- Leaving ---

void ROOT_SummaryManager::OnContinueButtonClicked() {
    // One leave per show: a second click during the fade would close and advance twice.
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(FadedPlayContentAfterLevel());
}

void ROOT_SummaryManager::OnReplayButtonClicked() {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(OnReplayButtonClickedRoutine());
}

engine::Routine ROOT_SummaryManager::FadedPlayContentAfterLevel() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->FadeOut(kLeaveFadeSeconds, 1);
    // The next script applies the current theme again.
    ROOT_Timeline::ThemeChanged() = false;
    // Real time: the open popup holds the game clock.
    co_await engine::WaitRealSeconds{kLeaveFadeSeconds};
    if (ROOT_SummaryPopup* popup = summaryPopup.Get()) popup->Close();
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->OnTransition();
}

engine::Routine ROOT_SummaryManager::OnReplayButtonClickedRoutine() {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->FadeOut(kLeaveFadeSeconds, 1);
    co_await engine::WaitRealSeconds{kLeaveFadeSeconds};
    if (ROOT_SummaryPopup* popup = summaryPopup.Get()) popup->Close();
    if (IAppRoot* app = Reach<IAppRoot>()) app->ReplayContent();
}

// --- Reward placeholders and flights ---

void ROOT_SummaryManager::PrepareBonusRewards(const LevelRewardData& rewardData) {
    ROOT_SummaryPopup* popup = summaryPopup.Get();
    if (!popup) return;
    popup->ToggleBonusRewards(!rewardData.BonusRewards.empty());
    for (const LevelRewardEntity& reward : rewardData.BonusRewards) {
        const LevelRewardUIData* uiData = GetRewardUIDataByName(reward.ID);
        if (!uiData) continue;
        RewardPlaceHolder* placeholder = popup->CreateBonusReward(reward, uiData->RewardPrefab());
        if (!placeholder) continue;
        placeholder->Init();
        PrepareBonusReward(reward, *placeholder);
        RetrieveRewardAction(*uiData, *placeholder, reward.Amount);
    }
}

void ROOT_SummaryManager::PrepareBonusReward(const LevelRewardEntity& reward, RewardPlaceHolder& placeholder) {
    placeholder.ToggleAmmountText(false);
    placeholder.ToggleAdditionalRewardMainParent(true);
    placeholder.ChangeIconSkinOnDifficulty(_currentDifficulty);
    if (reward.IsNewlyEarned) ++_diamondsToAnimateOnPopup;
}

void ROOT_SummaryManager::PrepareAdditionalRewards(const LevelRewardData& rewardData) {
    ROOT_SummaryPopup* popup = summaryPopup.Get();
    if (!popup) return;
    popup->ToggleAdditionalRewards(!rewardData.AdditionalRewards.empty());
    for (const LevelRewardEntity& reward : rewardData.AdditionalRewards) {
        const LevelRewardUIData* uiData = GetRewardUIDataByName(reward.ID);
        if (!uiData) continue;
        RewardPlaceHolder* placeholder = popup->CreateAdditionalReward(reward, uiData->RewardPrefab());
        if (!placeholder) continue;
        placeholder->Init();
        placeholder->ToggleIcon(true);
        placeholder->ToggleAmmountText(true);
        placeholder->SetAmmountText(std::to_string(reward.Amount));
        RetrieveRewardAction(*uiData, *placeholder, reward.Amount);
    }
}

const LevelRewardUIData* ROOT_SummaryManager::GetRewardUIDataByName(const std::string& rewardName) const {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    auto* ui = config ? dynamic_cast<ROOT_UIConfig*>(config->UIConfig.Get()) : nullptr;
    if (!ui) return nullptr;
    for (const LevelRewardUIData& data : ui->LevelRewardUIs())
        if (data.ID() == rewardName) return &data;
    return nullptr;
}

ROOT_SummaryManager::Action ROOT_SummaryManager::RetrieveRewardAction(const LevelRewardUIData& uiData,
                                                                      RewardPlaceHolder& target, int rewardsCount) {
    Action action;
    const RewardAction& rewardAction = uiData.RewardAction();
    if (rewardAction.RewardActionType() == RewardAction::ActionType::None) {
        ROOT_DebugManager::LogWarning("Trying to retrieve reward action from unknown RewardAction of " + uiData.ID() +
                                      " reward UI Data!");
    } else if (rewardAction.RewardActionType() == RewardAction::ActionType::FlyToCurrencyCanvas) {
        action = GetFlyToCurrencyCanvas(rewardAction, target, rewardsCount);
    }
    // Marked also without an action: the popup's action pass spends its delay on it.
    target.SetRewardAction(action);
    return action;
}

ROOT_SummaryManager::Action ROOT_SummaryManager::GetFlyToCurrencyCanvas(const RewardAction& action,
                                                                        RewardPlaceHolder& target, int rewardsCount) {
    // Fixed now: the placeholder may move or go before the action runs.
    RewardFlight flight;
    flight.flyingTemplate = flyingRewardTemplate;
    flight.count = rewardsCount;
    flight.from = target.GetGameObject().GetTransform().Position();
    flight.to = GetCurrencyPositionFromCanvas(action.Parameter());
    flight.onArrive = OnFlyEndAction(action.Parameter());
    flight.sprite = target.GetIconSprite();
    flight.spacing = kFlightSpacingSeconds;
    const engine::Weak<ROOT_SummaryManager> self(this);
    return [self, flight] {
        if (ROOT_SummaryManager* manager = self.Get()) manager->StartRewardFlight(flight);
    };
}

ROOT_SummaryManager::Action ROOT_SummaryManager::OnFlyEndAction(const std::string& id) {
    return [id] {
        ROOT_UIManager* ui = Reach<ROOT_UIManager>();
        if (ROOT_CurrencyCanvas* canvas = ui ? ui->currencyCanvas.Get() : nullptr) canvas->AnimateCurrency(id);
    };
}

engine::Vec3 ROOT_SummaryManager::GetCurrencyPositionFromCanvas(const std::string& id) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    ROOT_CurrencyCanvas* canvas = ui ? ui->currencyCanvas.Get() : nullptr;
    return canvas ? canvas->GetCurrencyPositionByID(id) : engine::Vec3{};
}

void ROOT_SummaryManager::StartRewardFlight(const RewardFlight& flight) {
    // Spaced in real time, as the shared flight does: the popup holds the game clock.
    StartRoutine(Extensions::PlayRewardAnimation(flight.flyingTemplate.Get(), flight.count, flight.spacing, flight.from,
                                                 flight.to, flight.onArrive, flight.sprite, false, FlyingFadeType::None));
}

void ROOT_SummaryManager::AnimatePremiumCurrencyLabel() {
    if (ROOT_SummaryPopup* popup = summaryPopup.Get()) popup->IncrementCoinCountOnLabel();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ROOT_CurrencyCanvas* canvas = ui ? ui->currencyCanvas.Get() : nullptr) canvas->AnimatePremiumCurrency();
}

}  // namespace Root
