// The debug autoplay's side of the hint manager: it taps what the hint would point at.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_TimeManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ProgressPoint.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/shell/Critter.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "minigames/HiddenObject.h"
#include "progress/NumberedAutoplay.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/ROOT_Tutorial.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/InputManager.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"
#include "engine/ui/Slider.h"

namespace TimeManagement {

namespace {

const std::string kPrefix = "<color=orange>Autoplay: </color>";

// A cast this wide reaches every collider of the scene; an infinite radius would leave the
// cast's bounds undefined.
constexpr float kEveryColliderRadius = 1.0e7f;

void Log(const std::string& text) { Root::ROOT_DebugManager::Log(kPrefix + text); }

std::string ObjectName(const engine::GameObject* object) { return object ? object->Name() : "null"; }

// The raycast's line comes every autoplay frame, so it is put together only when the log shows it.
void LogRaycast(std::string_view text, const engine::GameObject* object, std::string_view after = {}) {
    if (!Root::Reach<Root::Switches>().DebugMode()) return;
    Log(std::string(text) + ObjectName(object) + std::string(after));
}

void ForceTutorialClick() {
    if (Root::InputManager* input = Root::Reach<Root::InputManager>()) input->ForceTutorialClick();
}

TM_Operative* OperativeOfRole(engine::World& world, TM_Operative::Role role) { return LevelStaff(world).GetOperativeByRole(static_cast<int>(role)); }

// Queued at the end, with no lock breaking, and started when the worker is idle.
void GiveTarget(TM_Operative* operative, OperativeTarget* target) { operative->AddTarget(target, false, false, false, false, true); }

// A place whose job is to launch a minigame. Order items and service points carry launchers
// too; their runs come with an order.
bool IsLauncherStation(const OperativeTarget* target) {
    if (!target) return false;
    const TM_Mechanics* job = target->currentMechanics.Get();
    return job && dynamic_cast<const MinigameLauncher*>(job) && job->GetGameObject().GetComponent<TM_ServicePoint>() == nullptr;
}

std::string WorkLine(const OperativeTarget* target) {
    return DescriptiveText(target) + " " + InteractionTypeName(target->interactionType);
}

}  // namespace

bool TM_HintManager::AutoplayOn() {
    const Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>();
    return debug && debug->autoplay;
}

bool TM_HintManager::GetObjectIsClickable(engine::GameObject* object, bool serveItem) {
    if (object) {
        const engine::Vec3 at = object->GetTransform().Position();
        engine::Physics2D& physics = engine::Physics2D::Get();
        // Every autoplay frame asks: only the first hit that counts is traced, not a sorted list
        // of every collider in the scene.
        if (serveItem && !lowestSatisfactionCustomer) {
            // Serving needs a customer to serve; with anything to tap, no tap is worth making.
            const auto any = [](const engine::Collider2D&) { return true; };
            if (physics.CircleCastFirst({at.x, at.y}, kEveryColliderRadius, {0, 1}, engine::Physics2D::kInfinity,
                                        engine::Physics2D::kAllLayers, any))
                return false;
        } else {
            const std::string& name = object->Name();
            const auto named = [&name](const engine::Collider2D& collider) {
                const engine::GameObject* owner = collider.gameObject();
                return owner && owner->Name() == name;
            };
            if (const engine::RaycastHit2D hit = physics.CircleCastFirst(
                    {at.x, at.y}, kEveryColliderRadius, {0, 1}, engine::Physics2D::kInfinity, engine::Physics2D::kAllLayers, named)) {
                LogRaycast("Raycast hit target object or his parent ", object);
                hitObject.Reset(hit.collider->gameObject());
                return true;
            }
        }
    }
    hitObject.Reset();
    LogRaycast(" <color=red> Raycast not hit target object or his parent ", object, " </color>");
    return false;
}

void TM_HintManager::OnStartOrderService(TM_Operative* operative) {
    if (!operative) return;
    const bool helper = operative->role != TM_Operative::Role::Main;
    (helper ? isHelperServeCooldown : isMainOperativeServeCooldown) = true;
    engine::RoutineHandle& running = helper ? helperServeCooldown_ : mainServeCooldown_;
    // A new serve restarts the wait, so an older wait cannot end it early.
    StopRoutine(running);
    if (gameObject() && gameObject()->ActiveInHierarchy()) running = StartRoutine(ServeCooldown(helper));
}

engine::Routine TM_HintManager::ServeCooldown(bool helper) {
    co_await engine::WaitSeconds{cooldownAfterServe};
    (helper ? isHelperServeCooldown : isMainOperativeServeCooldown) = false;
}

void TM_HintManager::OnCritterShowed(Critter* critter) {
    if (!AutoplayOn()) return;
    Log("OnCritterClicked: " + DescriptiveText(critter));
    TM_LevelManager* level = Root::Reach<TM_LevelManager>();
    if (TM_GameplayCore* core = level ? level->TM_MainGameplay() : nullptr) core->OnCritterClicked();
}

void TM_HintManager::OnPopupShow(Root::Popup* popup) {
    if (!AutoplayOn() || !popup) return;
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    if (!ui || ui->summaryPopup.Get() != popup) return;
    popup->Close();
    Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>();
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
    // The level after the one just played; past the last level the road ends on the map. That
    // is the summary's own level: a merge or match-3 level records no last played level when the
    // core sets it up, so the profile's would name an earlier level.
    const Root::ILevelLauncher* running = Root::Reach<Root::ILevelLauncher>();
    std::string played = running ? running->LevelID() : std::string();
    if (played.empty() && profile) played = profile->LastPlayedLevel().value_or("");
    auto playNext = [&] {
        const std::string next = profile ? profile->GetNextLevel(played) : "";
        if (next.empty() || !app) BackToMenu();
        else app->TryPlayLevel(next);
    };
    if (debug->playNextLevels) {
        playNext();
        return;
    }
    if (--debug->autoplayLevelsToPlay < 0) {
        if (--debug->autoplayRepeats < 0) {
            BackToMenu();
            return;
        }
        const int range = debug->autoplayLevelsRange;
        const int number = profile ? profile->GetLevelNumber(profile->CurrentLevel()) : -1;
        debug->autoplayLevelsToPlay = range;
        if (range == -1) {
            if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) launcher->Restart();
        } else {
            // A range that starts before the first level has nothing to play.
            Root::ROOT_HintManager* core = Root::Reach<Root::ROOT_HintManager>();
            if (!core || !Root::NumberedAutoplay::Start(*core, number - range, number)) BackToMenu();
        }
        Log(" finished one repeat.");
        return;
    }
    if (debug->autoplayLevelsRange != -1) playNext();
}

