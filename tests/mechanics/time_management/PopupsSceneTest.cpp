// The time-management popups as the base scene ships them (tools/scenes/tm_popups.py and
// collectibles.py): the in-level reward popup with its state machine, and the out-of-chances
// offer with its goal displays.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "boot/CoreComponents.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Image.h"
#include "mechanics/time_management/guidance/TM_MinigameGameplayRewardPopup.h"
#include "mechanics/time_management/guidance/TM_PaymentPopup.h"
#include "mechanics/time_management/guidance/TM_SummaryPopup.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "screens/ROOT_ContentBonus.h"
#include "support/SummaryScene.h"
#include "ui/ROOT_UIManager.h"
#include "ui/Text.h"

namespace {

using testsupport::NamedObject;

// The base scene's popup layer with only these popups, the UI manager pointing at the offer
// and the mechanic's UI manager pointing at the reward popup.
nlohmann::json PopupsScene(const std::function<void(const std::string&)>& missing) {
    std::ifstream file(std::string(GAME_TEST_DATA_DIR) + "/scenes/base.json");
    const nlohmann::json base = nlohmann::json::parse(file);
    const nlohmann::json& objects = base["objects"];
    nlohmann::json canvas = NamedObject(objects, "UICanvas", missing);
    nlohmann::json popups = NamedObject(canvas["children"], "Popups", missing);
    // Both popups are looked up in the old children list before the new two-element array replaces
    // it. The layer is a copy, so the parsed base scene is not changed.
    popups["children"] = nlohmann::json::array({NamedObject(popups["children"], "MinigameRewardPopup", missing),
                                                NamedObject(popups["children"], "PaymentPopup", missing)});
    // JSON values are copied, so the canvas must take the layer after it was cut down. Taken
    // earlier, it would still hold all the layer's popups.
    canvas["children"] = nlohmann::json::array({popups});
    nlohmann::json ui, tmUi;
    const nlohmann::json mainManager = NamedObject(objects, "MainManager", missing);
    // Only the type and the paymentPopup reference are carried over. The manager's other fields
    // are dropped, so the small scene has no references from it to objects that were cut away.
    for (const nlohmann::json& c : mainManager["components"])
        if (c["type"] == "ROOT_UIManager") ui = {{"type", "ROOT_UIManager"}, {"paymentPopup", c["paymentPopup"]}};
    const nlohmann::json mechanic = NamedObject(objects, "Mechanic_TM", missing);
    // Unlike the entry above, this component is taken whole, with all the fields it has in the
    // base scene. If no component has this type, tmUi stays a JSON null.
    for (const nlohmann::json& c : mechanic["components"])
        if (c["type"] == "TM_UIManager") tmUi = c;
    nlohmann::json main = {{"name", "MainManager"},
                           {"components", nlohmann::json::array({nlohmann::json{{"type", "ROOT_EventManager"}}, ui})}};
    nlohmann::json tm = {{"name", "Mechanic_TM"}, {"components", nlohmann::json::array({tmUi})}};
    return {{"objects", nlohmann::json::array({main, tm, canvas})}};
}

// Loads the cut-down scene into a world of its own for each test and looks up the two managers the
// tests start from.
class PopupsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the load because the scene's JSON names its components only by type
        // strings.
        Root::RegisterCoreComponents();
        engine::Paths::Of(world_).SetDataFolder(GAME_TEST_DATA_DIR);
        // A name that is not found is recorded as a non-fatal failure, so one run can report
        // several missing names.
        const nlohmann::json scene = PopupsScene([](const std::string& name) { ADD_FAILURE() << "base.json has no " << name; });
        // A fatal failure here or below ends SetUp, and gtest then skips the test body. That is
        // why the tests can use tmUi_ and ui_ without checking them again.
        ASSERT_NE(engine::SceneFiles::Of(world_).LoadSceneFromJson("tm popups", scene, "base.json (TM popups)",
                                                                   engine::LoadSceneMode::Additive),
                  nullptr);
        // One frame runs before the managers are looked up, so the tests see the objects as they
        // are after their first update.
        world_.Step(1.0f / 60.0f);
        tmUi_ = world_.FindObjectOfType<TimeManagement::TM_UIManager>();
        ASSERT_NE(tmUi_, nullptr);
        ui_ = Root::Reach<Root::ROOT_UIManager>();
        ASSERT_NE(ui_, nullptr);
    }
    void StepSeconds(float seconds) {
        // The half added before the cut to int rounds to the nearest frame: 0.6 s gives 36 steps,
        // 0.2 s gives 12 and 1.5 s gives 90. Without it, a product just under a whole number would
        // lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world_.Step(1.0f / 60.0f);
    }

    engine::World world_;
    // Both pointers only refer to components of the loaded scene. They own nothing and must not be
    // used after their object is destroyed.
    TimeManagement::TM_UIManager* tmUi_ = nullptr;
    Root::ROOT_UIManager* ui_ = nullptr;
};

