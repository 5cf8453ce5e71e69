/*
 * Sets up a world in which a test can earn and spend premium currency and compare the balance in
 * memory with the saved one. SetUp adds a main manager and a resources manager and subscribes to
 * the hub's two currency events, but loads no sheets. A test calls UseSheets for its starting
 * balance and level rewards, then reads the balance with Premium, the stored slot with
 * SavedPremium and the raised events, in order, from the events list.
 */
#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ProgressFixture.h"
#include "content/ContentTestSupport.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "progress/ROOT_Resources.h"
#include "progress/ROOT_ResourcesManager.h"

namespace progress_test {

// A profile with resources read from a main spreadsheet of the test's own, and the hub's
// currency events written down as "premium earned 3 Level/1_1".
class CurrencyFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        data = std::make_unique<content_test::ScratchData>(
            *world, std::string("currency_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        main = world->CreateObject("base")->AddComponent<RoutineHostMainManager>();
        resources = world->CreateObject("resources")->AddComponent<Root::ROOT_ResourcesManager>();
        // Builds one listener per event. The listener keeps kind as a bare pointer, which holds
        // because both calls below pass string literals.
        auto record = [this](const char* kind) {
            return [this, kind](int amount, const std::string& type, const std::string& what) {
                events.push_back(std::string(kind) + " " + std::to_string(amount) + " " + type + "/" + what);
            };
        };
        hub->PremiumCurrencyEarned.Add(record("premium earned"));
        hub->PremiumCurrencySpent.Add(record("premium spent"));
        UseKitchenLevels(2);
    }
    void TearDown() override {
        // The base goes down first, so the scratch data outlives whatever the base shuts down.
        ProgressFixture::TearDown();
        data.reset();
    }
    // Loads a main spreadsheet with this premium balance and these StoryLevels rows
    // ("#level", "#number", "#PCE", "#PCM", "#PCH"; every star needs 100 points).
    void UseSheets(int premium, const std::vector<std::vector<std::string>>& storyLevels = {}) {
        nlohmann::json res;
        res["values"] = std::vector<std::vector<std::string>>{
            {"#code_name", "#project_name", "#initial_value", "#currency"}, {"premium_currency", "diamonds", std::to_string(premium), "x"}};
        data->Write("main/Resources.json", res.dump());
        nlohmann::json levels;
        std::vector<std::vector<std::string>> rows = {{"#level", "#number", "#PCE", "#PCM", "#PCH", "#S1", "#S2", "#S3"}};
        for (auto row : storyLevels) {
            // row is a copy, so the caller's table is unchanged. A row must bring all five of its
            // cells: with only three, the first 100 would land under #PCM instead of #S1.
            row.insert(row.end(), {"100", "100", "100"});
            rows.push_back(row);
        }
        levels["values"] = rows;
        data->Write("main/StoryLevels.json", levels.dump());
        // Both files have to be written before the load starts.
        main->mainSpreadSheet = std::make_unique<Root::ROOT_MainSpreadSheet>("main");
        engine::RoutineHandle load = main->StartRoutine(main->mainSpreadSheet->Load());
        // At most 600 steps, ten seconds of game time; the short sleeps give work outside the step
        // some real time. Running out of steps is caught by the assertion below.
        for (int i = 0; i < 600 && load.IsRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            world->Step(1.0f / 60.0f);
        }
        // A failed ASSERT leaves only UseSheets; the calling test goes on.
        ASSERT_TRUE(main->MainSpreadSheetReady());
    }
    // The balance as if the player had earned it.
    void SetPremium(int balance) {
        // Without a store the call changes nothing and reports nothing.
        if (Root::ROOT_Resources* store = resources->Resources())
            store->AddResource(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY, balance, nullptr, true);
    }
    int Premium() { return resources->GetResourceValueByName(Root::ROOT_ResourcesManager::PREMIUM_CURRENCY); }
    int SavedPremium(int slot = 0) {
        // A slot that was never written parses as an empty object, so the lookup ends in -999,
        // which cannot be mistaken for a balance of 0.
        auto j = nlohmann::json::parse(Store().GetString("PlayerProfile" + std::to_string(slot), "{}"));
        auto& all = j["resources"]["_resources"];
        return all.contains("premium_currency") ? all["premium_currency"]["value"].get<int>() : -999;
    }

    std::unique_ptr<content_test::ScratchData> data;
    RoutineHostMainManager* main = nullptr;
    Root::ROOT_ResourcesManager* resources = nullptr;
    std::vector<std::string> events;
};

}  // namespace progress_test
