// The HUD's inventory strip: which slot views show, what each shows, and throwing an item away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemView.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "story/ROOT_TutorialManager.h"
#include "ui/InputManager.h"

using namespace TimeManagement;

namespace {

// Checks the inventory strip against a worker who owns the items, the strip only mirroring them.
// The usual order is Build, then the worker's inventory size, then Activate, then changes to the
// items and a frame for the slot views to take them up. A tap on a slot starts a countdown in its
// view; when it ends the item leaves the worker and is recorded in shell.wasted. The step class
// here stands in for a tutorial that asks for a tap.
class TutorialStep : public Root::TimelineEvent {
public:
    bool TryPrepareForPlay() override { return true; }
    // Playing does nothing, so when a test sees Finished set, the code under test has set it.
    void Play() override {}
    void NotPlay() override {}
};

// The worker's inventory is the source for what the slots show, so tests change chef and then look
// at the views. Frame advances 0.02 s, which the frame counts below are worked out from.
class InventoryViewTest : public tmtest::ModelFixture {
public:
    // A strip of `views` slot views "Slot_01".. under a parent, a critter slot and the main worker.
    void Build(int views) {
        engine::GameObject* hud = world->CreateObject("HUD", nullptr, true);
        strip = hud->AddComponent<InventoryView>();
        // The slots hang under this object and not directly under the HUD, so the opening punch
        // can move them together; the punch test reads its local position.
        engine::GameObject* parent = world->CreateObject("Items", hud, true);
        strip->itemsParentObject.Reset(parent);
        critter = world->CreateObject("CritterSlot", hud, true);
        strip->critterParent.Reset(&critter->GetTransform());
        // Names count from 1 while itemViews counts from 0, so View(0) is Slot_01.
        for (int i = 1; i <= views; ++i) {
            engine::GameObject* slot = world->CreateObject("Slot_0" + std::to_string(i), parent, true);
            auto* view = slot->AddComponent<ItemView>();
            engine::GameObject* mark = world->CreateObject("Cancel", slot, true);
            view->cancelMark.Reset(mark->AddComponent<engine::Image>());
            strip->itemViews.emplace_back(view);
        }
        chef = Make<TM_Operative>("chef");
        // The strip finds its worker through the shell's operatives, so clearing that list later
        // leaves it without one.
        shell.operatives[0] = chef;
        strip->Init();
        Frame();  // the slot views start
    }
    // Takes an index from zero without a check, so it must stay below the number of views given to
    // Build.
    ItemView* View(int i) const { return strip->itemViews[static_cast<size_t>(i)].Get(); }
    // Counts by each slot's own active flag, whatever it holds, so an empty slot that is open
    // counts as shown.
    int Shown() const {
        int shown = 0;
        for (const auto& v : strip->itemViews) shown += v.Get()->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    bool MarkShown(int i) const { return View(i)->cancelMark.Get()->GetGameObject().ActiveSelf(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    InventoryView* strip = nullptr;
    engine::GameObject* critter = nullptr;
    TM_Operative* chef = nullptr;
};

// The requested size is first held to 0..7 and then to the views there are: 9 with 7 views shows
// 7, 7 with 5 views shows 5, and -2 shows 0. The critter slot is expected exactly when shown is
// less than views.
struct SizeCase {
    int views;
    int size;
    int shown;
    bool critterShown;
};

// Adds the parameter to the fixture for the size cases alone, so the other tests can stay plain
// TEST_F ones.
class InventorySizeTest : public InventoryViewTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(InventorySizeTest, AsManySlotsShowAsTheInventoryHasAndTheHudHoldsAndTheCritterTakesASpareOne) {
    const SizeCase& c = GetParam();
    Build(c.views);
    EXPECT_EQ(Shown(), 0) << "nothing before the size is set";
    chef->SetInventorySize(c.size);
    strip->Activate();
    EXPECT_TRUE(strip->Activated());
    EXPECT_EQ(Shown(), c.shown);
    // The strip reports the number of slots it shows, not the size asked for: 5 when 7 was asked
    // of 5 views.
    EXPECT_EQ(strip->InventorySize(), c.shown);
    EXPECT_EQ(critter->ActiveSelf(), c.critterShown);
    // Hidden slots are numbered too, so the loop covers all views and not only the shown ones.
    for (int i = 0; i < c.views; ++i) EXPECT_EQ(View(i)->SlotNumber(), i);
    Frames(3);  // refreshing every frame stays inside the slot views
    EXPECT_EQ(Shown(), c.shown);
}

// Test names may hold only letters, digits and underscores, so each case is named by its index
// from zero; case3 is the one with 5 views and size 3.
INSTANTIATE_TEST_SUITE_P(Cases, InventorySizeTest,
                         ::testing::Values(SizeCase{7, 0, 0, true}, SizeCase{7, 1, 1, true}, SizeCase{7, 7, 7, false},
                                           SizeCase{5, 3, 3, true},
                                           // out of range: the worker keeps 0..7 and the strip the views it has
                                           SizeCase{7, 9, 7, false}, SizeCase{7, -2, 0, true}, SizeCase{5, 7, 5, false}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(InventoryViewTest, WithoutTheWorkerNothingShowsAndNoSlotIsFound) {
    Build(3);
    // The worker goes after Init has run, so Activate and the lookups have to cope with the
    // missing one themselves. The critter slot stays hidden here, unlike with a worker of size 0,
    // where it shows.
    shell.operatives.clear();
    strip->Activate();
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(critter->ActiveSelf());
    Item* coffee = Make<Item>("coffee");
    EXPECT_EQ(strip->GetFreeSlotForItem(coffee), nullptr);
    EXPECT_EQ(strip->GetSlotWithItem(coffee), nullptr);
    EXPECT_EQ(strip->GetItemViewIsRemovingItem(), nullptr);
}

TEST_F(InventoryViewTest, HeldItemsShowFullPredictedOnesAsHalfOpaqueGhostsAndEmptySlotsNothing) {
    Build(4);
    chef->SetInventorySize(4);
    strip->Activate();
    Item* coffee = Make<Item>("coffee");
    Item* cake = Make<Item>("cake");
    Item* juice = Make<Item>("juice");
    // The held coffee takes slot 0 and the predicted cake the next one, which leaves slots 2 and 3
    // empty.
    chef->AddInventoryItem(coffee);
    chef->AddGhostItem(cake);
    Frame();
    EXPECT_EQ(View(0)->CurrentItem(), coffee);
    EXPECT_FALSE(View(0)->IsGhost());
    EXPECT_EQ(View(1)->CurrentItem(), cake);
    EXPECT_TRUE(View(1)->IsGhost());
    EXPECT_EQ(View(2)->CurrentItem(), nullptr);
    // The pictures must exist before their colours are read, so a missing one stops the test here.
    ASSERT_NE(View(0)->_itemObjectImage.Get(), nullptr);
    ASSERT_NE(View(1)->_itemObjectImage.Get(), nullptr);
    EXPECT_FLOAT_EQ(View(0)->_itemObjectImage.Get()->color.a, 1.0f);
    EXPECT_FLOAT_EQ(View(1)->_itemObjectImage.Get()->color.a, 0.5f);
    EXPECT_EQ(View(2)->_itemObjectImage.Get(), nullptr) << "an empty slot makes no picture";
    EXPECT_EQ(View(1)->_itemObjectImage.Get()->GetGameObject().Name(), "Item Object");
    // The prediction reserves its slot; anything else takes the first empty one.
    EXPECT_EQ(strip->GetFreeSlotForItem(cake), View(1));
    // Juice is neither held nor predicted. Slot 1 shows only a ghost but is reserved for the cake,
    // so the first free slot is 2.
    EXPECT_EQ(strip->GetFreeSlotForItem(juice), View(2));
    EXPECT_EQ(strip->GetSlotWithItem(coffee), View(0));
    EXPECT_EQ(strip->GetSlotWithItem(juice), nullptr);
}

// A handed-over item leaves its slot showing the slot's own frame: its picture draws no plain
// quad over the frame, and shows the skin's transparent sprite where the skin has one.
TEST_F(InventoryViewTest, AnEmptiedSlotDrawsNoPlainQuadOverItsFrame) {
    Build(3);
    strip->GetGameObject().AddComponent<engine::Canvas>();
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* rect = View(i)->GetGameObject().GetRectTransform();
        rect->SetSizeDelta({100, 100});
        // Right of the middle: on screen before, during and after the strip's opening punch.
        rect->SetAnchoredPosition({350.0f + 100.0f * static_cast<float>(i), 0});
    }
    // Only slot 1 gets a transparent sprite. Slots 0 and 1 hold the same coffee, so any difference
    // once they are emptied comes from this sprite.
    View(1)->_transparentSprite.texture = "art/ui/tile.png";
    chef->SetInventorySize(3);
    strip->Activate();
    Item* coffee = Make<Item>("coffee");
    coffee->inventorySprite.texture = "art/ui/knob.png";
    Item* plain = Make<Item>("plain");  // no picture of its own
    chef->AddInventoryItem(coffee);
    chef->AddInventoryItem(coffee);
    chef->AddInventoryItem(plain);
    Frame();
    engine::RenderSystem& render = engine::RenderSystem::Of(*world);
    // Rebuilds the draw list on each call, so the answer fits the current state. The result is
    // empty both when the slot has no picture yet and when its picture draws nothing.
    auto kinds = [&](int slot) {
        std::vector<engine::DrawKind> found;
        const engine::Image* picture = View(slot)->_itemObjectImage.Get();
        if (!picture) return found;
        render.Build();
        for (const engine::DrawItem* item : render.GetDrawList().ItemsOf(picture->GetGameObject().InstanceId()))
            found.push_back(item->kind);
        return found;
    };
    using engine::DrawKind;
    for (int slot : {0, 1}) {
        const std::vector<DrawKind> drawn = kinds(slot);
        ASSERT_EQ(drawn.size(), 1u) << "slot " << slot << " shows the coffee";
        // The coffee has a sprite of its own, so a solid quad would mean that its picture was
        // drawn without it.
        EXPECT_NE(drawn.front(), DrawKind::Solid) << "slot " << slot;
    }
    EXPECT_TRUE(kinds(2).empty()) << "an item without a picture covers nothing";

    // The same coffee was added twice, so it has to be removed twice before slots 0 and 1 are both
    // empty.
    chef->RemoveInventoryItem(coffee, -1);
    chef->RemoveInventoryItem(coffee, -1);
    chef->RemoveInventoryItem(plain, -1);
    Frame();
    // The slot must really be empty, or the draw check after it would prove nothing.
    ASSERT_EQ(View(0)->CurrentItem(), nullptr);
    EXPECT_TRUE(kinds(0).empty()) << "no transparent sprite in the skin: the picture draws nothing";
    EXPECT_EQ(kinds(1), std::vector<DrawKind>{DrawKind::Sprite}) << "the skin's transparent sprite";
    EXPECT_TRUE(kinds(2).empty());

    // Fills slot 0 once more, because a picture that was switched off for the empty slot must be
    // switched on again for the next item.
    chef->AddInventoryItem(coffee);
    Frame();
    ASSERT_EQ(View(0)->CurrentItem(), coffee);
    EXPECT_EQ(kinds(0).size(), 1u) << "a new item shows again";
}

TEST_F(InventoryViewTest, ATappedItemLeavesAfterItsCountdownAndIsReportedWasted) {
    Build(3);
    chef->SetInventorySize(3);
    strip->Activate();
    Item* coffee = Make<Item>("coffee");
    chef->AddInventoryItem(coffee);
    Frame();
    View(0)->RemoveInventoryItem();
    EXPECT_TRUE(View(0)->InventoryIsRemovingItem());
    EXPECT_TRUE(MarkShown(0));
    EXPECT_EQ(strip->GetItemViewIsRemovingItem(), View(0));
    View(0)->RemoveInventoryItem();  // a second tap changes nothing
    Frames(30);                      // 0.6 s of 0.75
    EXPECT_EQ(chef->InventoryCount(), 1);
    // The countdown of 0.75 s ends between the two checks: 30 frames make 0.6 s, and these 10
    // bring it to 0.8 s.
    Frames(10);
    EXPECT_EQ(chef->InventoryCount(), 0);
    EXPECT_EQ(shell.wasted, std::vector<Item*>{coffee});
    EXPECT_FALSE(View(0)->InventoryIsRemovingItem());
    // The worker's count and the removing flag are right as soon as the countdown ends; the mark
    // and the shown item are read after one more frame.
    Frame();
    EXPECT_FALSE(MarkShown(0));
    EXPECT_EQ(View(0)->CurrentItem(), nullptr);
}

TEST_F(InventoryViewTest, APredictedSlotAndAnEmptyOneIgnoreTaps) {
    Build(3);
    chef->SetInventorySize(3);
    strip->Activate();
    // The ghost takes slot 0 and slot 1 stays empty, so the two taps below try one slot of each
    // kind.
    chef->AddGhostItem(Make<Item>("cake"));
    Frame();
    View(0)->RemoveInventoryItem();
    View(1)->RemoveInventoryItem();
    EXPECT_EQ(strip->GetItemViewIsRemovingItem(), nullptr);
    // 50 frames are 1 s, longer than the 0.75 s countdown, so one that had started unseen would
    // have thrown something away by now.
    Frames(50);
    EXPECT_TRUE(shell.wasted.empty());
}

TEST_F(InventoryViewTest, ANewItemForcesACountingDownSlotToEmptyAtOnce) {
    Build(2);
    chef->SetInventorySize(2);
    strip->Activate();
    Item* coffee = Make<Item>("coffee");
    chef->AddInventoryItem(coffee);
    Frame();
    View(0)->RemoveInventoryItem();
    Frame();
    // Only one frame of the countdown has passed, and no frame runs before the checks, so the item
    // has to leave within this call.
    View(0)->ForceRemoveItem();
    EXPECT_EQ(chef->InventoryCount(), 0);
    EXPECT_EQ(shell.wasted, std::vector<Item*>{coffee});
    EXPECT_EQ(strip->GetItemViewIsRemovingItem(), nullptr);
}

TEST_F(InventoryViewTest, AnItemMovingUpKeepsCountingDownInItsNewSlot) {
    Build(3);
    chef->SetInventorySize(3);
    strip->Activate();
    Item* coffee = Make<Item>("coffee");
    Item* cake = Make<Item>("cake");
    chef->AddInventoryItem(coffee);
    chef->AddInventoryItem(cake);
    Frame();
    // The coffee is due 0.75 s from here. The cake is tapped 10 frames later and is due at 0.95 s,
    // so at frame 42, or 0.84 s, only the coffee is gone.
    View(0)->RemoveInventoryItem();
    Frames(10);
    View(1)->RemoveInventoryItem();  // starts 0.2 s later
    Frames(32);                      // coffee is gone, cake moved up to slot 0
    EXPECT_EQ(shell.wasted, std::vector<Item*>{coffee});
    EXPECT_EQ(View(0)->CurrentItem(), cake);
    EXPECT_TRUE(View(0)->IsUnderRemove());
    EXPECT_TRUE(View(0)->InventoryIsRemovingItem()) << "the countdown goes on in slot 0";
    // This reaches frame 57, or 1.14 s, past the cake's 0.95 s. Had its countdown begun anew when
    // it moved to slot 0, it would still be running here.
    Frames(15);
    EXPECT_EQ(shell.wasted, (std::vector<Item*>{coffee, cake}));
    EXPECT_EQ(chef->InventoryCount(), 0);
}

TEST_F(InventoryViewTest, DuringATutorialOnlyTheSlotItAsksForCanBeEmptied) {
    Build(2);
    chef->SetInventorySize(2);
    strip->Activate();
    chef->AddInventoryItem(Make<Item>("coffee"));
    chef->AddInventoryItem(Make<Item>("cake"));
    Frame();
    auto* input = Make<Root::InputManager>("InputManager");
    auto* step = Make<TutorialStep>("step");
    // The blocker names slot 1's object as the one the step wants tapped, so slot 0 must refuse
    // its tap.
    input->SetTutorialBlocker(step, &View(1)->GetGameObject());
    View(0)->RemoveInventoryItem();
    EXPECT_FALSE(View(0)->InventoryIsRemovingItem());
    // The refused tap is reported to the shell as an attempt; the permitted one further down must
    // not raise this count.
    EXPECT_EQ(shell.deleteAttempts, 1);
    View(1)->RemoveInventoryItem();
    EXPECT_TRUE(View(1)->InventoryIsRemovingItem());
    EXPECT_TRUE(step->Finished) << "the step that asked for this tap is done";
    EXPECT_EQ(shell.deleteAttempts, 1);
}

TEST_F(InventoryViewTest, WhileATutorialChainRunsTapsThrowNothingAway) {
    Build(1);
    chef->SetInventorySize(1);
    strip->Activate();
    chef->AddInventoryItem(Make<Item>("coffee"));
    Frame();
    auto* tutorials = Make<Root::ROOT_TutorialManager>("Tutorials");
    tutorials->TutorialChainActive = true;
    View(0)->RemoveInventoryItem();
    EXPECT_FALSE(View(0)->InventoryIsRemovingItem());
    // The same tap on the same slot works once the flag is cleared, which shows that the running
    // chain alone held it back.
    tutorials->TutorialChainActive = false;
    View(0)->RemoveInventoryItem();
    EXPECT_TRUE(View(0)->InventoryIsRemovingItem());
}

TEST_F(InventoryViewTest, TheCritterSlotGrowsInOverAFewTenthsOfASecond) {
    Build(4);
    chef->SetInventorySize(2);
    strip->Activate();
    // Two of four slots are used, so the critter slot shows. Its scale is read before any frame
    // runs and must start at 0; 30 frames, or 0.6 s, later it is full size.
    EXPECT_FLOAT_EQ(critter->GetTransform().LocalScale().x, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(critter->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(critter->GetTransform().LocalScale().y, 1);
}

// The opening punch shakes the slots within the HUD: when the HUD moves during it (its canvas
// follows the camera), the slots move with it and end where the HUD puts them, shaken by the
// same amount in the world as before.
TEST_F(InventoryViewTest, TheOpeningPunchMovesWithTheHudAndEndsInItsPlace) {
    Build(2);
    engine::Transform& hud = strip->GetGameObject().GetTransform();
    // At this scale a world distance of 0.5 is 50 units in the HUD's own space, the space in which
    // the local positions below are measured.
    hud.SetLocalScale({0.01f, 0.01f, 1});  // a hundred HUD units a world unit
    engine::Transform& items = strip->itemsParentObject.Get()->GetTransform();
    chef->SetInventorySize(2);
    strip->Activate();
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        // The HUD drops 0.05 world units a frame, which is 5 of its own units. Slots held at a
        // fixed world position would thus miss the 1e-3 limit on y in the very first frame.
        hud.SetPosition({0, -0.05f * static_cast<float>(i + 1), 0});  // the camera glides down for 1.2 s
        Frame();
        // The largest swing is kept along the way, because the punch ends at zero and the final
        // position could not show that it ever happened.
        furthest = std::max(furthest, std::abs(items.LocalPosition().x));
        EXPECT_NEAR(items.LocalPosition().y, 0, 1e-3f) << "frame " << i << ": the slots stay in the HUD";
    }
    Frames(10);  // 70 frames of 0.02 s: past the punch's second
    EXPECT_NEAR(items.LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(items.LocalPosition().y, 0, 1e-3f);
    EXPECT_NEAR(items.Position().y, hud.Position().y, 1e-3f) << "the slots end where the HUD is";
    EXPECT_GT(furthest, 5.0f) << "half a world unit is 50 HUD units: the punch still shows";
}

}  // namespace