// Six coins over two stars make three for each star, so the label has to read 0, then 3, then 6.
// The checks fall at 0.6 s, 0.8 s and 2.3 s after opening.
TEST_F(PopupsSceneTest, TheRewardPopupsCoinsLandOnTheCounterOneStarsShareEachAndThePopupLeavesByItself) {
    TimeManagement::TM_MinigameGameplayRewardPopup* popup = tmUi_->minigameGameplayRewardPopup.Get();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->coinsLabel.Get(), nullptr);
    ASSERT_NE(popup->Animator(), nullptr);
    // These checks are fatal because the rest of the test depends on the popup's animator having a
    // state machine to run.
    ASSERT_TRUE(popup->Animator()->HasController());
    popup->Init();
    // No profile here: the counter counts the award up from 0.
    popup->Open(6, 2);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->coinsLabel.Get()->text, "0");
    StepSeconds(0.6f);  // the first coin has landed
    EXPECT_EQ(popup->coinsLabel.Get()->text, "3");
    StepSeconds(0.2f);  // the second one too; there is no third star
    EXPECT_EQ(popup->coinsLabel.Get()->text, "6");
    StepSeconds(1.5f);  // 1.75 s after the coins, and the closing clip
    EXPECT_FALSE(popup->IsOpen());
    // Closing must not clear the counter: the label still shows the full award.
    EXPECT_EQ(popup->coinsLabel.Get()->text, "6");
}

TEST_F(PopupsSceneTest, TheOfferIsTheTimeManagementOneWithBothGoalDisplaysHiddenUntilItOpens) {
    // The cast gives null both when the reference is unset and when it points to another kind of
    // popup, so the one check below covers both mistakes in the scene.
    auto* offer = dynamic_cast<TimeManagement::TM_PaymentPopup*>(ui_->paymentPopup.Get());
    ASSERT_NE(offer, nullptr);
    for (Root::ROOT_ContentBonus* goal : {offer->critterGoal.Get(), offer->objectiveGoal.Get()}) {
        ASSERT_NE(goal, nullptr);
        // Reads the goal object's own active flag, so a hidden parent would not be enough to pass.
        EXPECT_FALSE(goal->gameObject()->ActiveSelf());
        EXPECT_NE(goal->BonusIcon(), nullptr);
        EXPECT_NE(goal->BonusTickObject(), nullptr);
        EXPECT_NE(goal->BonusCrossObject(), nullptr);
    }
    // The loop would also pass if both references led to the same display, so the two are compared
    // here.
    EXPECT_NE(offer->critterGoal.Get(), offer->objectiveGoal.Get());
}

// Builds its own world instead of using the fixture, because it needs the summary's scene and not
// the one with the two popups.
TEST(PopupsScene, TheLevelSummaryIsTheTimeManagementOne) {
    Root::RegisterCoreComponents();
    engine::World world;
    engine::Paths::Of(world).SetDataFolder(GAME_TEST_DATA_DIR);
    const nlohmann::json scene = testsupport::SummaryScene(GAME_TEST_DATA_DIR, [](const std::string& name) {
        ADD_FAILURE() << "base.json has no " << name;
    });
    ASSERT_NE(engine::SceneFiles::Of(world).LoadSceneFromJson("summary", scene, "base.json (summary)",
                                                              engine::LoadSceneMode::Additive),
              nullptr);
    world.Step(1.0f / 60.0f);
    const Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    ASSERT_NE(ui, nullptr);
    auto* summary = dynamic_cast<TimeManagement::TM_SummaryPopup*>(ui->summaryPopup.Get());
    ASSERT_NE(summary, nullptr);
    // Its hooks answer the clips by name.
    engine::AnimationEvent event;
    // Only the function name is filled in and the other fields keep their defaults. The true
    // result shows that something on the summary's object answers to that name.
    event.function = "AnimateDiamond";
    EXPECT_TRUE(engine::SendAnimationEvent(summary->GetGameObject(), event));
}

}  // namespace
