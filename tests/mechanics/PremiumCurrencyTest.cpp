// A nested minigame's reward paid as premium currency by the main gameplay.
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentTestSupport.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "mechanics/example/E_GameplayCore.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_ResourcesManager.h"

namespace {

class PremiumCurrencyTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        data = std::make_unique<content_test::ScratchData>(*world, "premium_currency");
        main = world->CreateObject("base")->AddComponent<progress_test::RoutineHostMainManager>();
        resources = world->CreateObject("resources")->AddComponent<Root::ROOT_ResourcesManager>();
        hub->PremiumCurrencyEarned.Add([this](int amount, const std::string& type, const std::string& what) {
            earned.push_back(std::to_string(amount) + " " + type + "/" + what);
        });
        UseKitchenLevels(1);
        nlohmann::json sheet;
        sheet["values"] = std::vector<std::vector<std::string>>{
            {"#code_name", "#project_name", "#initial_value", "#currency", "#shop"}, {"premium_currency", "diamonds", "5", "x", ""}};
        data->Write("main/Resources.json", sheet.dump());
        main->mainSpreadSheet = std::make_unique<Root::ROOT_MainSpreadSheet>("main");
        engine::RoutineHandle load = main->StartRoutine(main->mainSpreadSheet->Load());
        for (int i = 0; i < 600 && load.IsRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            world->Step(1.0f / 60.0f);
        }
        ASSERT_TRUE(main->MainSpreadSheetReady());
        StartProfile();
        resources->Init();
    }
    void TearDown() override {
        ProgressFixture::TearDown();
        data.reset();
    }

    std::unique_ptr<content_test::ScratchData> data;
    progress_test::RoutineHostMainManager* main = nullptr;
    Root::ROOT_ResourcesManager* resources = nullptr;
    std::vector<std::string> earned;
};

TEST_F(PremiumCurrencyTest, ANestedMinigamesScoreIsPaidWithItsStarsAsTheDetail) {
    auto* core = world->CreateObject("Workshop")->AddComponent<Example::E_GameplayCore>();
    auto* nested = world->CreateObject("Minigame")->AddComponent<Root::ROOT_Minigame>();
    nested->score = 40;
    nested->starsReached = 2;
    core->AddNestedPremiumCurrency(*nested);
    EXPECT_EQ(resources->GetResourceValueByName("premium_currency"), 45);
    EXPECT_EQ(earned, std::vector<std::string>{"40 MinigameReward/Stars_Reached_2"});

    core->AddNestedScore(*nested);
    EXPECT_EQ(core->score, 40);
}

}  // namespace
