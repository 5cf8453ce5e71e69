/*
 * Carries out requests from story rows on the running game's minigames, objective panels, reward
 * popup, achievements and map. Targets are looked up afresh on each call and no state is kept
 * here, so a call made while a manager or menu is absent does nothing or returns an empty result.
 * For minigames the order is find, init, start, then update per frame, with skip as an early way
 * out. A missing reward popup is the exception: its claim callback runs at once so the script is
 * not left waiting.
 */
#include "mechanics/gameplay/StoryGameplay.h"

#include <filesystem>

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/IIngameMenu.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/BaseIngameMenu.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "minigames/ROOT_Minigame.h"
#include "minigames/ROOT_MinigameManager.h"
#include "progress/StoryAchievement.h"
#include "progress/StoryAchievementsConfig.h"
#include "screens/ROOT_LocationMarker.h"
#include "screens/ROOT_MapManager.h"
#include "screens/TimelineRewardPopup.h"
#include "ui/Menu.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// Null for a component of another kind, which turns the minigame calls below into no-ops.
ROOT_Minigame* AsMinigame(engine::Component& component) { return dynamic_cast<ROOT_Minigame*>(&component); }

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

engine::Component* StoryGameplay::FindMinigame(const std::string& name) {
    ROOT_MinigameManager* manager = Reach<ROOT_MinigameManager>();
    ROOT_Minigame* minigame = nullptr;
    // The out parameter counts only when the manager reports success; otherwise the caller gets
    // null.
    return manager && manager->TryGetMinigame(name, minigame) ? minigame : nullptr;
}

void StoryGameplay::InitMinigame(engine::Component& component, const MinigameStart& start) {
    ROOT_Minigame* minigame = AsMinigame(component);
    if (!minigame) return;
    MinigameParameters parameters;
    parameters.te = start.te;
    parameters.txt = start.txt;
    parameters.animaName = start.animaName;
    parameters.closable = start.closable;
    parameters.actors = start.actors;
    // The minigame finishes the script event itself; the row's own action follows its end,
    // won or not.
    parameters.OnMinigameFinishFail = start.onFinish;
    parameters.OnMinigameFinishSuccess = start.onFinish;
    minigame->Init(parameters);
    // Set on the minigame after Init has run, so code inside Init does not yet see this start's
    // value.
    minigame->closeOnClick = start.closeOnClick;
}

namespace {

// In a level the nesting has started the run and the level manager ticks it: the script
// row must not start or tick it a second time.
bool RunByTheLevel(const ROOT_Minigame& minigame) {
    // Outside a connected mechanic the script row is the one that ticks. Inside, the test is by
    // identity: a minigame other than the level's current gameplay is still ticked by the row.
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return false;
    const Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager();
    return level && level->CurrGameplay() == &minigame;
}

}  // namespace

void StoryGameplay::StartMinigame(engine::Component& component) {
    // An already active minigame is left alone, so a run begun elsewhere is not restarted.
    if (ROOT_Minigame* minigame = AsMinigame(component); minigame && !minigame->IsActive) minigame->OnStart();
}

void StoryGameplay::UpdateMinigame(engine::Component& component, float deltaTime) {
    // A second tick would double its speed: a 0.02 s frame would advance it by 0.04 s.
    if (ROOT_Minigame* minigame = AsMinigame(component); minigame && !RunByTheLevel(*minigame)) minigame->OnUpdate(deltaTime);
}

void StoryGameplay::SkipMinigame(engine::Component& component) {
    if (ROOT_Minigame* minigame = AsMinigame(component)) minigame->OnMinigameSkip();
}

// Tries the UI manager's gameplay menu first, then the in-game menu of the current mechanic. A
// menu found without a briefing panel does not end the search; it falls through to the second
// source.
ROOT_ObjectivesUI* StoryGameplay::BriefingPanel() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (Menu* menu = ui ? ui->gamePlayMenu.Get() : nullptr)
        if (auto* ingame = menu->GetGameObject().GetComponentInChildren<Mechanics::BaseIngameMenu>(true))
            if (ROOT_ObjectivesUI* panel = ingame->ingameBriefing.Get()) return panel;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (auto* ingame = model ? dynamic_cast<Mechanics::BaseIngameMenu*>(model->IngameMenu.Get()) : nullptr)
        return ingame->ingameBriefing.Get();
    return nullptr;
}

namespace {

// Unlike BriefingPanel, this asks the mechanic's own menu and has no fallback to the gameplay
// menu.
ROOT_ObjectivesUI* MechanicObjectivesPanel() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    Mechanics::IIngameMenu* menu = model ? model->IngameMenu.Get() : nullptr;
    return menu ? menu->objectives() : nullptr;
}

}  // namespace

