/*
 * Carries out debug commands on the running level, which is looked up afresh through the
 * mechanic's model for each command. The commands do nothing when the level or gameplay they need
 * is absent. Completing a level chains the steps: bonuses, which include the unlock, and then the
 * score. A separate pair of methods checks timeline events for two that drive the same actor.
 */
#include "mechanics/time_management/shell/TM_DebugManager.h"

#include <typeinfo>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsModel.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/TimelineEventACT.h"

namespace TimeManagement {

namespace {

// The running level of this mechanic as its registry holds it; null outside one.
Mechanics::ILevelManager* Level(const Mechanics::MechanicsModel* model) { return model ? model->LevelManager.Get() : nullptr; }

}  // namespace

void TM_DebugManager::CompleteLevelEvent() {
    Mechanics::ILevelManager* level = Level(Model());
    if (!level) return;
    GetBonuses();
    Mechanics::BaseGameplayCore* main = level->MainGameplay();
    const Root::ROOT_Minigame* current = level->CurrGameplay();
    // The index counts from zero, so 2 is the third threshold. It comes from the current gameplay,
    // which may be a nested minigame, while the score that changes is the main gameplay's.
    if (main && current) main->AdjustScore(current->GetThresholdByIndex(2));
}

void TM_DebugManager::GetBonuses() {
    Mechanics::ILevelManager* level = Level(Model());
    Mechanics::BaseGameplayCore* main = level ? level->MainGameplay() : nullptr;
    if (!main) return;
    // The objectives panel and the other listeners stay quiet while the tools run these.
    Root::Reach<Root::Switches>().runMethodFromDebug = true;
    if (Root::ROOT_Objective* objective = main->CurrentSideObjective()) objective->Complete(true);
    // A main gameplay of another type has no critter to collect and skips this step, but the level
    // is still unlocked.
    if (auto* core = dynamic_cast<TM_GameplayCore*>(main)) core->OnCritterClicked();
    UnlockLevel();
    Root::Reach<Root::Switches>().runMethodFromDebug = false;
}

void TM_DebugManager::UnlockLevel() {
    const Mechanics::ILevelManager* level = Level(Model());
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    if (!level || !profile) return;
    // A level without a record in the profile is left alone; none is created here.
    if (Root::ROOT_LevelData* data = profile->GetLevelData(level->LevelID())) {
        data->unlocked = true;
        data->unlockAnimationPlayed = true;
    }
}

void TM_DebugManager::OnForceComplete() {
    Mechanics::ILevelManager* level = Level(Model());
    Mechanics::BaseGameplayCore* main = level ? level->MainGameplay() : nullptr;
    if (!main) return;
    if (auto* core = dynamic_cast<TM_GameplayCore*>(main)) core->SwitchVFX(false);
    main->SetAsInterrupted();
}

void TM_DebugManager::OnRewind() {
    // The cast gives null for a null level as well as for another kind of manager, so this one
    // test covers both.
    if (auto* level = dynamic_cast<TM_LevelManager*>(Level(Model()))) level->GameplayReset();
}

void TM_DebugManager::OnReload() {
    Mechanics::ILevelManager* level = Level(Model());
    if (!level) return;
    Root::ROOT_Minigame* current = level->CurrGameplay();
    // When no minigame is nested, the current gameplay is the main one, and the comparison keeps
    // it from being ended.
    if (current && current != level->MainGameplay()) current->OnMinigameFinish(true);
}

void TM_DebugManager::GatherRewardsOnLevelDebugUnlock(const std::string& levelID) {
    Mechanics::ILevelManager* level = Level(Model());
    auto* core = dynamic_cast<TM_GameplayCore*>(level ? level->MainGameplay() : nullptr);
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    if (!core || !profile) return;
    // Has to come before HandleScore, which settles the result this call puts in place.
    core->DebugLevelCompletion();
    Mechanics::BaseLevelManager::HandleScore(levelID);
    // The objective a level without one was lent for the completion.
    if (Root::ROOT_Objective* lent = GetGameObject().GetComponent<Root::ROOT_Objective>()) GetWorld().Destroy(lent);
}

void TM_DebugManager::CheckConcurentTimelineEvents(Root::TimelineEvent* te, const std::vector<Root::TimelineEvent*>& eventList) {
    // Compares the exact class, so an event of a class derived from TimelineEventACT is not
    // checked here, though the list search below does accept one as the other party.
    if (te && typeid(*te) == typeid(Root::TimelineEventACT))
        CheckConcurentTimelineEventACT(static_cast<Root::TimelineEventACT*>(te), eventList);
}

void TM_DebugManager::CheckConcurentTimelineEventACT(Root::TimelineEventACT* te, const std::vector<Root::TimelineEvent*>& eventList) {
    if (!te) return;
    for (Root::TimelineEvent* other : eventList) {
        auto* act = dynamic_cast<Root::TimelineEventACT*>(other);
        // Null entries and other event kinds fail the cast; te itself may be in the list and is
        // passed over.
        if (!act || act == te || act->Finished || act->ActorName() != te->ActorName()) continue;
        Root::ROOT_DebugManager::LogTimelineWarning("Concurent ACT event on the same actor", te->ActorName(), te);
        // One warning per call, for the first clash found, however many events share the actor.
        return;
    }
}

}  // namespace TimeManagement
