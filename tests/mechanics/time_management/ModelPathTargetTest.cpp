// What blinks when a time-management target is highlighted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "story/Actor.h"

using namespace TimeManagement;

namespace {

// Builds small object trees to check which renderers a target picks for highlighting. The expected
// lists are compared as a whole, so the order of the renderers counts too.
class BlinkTest : public tmtest::ModelFixture {
protected:
    // A child object of parent carrying a sprite renderer.
    engine::SpriteRenderer* SpriteChild(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = world->CreateObject(name, parent);
        return child->AddComponent<engine::SpriteRenderer>();
    }
    // An item on its own child object with a sprite, shown (items start hidden outside a level).
    Item* ItemChild(engine::GameObject* parent, const std::string& name) {
        // The item shares its object with the sprite, so deactivating that object hides the item
        // without affecting the target above it.
        engine::SpriteRenderer* sprite = SpriteChild(parent, name);
        Item* item = sprite->gameObject()->AddComponent<Item>();
        item->gameObject()->SetActive(true);
        return item;
    }
};

// As soon as a target has visible items, only their sprites are chosen. The target's own board,
// the inactive cake and the pan are all left out, which leaves one sprite of four.
TEST_F(BlinkTest, TheVisibleItemsOfAMakerBlinkRatherThanItsWholeObject) {
    auto* target = Make<OperativeTarget>("shelf");
    engine::SpriteRenderer* board = target->GetGameObject().AddComponent<engine::SpriteRenderer>();
    Item* cake = ItemChild(target->gameObject(), "cake");
    Item* hidden = ItemChild(target->gameObject(), "hidden cake");
    hidden->gameObject()->SetActive(false);
    Item* cooked = ItemChild(target->gameObject(), "pan");
    // The cooker component is what excludes the pan; the item itself is visible, just like the
    // cake.
    cooked->gameObject()->AddComponent<ItemCooker>();
    const std::vector<engine::SpriteRenderer*> blinking = target->GetSpriteRenderersToBlink();
    EXPECT_EQ(blinking, (std::vector<engine::SpriteRenderer*>{cake->GetComponent<engine::SpriteRenderer>()}));
    EXPECT_EQ(std::count(blinking.begin(), blinking.end(), board), 0);
}

// With no items to pick, the target's own sprite comes first, followed by those of its children.
TEST_F(BlinkTest, WithoutItemsEverySpriteBlinksAndAForcedListWins) {
    auto* target = Make<OperativeTarget>("door");
    engine::SpriteRenderer* own = target->GetGameObject().AddComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* handle = SpriteChild(target->gameObject(), "handle");
    EXPECT_EQ(target->GetSpriteRenderersToBlink(), (std::vector<engine::SpriteRenderer*>{own, handle}));
    // Without the forced list, this visible item would now be the one to blink. Adding it shows
    // that the forced list is preferred to items too.
    ItemChild(target->gameObject(), "key");
    target->forceSpriteToBlink = true;
    target->forceSpriteRendererToBlink = {engine::Weak<engine::SpriteRenderer>(handle)};
    EXPECT_EQ(target->GetSpriteRenderersToBlink(), (std::vector<engine::SpriteRenderer*>{handle}));
}

TEST_F(BlinkTest, AnOrderTargetBlinksItsCustomerGroupThenItself) {
    auto* table = Spot<TM_OrderTarget>("table");
    auto* tableMesh = table->GetGameObject().AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(table->GetMeshRenderersToBlink(), (std::vector<engine::MeshRenderer*>{tableMesh}));
    TM_Customer* guest = Customer("guest");
    auto* guestMesh = guest->GetGameObject().AddComponent<engine::MeshRenderer>();
    auto* friendObject = Make<Follower>("friend");
    auto* friendMesh = friendObject->GetGameObject().AddComponent<engine::MeshRenderer>();
    guest->followers.emplace_back(friendObject);
    // A follower without a mesh renderer adds nothing, not even a null entry.
    guest->followers.emplace_back(Make<Follower>("meshless"));
    // Reserving the table is what adds the group to its list. The customer's mesh is first, then
    // the follower's, then the table's own.
    table->Reserve(guest);
    EXPECT_EQ(table->GetMeshRenderersToBlink(), (std::vector<engine::MeshRenderer*>{guestMesh, friendMesh, tableMesh}));
}

// Actor and mesh sit on the target's own object, and the mesh must still be listed a single time.
TEST_F(BlinkTest, AnotherTargetBlinksItsOwnActorOnce) {
    auto* stand = Make<OperativeTarget>("lemonade stand");
    EXPECT_TRUE(stand->GetMeshRenderersToBlink().empty());
    stand->GetGameObject().AddComponent<Root::Actor>();
    auto* mesh = stand->GetGameObject().AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(stand->GetMeshRenderersToBlink(), (std::vector<engine::MeshRenderer*>{mesh}));
}

}  // namespace