engine::GameObject* StoryGameplay::ObjectivesPanel() {
    ROOT_ObjectivesUI* panel = MechanicObjectivesPanel();
    return panel ? panel->gameObject() : nullptr;
}

void StoryGameplay::ShowObjectiveFailed() {
    if (ROOT_ObjectivesUI* panel = MechanicObjectivesPanel()) panel->SetCompleted(false);
    Mechanics::ILevelManager* level = Mechanics::MechanicsConnector::CurrentLevelManager();
    const Mechanics::BaseGameplayCore* core = level ? level->MainGameplay() : nullptr;
    // Raised even when there is no panel to update. Without a main gameplay the objective passed
    // is null, so listeners must accept that.
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnSideObjectiveComplete(core ? core->CurrentSideObjective() : nullptr, false);
}

void StoryGameplay::HideObjective() {
    if (ROOT_ObjectivesUI* panel = BriefingPanel()) panel->HideObjective();
}

void StoryGameplay::ShowObjective(const std::string& text, std::optional<int> progressFrame) {
    ROOT_ObjectivesUI* panel = BriefingPanel();
    if (!panel) return;
    if (engine::Text* body = panel->body.Get()) body->text = text;
    panel->ShowObjectives();
    panel->Open(true);
    // Tests whether a frame was given, not its value: frame 0 still takes the progress branch, and
    // a missing value hides the bar.
    if (progressFrame) {
        // The bar is cleared before the frame is handled, so progress from an earlier objective is
        // not carried over.
        panel->SetProgress(0);
        panel->HandleProgressFrame(*progressFrame);
        SetActive(panel->iconBackgroundNoProgress, false);
    } else {
        if (engine::Image* bar = panel->progressBar.Get()) bar->GetGameObject().SetActive(false);
        SetActive(panel->iconBackgroundProgress, false);
    }
}

bool StoryGameplay::HasRewardPicture(const std::string& name) {
    std::error_code ec;
    // The error_code overload reports a missing folder or file as false instead of throwing. The
    // name comes without its extension: "gift" looks for TimelineRewards/gift.png.
    return std::filesystem::is_regular_file(engine::Paths::Of(engine::World::Current()).ResourcesFolder() / "TimelineRewards" / (name + ".png"), ec);
}

void StoryGameplay::OpenTimelineRewards(const std::vector<Reward>& rewards, const std::string& title,
                                        std::function<void()> onClaim) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    Popup* popup = ui ? ui->timelineRewardPopup.Get() : nullptr;
    if (!popup) {
        // Nothing to claim in: the script goes on.
        if (onClaim) onClaim();
        return;
    }
    // This popup kind can list the rewards and show the title; the plain popup further down gets
    // neither.
    if (auto* rewardPopup = dynamic_cast<TimelineRewardPopup*>(popup)) {
        // Its claim button runs the script's finish, then closes it.
        TimelineRewardPopup::RewardEntries entries;
        for (const Reward& reward : rewards)
            entries.emplace_back(engine::Sprite{"resources/TimelineRewards/" + reward.picture + ".png"}, reward.text);
        rewardPopup->Init(entries, std::move(onClaim));
        rewardPopup->Open(title);
        return;
    }
    // Claiming closes the popup.
    popup->AddOnNextCloseAction(std::move(onClaim));
    popup->Open();
}

namespace {

StoryAchievement* FindStoryAchievement(const std::string& title) {
    const StoryAchievementsConfig* config = Reach<StoryAchievementsConfig>();
    // Null both when the configuration is not loaded and when no title matches; callers treat the
    // two alike.
    return config ? config->FindByTitle(title) : nullptr;
}

}  // namespace

bool StoryGameplay::ScoreStoryAchievement(const std::string& title, bool showPopup) {
    StoryAchievement* achievement = FindStoryAchievement(title);
    if (!achievement) {
        ROOT_DebugManager::PromptWarning("No story achievement titled " + title);
        return false;
    }
    // Adds one step per call, so a repeated script row scores again.
    achievement->Score(1, showPopup);
    return true;
}

std::optional<std::string> StoryGameplay::StoryAchievementType(const std::string& title) {
    const StoryAchievement* achievement = FindStoryAchievement(title);
    return achievement ? std::optional<std::string>(achievement->Type()) : std::nullopt;
}

bool StoryGameplay::MapLoaded() { return Reach<ROOT_MapManager>() != nullptr; }

std::optional<int> StoryGameplay::LocationMarkerState(const std::string& location) {
    ROOT_MapManager* map = Reach<ROOT_MapManager>();
    ROOT_LocationMarker* marker = map ? map->GetLocationMarkerByLocationName(location) : nullptr;
    // No value means that the map or the marker is missing, which keeps that case apart from a
    // marker whose state converts to 0.
    if (!marker) return std::nullopt;
    return static_cast<int>(marker->state);
}

}  // namespace Root
