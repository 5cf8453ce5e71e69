/*
 * Builds a two-level merge setting around a fake launcher, so that a test can take the level
 * manager through a level by hand. SetUp prepares the profile, the scene objects and four
 * objectives; PlayToGameplay then runs the opening calls and LeaveGameplay the closing ones, in
 * that order, on the same level manager. Hub events are written to lists on the way, and a test
 * compares those lists afterwards. Objectives are met through Reach, and game time moves in small
 * fixed steps through Advance.
 */
#pragma once
#include <string>
#include <vector>

#include "support/FakeLevelLauncher.h"
#include "content/StoryLevelSheetData.h"
#include "core/ROOT_TimeManager.h"
#include "engine/core/GameObject.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/merge/MRG_GameplayCore.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_LevelObjectives.h"
#include "mechanics/merge/MRG_PlayerProfile.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_ResourcesManager.h"

namespace merge_test {

// The level's objectives as the objectives manager will hand them over: a main objective and
// three side ones, each reached when the test says so.
class FakeObjectives : public engine::Component, public Merge::MRG_LevelObjectives {
public:
    // Four slots, indexed by the number of the order enum and empty until SetUp fills them. The
    // handles are weak because the objectives are components of a scene object, so a slot can turn
    // null.
    std::vector<engine::Weak<Root::ROOT_Objective>> byOrder{4};

    // An order outside the slots gives null instead of reading past the vector. A negative value
    // is covered as well, since the cast to size_t turns -1 into the largest index.
    Root::ROOT_Objective* GetObjective(ObjectiveOrderEnum order) const override {
        const size_t i = static_cast<size_t>(order);
        return i < byOrder.size() ? byOrder[i].Get() : nullptr;
    }
    // Without a main objective this is false, so a level with empty slots never counts as won.
    bool IsMainObjectiveCompleted() const override {
        const Root::ROOT_Objective* main = GetObjective(ObjectiveOrderEnum::MAIN);
        return main && main->IsComplete();
    }
    // Marks the objective itself as successful, which IsMainObjectiveCompleted then reads back for
    // MAIN. An order with no objective is ignored.
    void Reach(ObjectiveOrderEnum order) {
        if (Root::ROOT_Objective* o = GetObjective(order)) o->DebugSetSuccess();
    }
};

// The orchard's first two levels on a real profile, a merge level manager in the base scene,
// the gameplay core switched off in its location scene, and the game clock.
class MergeLevelFixture : public progress_test::ProgressFixture {
protected:
    using Order = Merge::MRG_LevelObjectives::ObjectiveOrderEnum;

    // The MERGE model is reached through a static call and can carry state from an earlier test,
    // so it is emptied before anything is put into it.
    void SetUp() override {
        ProgressFixture::SetUp();
        *Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE) = {};
        UseLevels({{"2_1", "1", "episode_1", "2_orchard"}, {"2_2", "2", "episode_1", "2_orchard"}},
                  {{"2_orchard", "MRG", "orchard_gameplay"}});
        profile = StartProfile();
        profile->UnlockLevel("2_1");
        // Has to come after the model was emptied above, or the player profile would be wiped with
        // the rest.
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE)->PlayerProfile =
            std::make_shared<Merge::MRG_PlayerProfile>();
        // Every completed level adds its id to the list, but the coins are overwritten, so
        // completedCoins describes the latest completion.
        hub->LevelComplete.Add([this](const std::string& id, bool, const std::vector<bool>& coins) {
            completed.push_back(id);
            completedCoins = coins;
        });
        // Each gain becomes one line of text: 5 of type "gold" from "level" is stored as "5
        // gold/level".
        hub->VirtualCurrencyEarned.Add([this](int amount, const std::string& type, const std::string& source) {
            earned.push_back(std::to_string(amount) + " " + type + "/" + source);
        });

        engine::GameObject* base = world->CreateObject("Mechanic_MRG");
        launcher = base->AddComponent<testsupport::FakeLevelLauncher>();
        launcher->levelID = "2_1";
        clock = base->AddComponent<Root::ROOT_TimeManager>();
        resources = base->AddComponent<Root::ROOT_ResourcesManager>();
        levelManager = base->AddComponent<Merge::MRG_LevelManager>();
        engine::GameObject* orchard = world->CreateObject("Orchard");
        core = orchard->AddComponent<Merge::MRG_GameplayCore>();
        orchard->SetActive(false);  // the level manager finds it and switches it on

        engine::GameObject* goals = world->CreateObject("Objectives");
        objectives = goals->AddComponent<FakeObjectives>();
        // The loop goes over references, so each Reset fills the slot itself. All four objectives
        // sit on the same object.
        for (auto& slot : objectives->byOrder) slot.Reset(goals->AddComponent<Root::ROOT_Objective>());
        world->Step(1.0f / 60.0f);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MERGE);
    }

    // The launcher's calls from the level's start to its gameplay.
    void PlayToGameplay() {
        // The session is handed over first, then the level is initialised with empty sheet data
        // and reset.
        levelManager->UpdateData(launcher->Session());
        levelManager->Init(Root::StoryLevelSheetData{});
        levelManager->Reset();
        // Set before PrepareGameplay, so the launcher already reports gameplay as started when the
        // level manager prepares and starts it.
        launcher->gameplayStarted = true;
        levelManager->PrepareGameplay();
        levelManager->StartGameplay();
    }
    // The launcher's calls as the gameplay sub-state is left.
    void LeaveGameplay() {
        // The level is completed before gameplay is finished and cleared, and its id is read from
        // the level manager while the level is still in place.
        levelManager->CompleteLevel(levelManager->LevelID(), false);
        levelManager->FinishGameplay();
        levelManager->ClearAfterGameplay();
    }
    int Coins() { return resources->GetResourceValueByName(Merge::MRG_PlayerProfile::COINS_RESOURCE); }
    // Runs whole steps of 0.05 seconds until the time is covered, so it can overshoot:
    // Advance(0.12) makes three steps, 0.15 seconds. Zero or less makes none.
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) world->Step(0.05f);
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    // These point at components owned by their scene objects; the profile above is the one shared
    // handle.
    testsupport::FakeLevelLauncher* launcher = nullptr;
    Root::ROOT_TimeManager* clock = nullptr;
    Root::ROOT_ResourcesManager* resources = nullptr;
    Merge::MRG_LevelManager* levelManager = nullptr;
    Merge::MRG_GameplayCore* core = nullptr;
    FakeObjectives* objectives = nullptr;
    std::vector<std::string> completed;
    std::vector<bool> completedCoins;
    std::vector<std::string> earned;
};

}  // namespace merge_test