void TM_HintManager::BackToMenu() {
    if (Root::ROOT_TimeManager* time = Root::Reach<Root::ROOT_TimeManager>()) time->TimeScaleDebugSet(1);
    Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>();
    if (debug && debug->autoplay) debug->ToggleAutoplay();
    if (Root::IAppRoot* app = Root::Reach<Root::IAppRoot>()) app->LoadMap();
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>())
        if (engine::GameObject* dim = ui->popupDim.Get()) dim->SetActive(false);
    Log(" finished last level from range.");
}

void TM_HintManager::AutoplayForceTutorialClick() {
    if (AutoplayOn()) ForceTutorialClick();
}

engine::Component* TM_HintManager::AutoplayPreChoice() {
    if (!AutoplayOn()) return nullptr;
    engine::Component* target = nullptr;
    const TM_Operative* main = OperativeOfRole(GetWorld(), TM_Operative::Role::Main);
    if (main && !main->IsBusy()) target = SearchTablesToClean();
    FindHiddenObjects();
    return target;
}

engine::Component* TM_HintManager::SearchTablesToClean() {
    TM_OrderManager* registry = LevelState(GetWorld()).OrderManager();
    if (!registry) return nullptr;
    // A copy: a cleaning step may change the registry's list.
    const std::vector<engine::Weak<TM_OrderTarget>> points = registry->orderPoints;
    for (const engine::Weak<TM_OrderTarget>& point : points)
        if (TM_OrderTarget* orderPoint = point.Get())
            if (engine::Component* step = GetFirstStepCleaningTarget(orderPoint)) return step;
    return nullptr;
}

void TM_HintManager::FindHiddenObjects() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    // A copy: finding one switches it off, which changes the list.
    const std::vector<Root::HiddenObject*> hiddenObjects = Root::HiddenObject::Findable(*world);
    for (Root::HiddenObject* hidden : hiddenObjects) {
        if (!GetObjectIsClickable(hidden->gameObject(), false)) continue;
        Log("OnFindObject: " + DescriptiveText(hidden));
        hidden->OnFindObject();
    }
}

