/*
 * Exercises a switch that turns a key item into an order target built from a JSON template, puts
 * it in a slot and later takes it down. SetKey returns the new stand, or null when the key is
 * refused; a built stand shows up in the slot, in the registry's order points and in the recording
 * shell. Removal is reached through the stand's service point or by calling RemoveVariant, and the
 * objects are gone only after the next frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/KeySetter.h"
#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "ModelFixture.h"

using namespace TimeManagement;

namespace {

// Holds one switch with one listed key (red), one key it does not list (blue) and a single slot,
// so one successful SetKey uses up the free slots. The component pointers are borrowed from the
// world and dangle once ModelFixture::TearDown has ended it.
class VariantSwitchTest : public tmtest::ModelFixture {
public:
    void SetUp() override {
        ModelFixture::SetUp();
        Root::RegisterCoreComponents();
        // These tests listen with their own context, not the game's.
        InstallLevelContext(*world, shell.Context());
        // A variant built from its template sets itself up only for the connected mechanic.
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        // The seed is the same for all tests of one iteration, so the test's name is what keeps
        // their folders apart.
        folder = std::filesystem::temp_directory_path() / ("variants_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a template can be read. Its base name has to match the entry in
        // orderTargetTemplates.
        std::ofstream(folder / "RedStand.json") << R"({"name": "RedStand", "components": [{"type": "TM_OrderTarget"}]})";
        engine::SceneFiles::Of(*world).SetTemplateFolder(folder);
        registry = Make<TM_OrderManager>("orders");
        shell.registry = registry;
        variants = Make<OrderTargetVariantSwitch>("stands");
        // This target sits on the switch's own object and supplies the cleaning items from which a
        // variant gets its share.
        own = variants->GetGameObject().AddComponent<TM_OrderTarget>();
        red = Make<Item>("red key");
        blue = Make<Item>("blue key");
        variants->keys = {engine::Weak<Item>(red)};
        variants->orderTargetTemplates = {"RedStand"};
        slot = Make<OrderTargetSlot>("stand");
        slot->node.Reset(NodeAt("stand"));
        slotPoint = slot->GetGameObject().AddComponent<TM_ServicePoint>();
        slotPoint->operativeRole = TM_Operative::Role::Helper1;
        slotPoint->autoBill = false;
        slotPoint->destroyAfterClean = true;
        variants->orderTargetSlots = {engine::Weak<OrderTargetSlot>(slot)};
    }
    void TearDown() override {
        // The registry goes with the world; customers must not reach it while it goes.
        shell.registry = nullptr;
        ModelFixture::TearDown();
        // The current mechanic is static state that outlives the world; left set, it would carry
        // over into the next test.
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        // With an error code remove_all reports failure without throwing, so a folder that cannot
        // be deleted does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    TM_OrderManager* registry = nullptr;
    OrderTargetVariantSwitch* variants = nullptr;
    TM_OrderTarget* own = nullptr;
    Item* red = nullptr;
    Item* blue = nullptr;
    OrderTargetSlot* slot = nullptr;
    TM_ServicePoint* slotPoint = nullptr;
};

TEST_F(VariantSwitchTest, AKeyThatIsNotListedBuildsNothing) {
    EXPECT_EQ(variants->GetSlot(), slot);
    EXPECT_EQ(variants->SetKey(engine::Vec3{}, blue, slot), nullptr);
    EXPECT_TRUE(slot->Enabled());
    EXPECT_TRUE(shell.spawnedTargets.empty());
    EXPECT_TRUE(registry->orderPoints.empty());
}

TEST_F(VariantSwitchTest, AKeyBuildsItsVariantInTheSlotAndOpensItToItsCustomers) {
    TM_OrderTarget* stand = variants->SetKey(engine::Vec3{1, 2, 0}, red, slot);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(slot->orderTarget.Get(), stand);
    EXPECT_EQ(variants->GetSlot(), nullptr);  // the only slot is taken
    EXPECT_EQ(stand->key.Get(), red);
    EXPECT_EQ(stand->node.Get(), slot->node.Get());
    // Under a holder under the slot.
    ASSERT_NE(stand->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(stand->GetGameObject().Parent()->Parent(), &slot->GetGameObject());
    EXPECT_TRUE(stand->GetGameObject().ActiveInHierarchy());  // nothing to animate: shown at once
    TM_ServicePoint* point = stand->servicePoint.Get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetGameObject().Name(), stand->GetGameObject().Name());
    // The template names nothing but a TM_OrderTarget, so these three values can be traced to the
    // slot's own service point, where SetUp put them.
    EXPECT_EQ(point->operativeRole, TM_Operative::Role::Helper1);
    EXPECT_FALSE(point->autoBill);
    EXPECT_TRUE(point->destroyAfterClean);
    ASSERT_EQ(registry->orderPoints.size(), 1u);
    EXPECT_EQ(registry->orderPoints[0].Get(), stand);
    ASSERT_EQ(shell.spawnedTargets.size(), 1u);
    EXPECT_EQ(shell.spawnedTargets[0].first, variants);
    EXPECT_EQ(shell.spawnedTargets[0].second, stand);
    ASSERT_FALSE(shell.series.empty());
    // Only the newest entry is compared, so earlier ones may be of other kinds.
    EXPECT_EQ(shell.series.back().first, InteractionType::Service);
}

TEST_F(VariantSwitchTest, OnlyCleaningItemsTheLevelOffersGoToTheVariant) {
    auto* towel = Make<Item>("towel");
    auto* mop = Make<Item>("mop");
    // Items are matched to the level's offer by name: from towel and mop, with only "mop" on
    // offer, the variant receives a list of one.
    own->cleaningItems = {engine::Weak<Item>(towel), engine::Weak<Item>(mop)};
    shell.availableItems = {"mop"};
    TM_OrderTarget* stand = variants->SetKey(engine::Vec3{}, red, slot);
    ASSERT_NE(stand, nullptr);
    ASSERT_EQ(stand->cleaningItems.size(), 1u);
    EXPECT_EQ(stand->cleaningItems[0].Get(), mop);
}

// Each put-up is taken down whole: cleared, the variant goes with the holder it was built
// under, so the slot is as it was before and a second key finds it free.
TEST_F(VariantSwitchTest, ClearingAVariantTakesItDownWithItsHolderAndFreesTheSlot) {
    // The stock sits on the key's own object. With room for one and a count of 0, a returned key
    // shows as a count of 1.
    auto* stock = red->GetGameObject().AddComponent<TM_Stocker>();
    stock->maxCount = 1;
    stock->SetCounter(0);  // the key is out: its variant stands
    auto* setter = red->GetGameObject().AddComponent<KeySetter>();
    setter->variantSwitch.Reset(variants);
    // Only the switch was assigned to the setter; the key it reports is the item on its own
    // object.
    ASSERT_EQ(setter->KeyItem(), red);
    // Counted relative to the start, so children the slot already has do not matter.
    const size_t childrenBefore = slot->GetGameObject().ChildCount();
    // The second round shows that the slot really is free again, since it repeats the whole cycle
    // with the same key and slot.
    for (int putUp = 1; putUp <= 2; ++putUp) {
        SCOPED_TRACE(putUp);
        TM_OrderTarget* stand = variants->SetKey(engine::Vec3{}, red, slot);
        ASSERT_NE(stand, nullptr);
        ASSERT_EQ(slot->GetGameObject().ChildCount(), childrenBefore + 1);
        stand->SetDirty(true);
        bool removed = false;
        // The out flag tells whether cleaning also removed the stand, as destroyAfterClean on the
        // slot's point asks. The key is back in stock as soon as this returns, before the frame
        // that destroys the objects.
        stand->servicePoint.Get()->SelfClean(removed, nullptr);
        EXPECT_TRUE(removed);
        EXPECT_EQ(stock->Count(), 1) << "the key went back to its stock";
        // Takes the key out again, so that the next round starts from the same count.
        stock->SetCounter(0);
        Frame();  // destroys run at the end of the frame
        EXPECT_EQ(slot->GetGameObject().ChildCount(), childrenBefore) << "a holder stayed behind";
        EXPECT_EQ(world->FindByName("RedStand"), nullptr);
        EXPECT_TRUE(slot->Enabled());
    }
}

// A target in the slot that the switch did not build keeps its parent.
TEST_F(VariantSwitchTest, RemovingATargetTheSwitchDidNotBuildLeavesItsParent) {
    // The nesting is the same as for a built variant, slot, then parent, then stand, so depth
    // alone cannot tell a holder of the switch's from a foreign parent such as this shelf.
    engine::GameObject* shelf = world->CreateObject("shelf", &slot->GetGameObject());
    engine::GameObject* other = world->CreateObject("other stand", shelf);
    auto* target = other->AddComponent<TM_OrderTarget>();
    variants->RemoveVariant(*target);
    Frame();
    EXPECT_EQ(world->FindByName("other stand"), nullptr);
    EXPECT_NE(world->FindByName("shelf"), nullptr);
}

}  // namespace
