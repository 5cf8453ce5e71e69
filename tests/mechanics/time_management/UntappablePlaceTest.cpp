// A worker place that the scene gives no collider cannot be tapped: the level says so when it
// is prepared, and plays on to its end without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/TimelineSheet.h"
#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_PlayerController.h"
#include "support/TmLevelFixture.h"

using namespace TimeManagement;

namespace {

class UntappablePlaceTest : public tm_test::TmLevelFixture {
protected:
    void SetUp() override {
        TmLevelFixture::SetUp();
        Root::Reach<Root::Switches>().DebugMode(true);  // the facade reports only in debug mode
        log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        log.reset();
        Root::Reach<Root::Switches>().DebugMode(false);
        TmLevelFixture::TearDown();
    }
    engine::GameObject* Maker(const std::string& name, bool tapArea) {
        engine::GameObject* object = world->CreateObject(name);
        object->AddComponent<OperativeTarget>();
        object->AddComponent<ItemMaker>();
        if (tapArea) object->AddComponent<engine::BoxCollider2D>();
        return object;
    }
    int Reports(const std::string& name) const {
        const auto& entries = log->Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&name](const engine::LogCapture::Entry& e) {
            return e.level == engine::LogLevel::Error && e.message.find(name + " has no collider: it cannot be tapped") != std::string::npos;
        }));
    }
    std::unique_ptr<engine::LogCapture> log;
};

TEST_F(UntappablePlaceTest, OnlyJobPlacesWithoutAColliderAreReported) {
    Maker("CoffeeMachine", false);
    Maker("CakeStand", true);
    // A tap area on a child counts: the picture's box may sit below the place.
    engine::GameObject* fridge = Maker("JuiceFridge", false);
    engine::GameObject* box = world->CreateObject("Box");
    box->SetParent(fridge);
    box->AddComponent<engine::BoxCollider2D>();
    // A home is walked to, never tapped.
    world->CreateObject("Helper1 Home")->AddComponent<OperativeTarget>();
    // An inactive machine is not in this level.
    Maker("OldGrinder", false)->SetActive(false);
    EXPECT_EQ(TM_PlayerController::ReportUntappableTargets(*world), 1);
    EXPECT_EQ(Reports("CoffeeMachine"), 1);
    for (const char* tappable : {"CakeStand", "JuiceFridge", "Helper1 Home", "OldGrinder"}) EXPECT_EQ(Reports(tappable), 0) << tappable;
}

TEST_F(UntappablePlaceTest, TheLevelReportsTheMachineAsItIsPreparedAndStillEnds) {
    Maker("CoffeeMachine", false);
    levelManager->GameplaySheet = std::make_unique<Root::TimelineSheet>(
        R"({"values": [["#event", "#delay", "#duration", "#actor", "#place", "#arg", "#text", "#textModifier", "#cond"],)"
        R"(["WAIT", "0.5", "", "", "", "", "", "", ""]]})",
        "LevelGameplayTimeline");
    Root::StoryLevelSheetData row;
    row.level = "1_3";
    levelManager->Init(row);
    EXPECT_EQ(Reports("CoffeeMachine"), 1);
    levelManager->PrepareGameplay();
    levelManager->StartGameplay();
    Frames(120);
    EXPECT_NE(std::find(launcher->calls.begin(), launcher->calls.end(), "OnTransition"), launcher->calls.end())
        << "the script played to its end and the level moved on";
}

}  // namespace
