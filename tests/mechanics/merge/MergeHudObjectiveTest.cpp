// The HUD's objective widgets and their shared description panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "mechanics/merge/MRG_HudObjective.h"
#include "mechanics/merge/MRG_ObjectiveDescription.h"
#include "support/GameplayWorld.h"
#include "ui/SkinableButton.h"
#include "ui/SkinablePanel.h"
#include "ui/SkinableText.h"

namespace {

using Merge::MRG_HudObjective;
using Merge::MRG_ObjectiveDescription;

// Both widgets share a single description panel, so a test can press either one and see which of
// them the panel belongs to. The world creates the objects; the pointers below are plain observers
// of them.
class MergeHudObjectiveTest : public testsupport::GameplayWorld {
protected:
    // The panel gets its canvas group, skin and text before its own Init runs, and the widgets are
    // initialised after it. One frame then passes, so each test starts from a settled HUD with the
    // panel hidden.
    void SetUp() override {
        GameplayWorld::SetUp();
        hud = world->CreateObject("HUD", nullptr, true);
        main = Widget("MainHudObjective", {-200, 100});
        side = Widget("SideHudObjective1", {-200, 0});
        engine::GameObject* panelObject = world->CreateObject("ObjectiveDescription", hud, true);
        panelObject->AddComponent<engine::CanvasGroup>();
        panelObject->AddComponent<Root::SkinablePanel>();
        description = panelObject->AddComponent<MRG_ObjectiveDescription>();
        // The text hangs under the panel object, so it travels along when the panel is moved from
        // one widget to another.
        description->Text.Reset(world->CreateObject("Text", panelObject, true)->AddComponent<Root::SkinableText>());
        description->Init();
        main->Init();
        side->Init();
        Frames(1);
    }

    // Init is left to SetUp, which calls it once the panel exists. The 80 by 80 size matters
    // later: half of its width is the 40 in the position test.
    MRG_HudObjective* Widget(const std::string& name, engine::Vec2 at) {
        engine::GameObject* o = world->CreateObject(name, hud, true);
        o->GetRectTransform()->SetAnchoredPosition(at);
        o->GetRectTransform()->SetSizeDelta({80, 80});
        auto* widget = o->AddComponent<MRG_HudObjective>();
        widget->SkinableButton.Reset(o->AddComponent<Root::SkinableButton>());
        return widget;
    }

    // Raises the button's click event directly, with no pointer input, so it reaches whichever
    // handlers Init left on the button.
    static void Press(MRG_HudObjective* widget) { widget->SkinableButton->onClick.Raise(); }
    // Toggle reads the opposite way round from what one might expect: it is false while the panel
    // is shown and true while it is hidden. Flag and alpha must agree here.
    bool PanelShown() const { return !description->Toggle && description->CanvasGroup->alpha == 1; }
    engine::GameObject* PanelParent() const { return description->GetGameObject().Parent(); }

    engine::GameObject* hud = nullptr;
    MRG_HudObjective* main = nullptr;
    MRG_HudObjective* side = nullptr;
    MRG_ObjectiveDescription* description = nullptr;
};

// The counting handler is added before a second Init, so a count of zero after the press shows
// that Init drops earlier listeners before it puts its own in place. The main widget never
// receives an objective in this test, so it stays inactive.
TEST_F(MergeHudObjectiveTest, AWidgetIsHiddenUntilAnObjectiveTakesItAndItsOldHandlersAreGone) {
    int oldHandler = 0;
    side->SkinableButton->onClick.Add([&] { ++oldHandler; });
    side->Init();
    EXPECT_FALSE(main->GetGameObject().ActiveSelf());
    EXPECT_EQ(main->RectTransform.Get(), main->GetGameObject().GetRectTransform());
    EXPECT_TRUE(description->Toggle);
    EXPECT_EQ(description->CanvasGroup->alpha, 0);

    side->SetObjective("Collect coins\n1*");
    EXPECT_TRUE(side->GetGameObject().ActiveSelf());
    Press(side);
    EXPECT_EQ(oldHandler, 0);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(description->ShownText(), "Collect coins\n1*");
}

// A second press on the same widget closes the panel, while a press on another one moves it.
// LastObjectiveName holds the name of the widget pressed last.
TEST_F(MergeHudObjectiveTest, TheSameWidgetTwiceShowsThenHidesAndAnotherMovesThePanelToIt) {
    main->SetObjective("Merge apples\n3*apple");
    side->SetObjective("Collect coins\n1*");

    Press(main);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelParent(), &main->GetGameObject());
    EXPECT_EQ(description->LastObjectiveName, "MainHudObjective");
    Press(main);
    EXPECT_FALSE(PanelShown());

    // The panel has to be open again before the side widget is pressed; a plain on/off switch
    // would then hide it instead of moving it.
    Press(main);
    EXPECT_TRUE(PanelShown());
    Press(side);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelParent(), &side->GetGameObject());
    EXPECT_EQ(description->ShownText(), "Collect coins\n1*");
    EXPECT_EQ(description->LastObjectiveName, "SideHudObjective1");
}

TEST_F(MergeHudObjectiveTest, ThePanelSitsBesideTheWidgetByHalfOfEachWidthAndTheOffset) {
    // The offset is set before the press that opens the panel. With a widget 80 wide the expected
    // x is the widget's position plus 5 plus 40.
    description->Offset = 5;
    main->SetObjective("Merge apples\n3*apple");
    Press(main);
    const engine::RectTransform* rect = main->GetGameObject().GetRectTransform();
    // The panel has no background here, so only the widget's half width and the offset count.
    EXPECT_FLOAT_EQ(description->GetGameObject().GetTransform().LocalPosition().x, 5 + rect->Position().x + 40);
    EXPECT_FLOAT_EQ(description->GetGameObject().GetTransform().LocalPosition().y, 0);
}

TEST_F(MergeHudObjectiveTest, AnOpenPanelFollowsItsOwnObjectiveOnly) {
    main->SetObjective("Merge apples\n3*apple");
    side->SetObjective("Collect coins\n1*");
    Press(main);
    // The side widget stores a new text while the panel is open on the main one, and the shown
    // text must not change. The same call on the main widget below does reach the panel.
    side->SetObjective("Collect coins\n1* (DONE!)");
    EXPECT_EQ(description->ShownText(), "Merge apples\n3*apple");
    main->SetObjective("Merge apples\n3*apple (DONE!)");
    EXPECT_EQ(description->ShownText(), "Merge apples\n3*apple (DONE!)");
}

}  // namespace
