// Hidden objects of a level's scene: a press finds them once.
#include "engine/core/World.h"
#include "minigames/HiddenObject.h"
#include "minigames/MinigameWorld.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"

namespace minigame_test {
namespace {

using Root::ActionButtonEventType;

// Keeps the finds the hub announces, in order, so a test can compare both which object was found
// and how many times.
class HiddenObjectTest : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        hub->HiddenObjectFound.Add([this](Root::HiddenObject* found) { heard.push_back(found); });
    }
    // Calls Click on the target directly, so no pointer, camera or collider takes part; the
    // position is always the origin.
    static void Press(Root::ClickCallback& target, ActionButtonEventType type = ActionButtonEventType::ButtonDown) {
        target.Click(type, {0, 0, 0});
    }
    std::vector<Root::HiddenObject*> heard;
};

TEST_F(HiddenObjectTest, APressOnItsOwnTargetFindsItOnceAndItGoesAway) {
    engine::GameObject* cup = world->CreateObject("HiddenCup");
    auto* target = cup->AddComponent<Root::ClickCallback>();
    auto* hidden = cup->AddComponent<Root::HiddenObject>();
    Frames(1);
    // Without this count of one, the empty list at the end would prove nothing about the press.
    ASSERT_EQ(Root::HiddenObject::Findable(*world).size(), 1u);
    // Only the press finds it: a release or a hold does nothing.
    Press(*target, ActionButtonEventType::ButtonUp);
    Press(*target, ActionButtonEventType::ButtonHold);
    EXPECT_TRUE(heard.empty());
    Press(*target);
    // Equality with a one-element list also fails on a second announcement of the same cup.
    EXPECT_EQ(heard, std::vector<Root::HiddenObject*>{hidden});
    EXPECT_FALSE(cup->ActiveSelf());
    EXPECT_TRUE(Root::HiddenObject::Findable(*world).empty());
}

TEST_F(HiddenObjectTest, AGivenClickTargetFindsItInsteadOfItsOwn) {
    engine::GameObject* bottle = world->CreateObject("HiddenBottle");
    auto* own = bottle->AddComponent<Root::ClickCallback>();
    auto* hidden = bottle->AddComponent<Root::HiddenObject>();
    auto* plant = world->CreateObject("Plant")->AddComponent<Root::ClickCallback>();
    // Set before the first frame runs, while the bottle still carries its own ClickCallback as the
    // rival target.
    hidden->clickTarget.Reset(plant);
    Frames(1);
    Press(*own);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(bottle->ActiveSelf());
    Press(*plant);
    EXPECT_EQ(heard, std::vector<Root::HiddenObject*>{hidden});
    // The press landed on the plant, yet it is the bottle, the owner of the HiddenObject, that
    // goes inactive.
    EXPECT_FALSE(bottle->ActiveSelf());
}

}  // namespace
}  // namespace minigame_test
