#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "boot/ROOT_MainManager.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"

namespace progress_test {

// A main manager that only hosts routines: the real one would run the whole start-up.
class RoutineHostMainManager : public Root::ROOT_MainManager {
public:
    void Start() override {}
};

// A world with a settings store, the event hub and a story of levels; every test starts
// without a registered profile.
class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::Init();
        world = std::make_unique<engine::World>();
        hub = world->CreateObject("hub")->AddComponent<Root::ROOT_EventManager>();
        config = world->CreateObject("config")->AddComponent<Root::ROOT_MainConfig>();
        Root::ROOT_MainConfig::Use(config);
        Root::Reach<Root::Switches>().DebugMode(true);
    }
    void TearDown() override {
        world.reset();
        if (!saveFolder.empty()) std::filesystem::remove_all(saveFolder);
    }
    // A later start in the same world: the next profile is handed over anew.
    static void ResetRegistry() {
        Root::ROOT_PlayerProfile::IsPPInitialized() = false;
        Root::ROOT_PlayerProfile::SetCurrent(nullptr);
    }

    // Levels "1_1".."1_n": location "1_kitchen", time management, one episode.
    void UseLevels(std::vector<Root::ROOT_StoryLevelList::Level> levels,
                   std::vector<Root::ROOT_StoryLevelList::Location> locations) {
        auto list = std::make_shared<Root::ROOT_StoryLevelList>();
        for (auto& l : locations) list->AddLocation(l);
        for (auto& l : levels) list->AddLevel(l);
        Root::ROOT_ProgressServices::Get().storyLevels = list;
    }
    void UseKitchenLevels(int count) {
        std::vector<Root::ROOT_StoryLevelList::Level> levels;
        for (int i = 1; i <= count; ++i) levels.push_back({"1_" + std::to_string(i), std::to_string(i), "episode_1", "1_kitchen"});
        UseLevels(levels, {{"1_kitchen", "TM", "kitchen_gameplay"}});
    }

    // The profile as the main manager prepares it at start-up.
    std::shared_ptr<Root::ROOT_PlayerProfile> StartProfile() {
        auto profile = std::make_shared<Root::ROOT_PlayerProfile>();
        Root::ROOT_PlayerProfile::SetCurrent(profile);
        profile->SelectSlot(Store().GetInt("selectedSlot", 0));
        Root::ROOT_PlayerProfile::IsPPInitialized() = true;
        if (profile->FirstLaunch()) {
            profile->NotFirstLaunch();
            profile->Save(false);
        }
        return profile;
    }

    engine::SettingsStore& Store() { return engine::SettingsStore::Of(*world); }
    // Makes the store write through to a file, so tests can see what really reached it.
    void UsePersistentStore() {
        saveFolder = std::filesystem::temp_directory_path() /
                     ("progress_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveFolder);
        std::filesystem::create_directories(saveFolder);
        ASSERT_TRUE(Store().Open(saveFolder));
    }
    // What a fresh start would read from the file.
    std::map<std::string, engine::SettingsStore::Value> StoredOnDisk() {
        // The profile saves in the background; what is read back is what it asked for.
        EXPECT_TRUE(Store().FinishBackgroundSaves());
        engine::SettingsStore reread;
        EXPECT_TRUE(reread.Open(saveFolder));
        auto all = reread.All();
        reread.Close();
        return all;
    }
    std::vector<std::string> KeysWithPrefix(const std::string& prefix) {
        std::vector<std::string> keys;
        for (auto& [key, value] : Store().All())
            if (key.rfind(prefix, 0) == 0) keys.push_back(key);
        return keys;
    }

    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    Root::ROOT_EventManager* hub = nullptr;
    Root::ROOT_MainConfig* config = nullptr;
    std::filesystem::path saveFolder;
};

}  // namespace progress_test