engine::Component* TM_HintManager::GetProgressPoint() const {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    for (TM_ProgressPoint* point : TM_ProgressPoint::Findable(*world)) {
        // A point without a bar shows no progress to finish.
        const engine::Slider* bar = point->progressBar.Get();
        if (bar && bar->Value() != 1) return point;
    }
    return nullptr;
}

bool TM_HintManager::AutoplayBeforeHint(engine::Component*& target) {
    if (!AutoplayOn()) return true;
    if (!target) target = GetProgressPoint();
    if (!target) target = GetLauncherStation();
    if (Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>()) {
        const engine::GameObject* spotlight = tutorials->SpotLight.Get();
        if (tutorials->CurrentTutorial || (spotlight && spotlight->ActiveInHierarchy())) {
            Root::ROOT_Tutorial* current = tutorials->CurrentTutorial;
            Log("ForceFinishCurrentTutorial: " + (current ? current->ToString() : std::string()));
            ForceTutorialClick();
            // A step on screen is tapped through as a player would, so it is stored as seen
            // (or goes on with its chain); dropped, it came back on every later trigger.
            if (current && current->PreparedForActivation && !tutorials->ActivationPending()) current->FinishCurrentEvent();
            else tutorials->ForceFinishCurrentTutorial();
        }
    }
    return !target || GetObjectIsClickable(target->gameObject(), true);
}

engine::Component* TM_HintManager::GetLauncherStation() const {
    if (!AutoplayOn()) return nullptr;
    const TM_Operative* main = OperativeOfRole(GetWorld(), TM_Operative::Role::Main);
    if (!main || main->IsBusy() || isMainOperativeServeCooldown) return nullptr;
    for (MinigameLauncher* launcher : MinigameLauncher::Findable(GetWorld())) {
        OperativeTarget* station = launcher->GetComponent<OperativeTarget>();
        if (!IsLauncherStation(station) || station->OperativeRole() != TM_Operative::Role::Main) continue;
        const bool sent = std::any_of(autoplayStationsSent_.begin(), autoplayStationsSent_.end(),
                                      [station](const engine::Weak<OperativeTarget>& s) { return s.Get() == station; });
        if (!sent) return station;
    }
    return nullptr;
}

void TM_HintManager::AutoplaySchedule(OperativeTarget* operativeTarget) {
    if (!AutoplayOn() || !operativeTarget) return;
    TM_Operative* main = OperativeOfRole(GetWorld(), TM_Operative::Role::Main);
    const bool mainFree = main && !main->IsBusy() && !isMainOperativeServeCooldown;
    const TM_Operative::Role role = operativeTarget->OperativeRole();
    if (role == TM_Operative::Role::Main) {
        if (!mainFree) return;
        Log("OnTargetAdded " + WorkLine(operativeTarget) + " operative: " + DescriptiveText(main));
        GiveTarget(main, operativeTarget);
        if (IsLauncherStation(operativeTarget)) autoplayStationsSent_.emplace_back(operativeTarget);
        return;
    }
    if (TM_Operative* helper = OperativeOfRole(GetWorld(), role)) {
        if (helper->IsBusy() || isHelperServeCooldown) return;
        Log("OnTargetAdded " + WorkLine(operativeTarget) + " operative: " + DescriptiveText(helper));
        GiveTarget(helper, operativeTarget);
        return;
    }
    for (const TM_Operative::Role other : {TM_Operative::Role::Helper1, TM_Operative::Role::Helper2, TM_Operative::Role::Helper3})
        if (OperativeOfRole(GetWorld(), other)) return;
    if (!mainFree) return;
    Log("OnTargetAdded - can't find helper for" + WorkLine(operativeTarget));
    GiveTarget(main, operativeTarget);
}

bool TM_HintManager::AutoplayMakerQualifies(const ItemMaker* maker, const Item* item) const {
    if (!AutoplayOn() || !maker || maker->stocker() || !maker->gameObject() || !item || !item->gameObject()) return false;
    return maker->gameObject()->Name() != item->gameObject()->Name();
}

void TM_HintManager::AutoplayGiveRestockTarget(OperativeTarget* target) {
    if (!AutoplayOn() || !target) return;
    TM_Operative* main = OperativeOfRole(GetWorld(), TM_Operative::Role::Main);
    if (!main) return;
    // The chain is handed over five times in a row, as the hint asks for it.
    for (int i = 0; i < 5; ++i) GiveTarget(main, target);
}

}  // namespace TimeManagement
