#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Services.h"
#include "framework/MechanicsConnector.h"
#include "progress/Achievement.h"
#include "progress/AchievementsConfig.h"
#include "progress/IAchievementsHost.h"
#include "progress/SlotJsonConverter.h"
#include "ProgressFixture.h"
#include "support/FakeLevelManager.h"

namespace progress_test {

// Records what achievements ask of the layers above; scores are dropped on demand.
class RecordingAchievementsHost : public Root::IAchievementsHost {
public:
    bool dropScores = false;
    std::vector<std::string> notices;  // type keys, in order
    int badgeRefreshes = 0;
    bool ScoresDropped() const override { return dropScores; }
    void ShowUnlockNotice(Root::Achievement& achievement) override { notices.push_back(achievement.Type()); }
    void RefreshMapBadge() override { ++badgeRefreshes; }
};

// A started profile with kitchen levels 1_1..1_4, an achievements configuration with an
// empty holder, the recording host, and the hub's unlocks and resets counted.
class AchievementFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(4);
        profile = StartProfile();
        configObject = world->CreateObject("AchievementsConfig");
        holder = world->CreateObject("Achievements", configObject);
        achievementsConfig = configObject->AddComponent<Root::AchievementsConfig>();
        achievementsConfig->sheetName = "";  // tests add their achievements themselves
        Root::Provide<Root::IAchievementsHost>(&host);
        hub->AchievementUnlocked.Add([this](Root::Achievement* a) { unlocked.push_back(a); });
        hub->AchievementReset.Add([this](Root::Achievement* a) { reset.push_back(a); });
    }
    void TearDown() override {
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        ProgressFixture::TearDown();
    }

    // An achievement of kind T on the holder with these goals, initialised (key, subscriptions).
    template <class T>
    T* Add(const std::string& title, const std::vector<int>& goals) {
        T* a = holder->AddComponent<T>();
        a->title = title;
        for (int goal : goals) a->stages.push_back({title + "_" + std::to_string(goal) + ".png", goal});
        return a;
    }
    template <class T>
    T* AddInit(const std::string& title, const std::vector<int>& goals) {
        T* a = Add<T>(title, goals);
        a->Init();
        return a;
    }
    int Saved(const Root::Achievement& a) {
        auto& saved = profile->GetAchievements();
        auto it = saved.find(a.Type());
        return it == saved.end() ? -1 : it->second;
    }
    bool UnlockedInSlot(const Root::Achievement& a) { return profile->GetUnlockedAchievements(true).Contains(a.Type()); }

    // The running level of the time-management mechanic, won or not this play.
    void UseRunningLevel(bool won) {
        runningLevel.completed = won;
        auto* model = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        model->LevelManager.Set(&runningLevel, &runningLevel);
        Mechanics::MechanicsConnector::SetCurrentMechanic("TM");
    }
    // The selected slot as a fresh start would read it from the store's file.
    std::shared_ptr<Root::ROOT_Slot> StoredSlot() {
        return Root::SlotJsonConverter::Deserialize(std::get<std::string>(StoredOnDisk().at(profile->SlotKey(0))));
    }
    Root::ROOT_LevelData& Record(const std::string& levelId) { return *profile->GetLevelData(levelId); }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    engine::GameObject* configObject = nullptr;
    engine::GameObject* holder = nullptr;
    Root::AchievementsConfig* achievementsConfig = nullptr;
    RecordingAchievementsHost host;
    testsupport::FakeLevelManager runningLevel;
    std::vector<Root::Achievement*> unlocked, reset;
};

}  // namespace progress_test
