// The objective-failure screen of a timeline.
#include <functional>
#include <string>
#include <utility>

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "framework/IGameplayScore.h"
#include "framework/ILevelManager.h"
#include "framework/ITimeline.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PurchaseManager.h"
#include "story/IStoryGameplay.h"
#include "story/ROOT_Timeline.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// The way back, run by the give-up button: nothing of the timeline is used, since leaving for
// the menu destroys it.
void GiveUp(engine::Weak<engine::GameObject> panel, engine::Weak<engine::GameObject> formerParent) {
    // The panel is held weakly because the popup may stay open for long; if it was never found or
    // is destroyed by then, this step is skipped.
    if (engine::GameObject* lifted = panel.Get()) lifted->SetParent(formerParent.Get(), false);
    // The id is read before the hub raises anything, so both events carry the same one; without a
    // launcher it is empty.
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const std::string levelId = launcher ? launcher->LevelID() : std::string();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) {
        hub->OnLevelFailed(levelId);
        hub->OnLevelFinished(levelId);
    }
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    if (levelManager) levelManager->BackToMainMenu();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->HideCurrencyCanvas();
    // Looked up again rather than reused, since leaving for the menu may have replaced or removed
    // the level manager. This lifts the block that FailLevelByObjective set.
    if ((levelManager = Mechanics::MechanicsConnector::CurrentLevelManager())) levelManager->BlockGameplay(false);
}

}  // namespace

void ROOT_Timeline::FailLevel(bool failedBySide) {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    const Mechanics::IGameplayScore* score = levelManager ? levelManager->MainGameplayScore() : nullptr;
    // One star is enough. Without a level manager or a score this stays false, so the level fails
    // even when failedBySide is false.
    bool goalCompleted = score && score->GameplayStarsReached() > 0;
    std::map<ROOT_COMMON_PaymentPopup::Goal, bool> goals;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (Mechanics::ITimeline* mechanic = model ? model->Timeline.Get() : nullptr)
        mechanic->OnFail(levelManager ? levelManager->MainGameplay() : nullptr, goalCompleted, goals);
    // Written after the mechanic's OnFail, so this value wins over an Objective entry the mechanic
    // may have added.
    goals[ROOT_COMMON_PaymentPopup::Goal::Objective] = !failedBySide;
    if (!failedBySide && goalCompleted) return;
    // What was scored against what three stars take.
    const std::string gainedScore =
        score ? std::to_string(score->GameplayScore()) + " / " + std::to_string(score->GameplayStarThreshold(2)) : std::string();
    // The goals are moved into the routine, so they must not be used here afterwards.
    StartRoutine(FailLevelByObjective(gainedScore, std::move(goals), failedBySide));
}

// The string and the map are taken by value because the routine outlives its caller: references
// would dangle after the first wait.
engine::Routine ROOT_Timeline::FailLevelByObjective(std::string gainedScore, std::map<ROOT_COMMON_PaymentPopup::Goal, bool> goals,
                                                    bool showFailAnimation) {
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager())
        levelManager->BlockGameplay(true);
    // These plain pointers are good only up to the first wait; after it both services are looked
    // up again.
    IStoryGameplay* gameplay = Reach<IStoryGameplay>();
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    engine::Weak<engine::GameObject> panel(gameplay ? gameplay->ObjectivesPanel() : nullptr);
    engine::Weak<engine::GameObject> formerParent;
    // Above the dim of the popup to come, where the tutorial bubbles are.
    if (engine::GameObject* lifted = panel.Get()) {
        // The parent must be remembered before the move below, or GiveUp could not put the panel
        // back.
        formerParent.Reset(lifted->Parent());
        engine::GameObject* bubbles = ui ? ui->UITutorialBubbleCanvas.Get() : nullptr;
        if (bubbles && bubbles->Parent()) lifted->SetParent(bubbles->Parent(), false);
    }
    ROOT_COMMON_PaymentPopup::PaymentButtonData giveUp{
        .message = ROOT_LangManager::Translate("ui_give_up"), .onClick = [panel, formerParent] { GiveUp(panel, formerParent); }};
    if (ui) ui->FadeOut(FAIL_FADE_TIME, FAIL_FADE_OPACITY);
    // Lets the dim finish before anything else appears. The popup opens after 0.5 s, or after 0.5
    // + 2.0 = 2.5 s with the failure animation.
    co_await engine::WaitRealSeconds{FAIL_FADE_TIME};

    if (showFailAnimation) {
        if ((gameplay = Reach<IStoryGameplay>())) gameplay->ShowObjectiveFailed();
        co_await engine::WaitRealSeconds{FAIL_ANIMATION_TIME};
    }

    ui = Reach<ROOT_UIManager>();
    // Null without a UI manager, without a popup and also when the popup is of another type; all
    // three take the give-up path below.
    auto* popup = ui ? dynamic_cast<ROOT_COMMON_PaymentPopup*>(ui->paymentPopup.Get()) : nullptr;
    if (!popup) {
        // Without the popup there is no choice to offer: the level is given up as the button would.
        ROOT_DebugManager::LogError("FailLevelByObjective: the UI manager has no paymentPopup; the level is given up");
        giveUp.onClick();
        co_return;
    }
    ROOT_PurchaseManager* purchases = Reach<ROOT_PurchaseManager>();
    const engine::Sprite premium = purchases ? purchases->GetSpriteForCurrency(PriceCurrency::Premium) : engine::Sprite{};
    popup->Open(ROOT_LangManager::Translate("objectiveFailed_Header"), ROOT_LangManager::Translate("objectiveFailed_Message"),
                giveUp, nullptr, gainedScore, premium, goals);
}

}  // namespace Root
