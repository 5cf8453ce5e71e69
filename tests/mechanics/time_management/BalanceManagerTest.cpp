// The mechanic's balance lookups: a customer group's own sheet values first, else the
// balance value as modified for the customer's object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/BalanceParameterModifier.h"
#include "content/ContentTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/MechanicsConnector.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/shell/TM_BalanceManager.h"
#include "mechanics/time_management/shell/TM_CustomerSheet.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_MasterValuesNames.h"

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using namespace TimeManagement;

// Sets up the mechanic's balance manager beside the game's own, with two default values and one
// modifier that applies to a single object. The mechanic's model is static, so it is reset both
// before and after each test.
class BalanceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MechanicsConnector::Init();
        *MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT) = {};
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::TIME_MANAGEMENT);
        balance = world.CreateObject("Mechanic_TM")->AddComponent<TM_BalanceManager>();
        game = world.CreateObject("Balance")->AddComponent<Root::ROOT_BalanceManager>();
        world.Step(1.0f / 60.0f);  // the balance manager registers with the mechanic

        // Doubles the drop speed for the object named Customer_vip only: 0.1 becomes 0.2 there and
        // stays 0.1 for Customer_1. Thinking time has no modifier, so it is 2 for both.
        auto modifier = std::make_shared<Root::BalanceParameterModifier>(TM_MasterValuesNames::SATISFACTION_DROP_SPEED, "Customer_vip");
        ASSERT_TRUE(modifier->ParseValue("*2"));
        modifiers[TM_MasterValuesNames::SATISFACTION_DROP_SPEED]["Customer_vip"] = modifier;
        Root::ROOT_BalanceManager::Inputs inputs;
        inputs.defaults = {{TM_MasterValuesNames::SATISFACTION_DROP_SPEED, "0.1"}, {TM_MasterValuesNames::CUSTOMER_THINK_TIME, "2"}};
        // The address of a fixture member is passed, so the modifiers live as long as the test
        // does.
        inputs.levelModifiers = &modifiers;
        game->ResetParameters(inputs, *balance);

        // The name ties this object to the modifier above; with another name it would get the
        // plain value.
        vip = world.CreateObject("Customer_vip");
        plain = world.CreateObject("Customer_1");
    }
    void TearDown() override {
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
        *MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT) = {};
    }
    // A level manager whose Customers sheet names the "granny" group only.
    void UseCustomerSheet() {
        // Called by the tests that need it rather than in SetUp, so that the others run with no
        // level manager at all.
        auto* levels = world.CreateObject("Levels")->AddComponent<TM_LevelManager>();
        // The sheet is built from an empty list of values, and the two group entries are then
        // written straight into its maps.
        levels->CustomerSheet = std::make_unique<TM_CustomerSheet>(R"({"values": []})", "1", "Customers");
        levels->CustomerSheet->customerGroupSatisfactionDropSpeed["granny"] = 0.02f;
        levels->CustomerSheet->customerGroupThinkingTime["granny"] = 6.0f;
    }

    content_test::Reports reports;
    engine::World world;
    TM_BalanceManager* balance = nullptr;
    Root::ROOT_BalanceManager* game = nullptr;
    Mechanics::ParametersModifiers modifiers;
    engine::GameObject* vip = nullptr;
    engine::GameObject* plain = nullptr;
};

TEST_F(BalanceManagerTest, WithoutSheetValuesTheBalanceValueForTheObjectApplies) {
    struct Case {
        const char* group;
        engine::GameObject* object;
        float drop, think;
    };
    // Group and object vary separately: the group matters only when a sheet names it, the object
    // only when a modifier does.
    const Case cases[] = {
        {"granny", plain, 0.1f, 2.0f},  // no level manager yet: no sheet
        {"regular", vip, 0.2f, 2.0f},   // the level's *2 for that object
        {"regular", plain, 0.1f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + c.object->Name());
        EXPECT_FLOAT_EQ(balance->GetSatisfactionDropSpeed(c.group, c.object), c.drop);
        EXPECT_FLOAT_EQ(balance->GetThinkingTime(c.group, c.object), c.think);
    }
}

TEST_F(BalanceManagerTest, ACustomerGroupsSheetValuesComeFirst) {
    UseCustomerSheet();
    // The vip object would double a balance value, but the sheet's 0.02 is returned as it is and
    // not as 0.04.
    EXPECT_FLOAT_EQ(balance->GetSatisfactionDropSpeed("granny", vip), 0.02f);  // not modified for the object
    EXPECT_FLOAT_EQ(balance->GetThinkingTime("granny", plain), 6.0f);
    // The sheet exists but does not name this group, so the lookup falls back to the balance
    // value, doubled for the vip: 0.1 * 2 = 0.2.
    EXPECT_FLOAT_EQ(balance->GetSatisfactionDropSpeed("regular", vip), 0.2f);
    EXPECT_FLOAT_EQ(balance->GetThinkingTime("regular", plain), 2.0f);
}

TEST_F(BalanceManagerTest, AMissingObjectGetsThePlainValue) {
    // Without an object there is no name for a modifier to match, so the default of 0.1 comes back
    // and null is accepted.
    EXPECT_FLOAT_EQ(balance->GetValueForObject(TM_MasterValuesNames::SATISFACTION_DROP_SPEED, nullptr), 0.1f);
    EXPECT_FLOAT_EQ(balance->GetSatisfactionDropSpeed("regular", nullptr), 0.1f);
}

TEST_F(BalanceManagerTest, WithoutTheGamesBalanceManagerEveryValueIsZero) {
    world.Destroy(game->gameObject());
    // The step lets the destruction take effect before the lookups, which then give zero instead
    // of the earlier 0.2 and 2.
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(balance->GetSatisfactionDropSpeed("regular", vip), 0.0f);
    EXPECT_FLOAT_EQ(balance->GetThinkingTime("regular", vip), 0.0f);
}

TEST(BalanceHooks, TheInventorySizePassesUnchanged) {
    // Created on its own, without a world or a game object, as this hook needs neither.
    TM_BalanceManager balance;
    for (int size : {0, 1, 3, 7}) EXPECT_EQ(balance.ModifyInventorySize(size), size);
}

}  // namespace
