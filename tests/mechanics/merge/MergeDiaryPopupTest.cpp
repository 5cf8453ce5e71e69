#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_DiaryItemPanel.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "mechanics/merge/MRG_DiaryPopup.h"
#include "mechanics/merge/MRG_HierarchiesSheet.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"
#include "mechanics/merge/MRG_TabContent.h"
#include "mechanics/merge/MRG_TabToggle.h"
#include "mechanics/merge/MRG_UIManager.h"
#include "mechanics/merge/MergeLevelFixture.h"
#include "mechanics/merge/MergeTestSupport.h"
#include "progress/ROOT_Slot.h"
#include "ui/Notification.h"
#include "ui/ROOT_UIManager.h"

namespace {

using State = Merge::MRG_DiaryItemState;

// The shipped diary popup (taken from the base scene with its tab and panel templates) over a
// small configuration. Pieces: the pears' first row comes first; the apples' third piece names
// an exceptional result two panels on, the fourth the very next one; a flying piece, a pile
// written in lower case and a family whose colour is no colour.
class MergeDiaryPopupTest : public merge_test::MergeLevelFixture {
protected:
    void SetUp() override {
        MergeLevelFixture::SetUp();
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
        auto config = std::make_shared<Merge::MRG_ConfigSpreadsheet>("merge-config");
        config->Set(std::make_unique<Merge::MRG_PiecesSheet>(
            MergeTest::Export({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge",
                                "#softFailPrice"},
                               {"pear1", "Pear", "A pear", "NORMAL", "pear", "1", "", ""},
                               {"apple2", "Apples", "Two", "NORMAL", "apple", "2", "", ""},
                               {"apple1", "Apple", "One", "NORMAL", "apple", "1", "", ""},
                               {"apple3", "Bowl", "", "NORMAL", "apple", "3", "apple5", ""},
                               {"apple4", "Crate", "", "NORMAL", "apple", "4", "apple5", ""},
                               {"apple5", "Cart", "", "NORMAL", "apple", "5", "", ""},
                               {"feather", "Feather", "", "FLYING", "wind", "1", "", ""},
                               {"leaf", "Leaf", "", "NORMAL", "wind", "2", "", ""},
                               {"heap", "Heap", "", "pile", "box", "1", "", ""},
                               {"crate", "Crate", "", "NORMAL", "box", "2", "", ""}}),
            "Pieces"));
        config->Set(std::make_unique<Merge::MRG_HierarchiesSheet>(
            MergeTest::Export({{"#hierarchy", "#displayName", "#labelColor", "#art"},
                               {"apple", "APPLES", "FF0000", ""},
                               {"pear", "pears", "00FF00", ""},
                               {"wind", "windy THINGS", "7F8C8D", ""},
                               {"box", "boxes", "nocolour", ""}}),
            "Hierarchies"));
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE)->ConfigSpreadsheet = config;

        world->CreateObject("MainManager")->AddComponent<Root::ROOT_UIManager>();
        LoadPopup();
        engine::GameObject* managers = world->CreateObject("Managers");
        ui = managers->AddComponent<Merge::MRG_UIManager>();
        ui->_diaryPopup.Reset(popup);
        diary = managers->AddComponent<Merge::MRG_DiaryManager>();
    }

    // The popup's node of the base scene, under the UI canvas and popup layer it names.
    void LoadPopup() {
        std::ifstream file(std::string(GAME_TEST_DATA_DIR) + "/scenes/base.json");
        const nlohmann::json base = nlohmann::json::parse(file);
        nlohmann::json node;
        for (const auto& root : base["objects"])
            if (root.value("name", "") == "UICanvas")
                for (const auto& layer : root["children"])
                    if (layer.value("name", "") == "Popups")
                        for (const auto& child : layer["children"])
                            if (child.value("name", "") == "MRG_DiaryPopup") node = child;
        ASSERT_TRUE(node.is_object()) << "the base scene has no diary popup";
        const nlohmann::json doc = {{"objects", nlohmann::json::array({
            {{"name", "UICanvas"}, {"rect", {{"sizeDelta", {2048, 1152}}}}, {"components", nlohmann::json::array({{{"type", "Canvas"}}})},
             {"children", nlohmann::json::array({{{"name", "Popups"}, {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                                                   {"children", nlohmann::json::array({node})}}})}}})}};
        engine::SceneFiles::Of(*world).LoadSceneFromJson("diary", doc, "diary", engine::LoadSceneMode::Additive);
        Frames(1);
        for (auto* p : world->FindObjectsOfType<Merge::MRG_DiaryPopup>(true)) popup = p;
        ASSERT_NE(popup, nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Step(1.0f / 60.0f);
    }

    // As the merge managers load: the UI manager readies the popup, then the diary is built.
    void Build() {
        ui->Init();
        diary->Init();
        Frames(3);
    }

    Merge::MRG_TabToggle* Tab(const std::string& hierarchy) const { return popup->FindTab(hierarchy); }
    Merge::MRG_TabContent* Page(const std::string& hierarchy) const { return Tab(hierarchy)->TabContent.Get(); }
    Merge::MRG_DiaryItemPanel* Panel(const std::string& hierarchy, const std::string& id) const {
        return Page(hierarchy)->GetDiaryItemPanel(id);
    }
    static bool BadgeOn(const engine::Weak<Root::Notification>& badge) {
        return badge.Get() && badge->label.Get() && badge->label->ActiveSelf();
    }
    engine::ScrollRect& Strip() const { return *popup->ScrollRect.Get(); }
    // The strip's view made 400 units wide: its row of four tabs (850 units, laid out at the
    // frame's end) then scrolls by 450. Tab n (from 0) spans 10 + 210 n to 210 + 210 n from the
    // row's start, its badge the last 36 units but 14 of it.
    void NarrowStrip() {
        engine::RectTransform& rect = *Strip().GetGameObject().GetRectTransform();
        rect.SetSizeDelta({400 - rect.GetGameObject().Parent()->GetRectTransform()->Size().x, 90});
        Frames(1);
    }

    Merge::MRG_DiaryPopup* popup = nullptr;
    Merge::MRG_UIManager* ui = nullptr;
    Merge::MRG_DiaryManager* diary = nullptr;
};

TEST_F(MergeDiaryPopupTest, TabsFollowThePiecesOrderAndTheFirstIsSelectedWithItsPageShown) {
    Build();
    std::vector<std::string> keys, labels, names;
    for (const auto& [key, tab] : popup->AllTabs()) {
        keys.push_back(key);
        labels.push_back(tab->TabLabel->text.str());
        names.push_back(tab->GetGameObject().Name());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"pear", "apple", "wind", "box"}));
    EXPECT_EQ(names, keys);
    EXPECT_EQ(labels, (std::vector<std::string>{"Pears", "Apples", "Windy Things", "Boxes"}));

    EXPECT_EQ(popup->ActualTabToggle.Get(), Tab("pear"));
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(Tab(key)->Toggle->IsOn(), key == "pear");
        EXPECT_EQ(Page(key)->GetGameObject().ActiveSelf(), key == "pear");
        // Every page stands in the tab container, inset from its sides.
        EXPECT_EQ(Page(key)->GetGameObject().Parent(), &popup->TabToggleGroup->GetGameObject());
        EXPECT_EQ(Page(key)->ParentTabToggle.Get(), Tab(key));
        const engine::RectTransform& rect = *Page(key)->GetGameObject().GetRectTransform();
        EXPECT_EQ(rect.OffsetMin(), (engine::Vec2{100, 0}));
        EXPECT_EQ(rect.OffsetMax(), (engine::Vec2{-100, 0}));
        EXPECT_EQ(Tab(key)->RectTransform->SizeDelta(), (engine::Vec2{200, 70}));
    }
    // The strip draws over the pages.
    EXPECT_EQ(Strip().GetGameObject().Parent()->Children().back().get(), &Strip().GetGameObject());

    // Another tab: its page shows, the old one hides, the container takes its colour.
    Tab("apple")->Toggle->SetIsOn(true);
    EXPECT_EQ(popup->ActualTabToggle.Get(), Tab("apple"));
    EXPECT_TRUE(Page("apple")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Page("pear")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Tab("pear")->Toggle->IsOn());
    EXPECT_EQ(popup->TabContainerImage->color, Tab("apple")->Color);
}

TEST_F(MergeDiaryPopupTest, TabColoursGainTheAlphaDigitsAndANonColourGivesWhite) {
    Build();
    const float alpha = 116.0f / 255.0f;
    struct Case {
        const char* hierarchy;
        engine::Color colour;
    };
    for (const Case& c : {Case{"apple", {1, 0, 0, alpha}}, Case{"pear", {0, 1, 0, alpha}}, Case{"box", {1, 1, 1, alpha}}}) {
        SCOPED_TRACE(c.hierarchy);
        const engine::Color got = Tab(c.hierarchy)->Color;
        EXPECT_NEAR(got.r, c.colour.r, 1e-4);
        EXPECT_NEAR(got.g, c.colour.g, 1e-4);
        EXPECT_NEAR(got.b, c.colour.b, 1e-4);
        EXPECT_NEAR(got.a, c.colour.a, 1e-4);
        EXPECT_EQ(Tab(c.hierarchy)->Toggle->targetGraphic->color, got);
    }
}

TEST_F(MergeDiaryPopupTest, PanelsComeByLevelAndShowTheirArrowOnlyTowardsThePieceTheyMergeInto) {
    Build();
    struct Case {
        const char* hierarchy;
        const char* id;
        bool arrow;
    };
    const std::vector<Case> cases{
        {"apple", "apple1", true},  {"apple", "apple2", true},
        {"apple", "apple3", false},  // its exceptional result is two panels on
        {"apple", "apple4", true},   // its exceptional result is the next panel
        {"apple", "apple5", false},  // the last of its page
        {"wind", "feather", false},  // a flying piece
        {"box", "heap", false},      // a pile, its kind in lower case
        {"pear", "pear1", false},    // alone on its page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(Panel(c.hierarchy, c.id), nullptr);
        EXPECT_EQ(Panel(c.hierarchy, c.id)->ArrowImage->alpha, c.arrow ? 1.0f : 0.0f);
    }
    std::vector<std::string> apples;
    for (const auto& panel : Page("apple")->DiaryItemPanels) apples.push_back(panel->DiaryData->id);
    EXPECT_EQ(apples, (std::vector<std::string>{"apple1", "apple2", "apple3", "apple4", "apple5"}));
    EXPECT_EQ(Panel("apple", "apple1")->ItemName->text.str(), "Apple");
    EXPECT_EQ(Panel("apple", "apple1")->ItemDescription->text.str(), "One");
    // The panel shares the diary's record.
    EXPECT_EQ(Panel("apple", "apple1")->DiaryData, &diary->DiaryItems().at("apple1"));
}

TEST_F(MergeDiaryPopupTest, EachStateHasItsLookAndOnlyANewPieceTakesTaps) {
    profile->AddSeenItem("apple1", "VISIBLE");
    profile->AddSeenItem("apple2", "unlock");
    Build();
    struct Case {
        const char* id;
        float locked, unlocked, visible;
        bool interactable;
    };
    for (const Case& c : {Case{"apple1", 0, 0, 1, false}, Case{"apple2", 0, 1, 0, true}, Case{"apple3", 1, 0, 0, false}}) {
        SCOPED_TRACE(c.id);
        const Merge::MRG_DiaryItemPanel& panel = *Panel("apple", c.id);
        EXPECT_EQ(panel.LockedImage->alpha, c.locked);
        EXPECT_EQ(panel.UnlockedImage->alpha, c.unlocked);
        EXPECT_EQ(panel.VisibleImage->alpha, c.visible);
        EXPECT_EQ(panel.Button->interactable, c.interactable);
    }
    // Only the tab holding a new piece carries a badge.
    EXPECT_TRUE(Tab("apple")->IsNotificationActive());
    for (const char* other : {"pear", "wind", "box"}) EXPECT_FALSE(Tab(other)->IsNotificationActive()) << other;
}

TEST_F(MergeDiaryPopupTest, AFreshProfileShowsEveryPieceLockedAndNoBadge) {
    Build();
    for (const auto& [key, tab] : popup->AllTabs()) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(tab->IsNotificationActive());
        for (const auto& panel : tab->TabContent->DiaryItemPanels) EXPECT_EQ(panel->LockedImage->alpha, 1.0f);
    }
    EXPECT_FALSE(BadgeOn(popup->leftButtonNotification));
    EXPECT_FALSE(BadgeOn(popup->rightButtonNotification));
}

TEST_F(MergeDiaryPopupTest, APieceMetRedrawsItsPanelAndLightsItsTabAndTappingItTakesTheBadgesAway) {
    Build();
    diary->UnlockDiaryItem("apple1", "APPLE");
    diary->UnlockDiaryItem("apple2", "apple");
    Tab("apple")->Toggle->SetIsOn(true);  // a panel takes taps on the page shown
    Merge::MRG_DiaryItemPanel& first = *Panel("apple", "apple1");
    EXPECT_EQ(first.UnlockedImage->alpha, 1.0f);
    EXPECT_TRUE(first.Button->interactable);
    EXPECT_TRUE(Tab("apple")->IsNotificationActive());
    EXPECT_FALSE(Tab("pear")->IsNotificationActive());

    first.Button->Press();
    EXPECT_EQ(first.VisibleImage->alpha, 1.0f);
    EXPECT_EQ(first.UnlockedImage->alpha, 0.0f);
    EXPECT_FALSE(first.Button->interactable);
    EXPECT_EQ(profile->SelectedSlot()->seenItems.at("apple1"), "VISIBLE");
    EXPECT_EQ(diary->DiaryItems().at("apple1").state, State::VISIBLE);
    // apple2 is still new: the tab keeps its badge until that one is looked at too.
    EXPECT_TRUE(Tab("apple")->IsNotificationActive());
    EXPECT_TRUE(diary->AnyUnlocked());

    Panel("apple", "apple2")->Button->Press();
    EXPECT_FALSE(Tab("apple")->IsNotificationActive());
    EXPECT_FALSE(diary->AnyUnlocked());
    // A panel no longer new ignores a tap.
    first.Button->Press();
    EXPECT_EQ(diary->DiaryItems().at("apple1").state, State::VISIBLE);
}

TEST_F(MergeDiaryPopupTest, OpeningStopsTheArrowBadgesAndABadgedTabOutOfViewLightsTheArrowOnItsSide) {
    Build();
    NarrowStrip();
    Strip().SetHorizontalNormalizedPosition(0);
    Frames(1);
    popup->ToggleNotificationLeftArrow(true);
    popup->ToggleNotificationRightArrow(true);
    popup->Open();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(BadgeOn(popup->leftButtonNotification));
    EXPECT_FALSE(BadgeOn(popup->rightButtonNotification));
    Frames(30);  // the opening animation and view set-up end

    Merge::MRG_TabToggle& box = *Tab("box");
    box.HandleNotification(true);
    // Out of view, but the strip has not moved since the opening: no arrow badge yet.
    Frames(2);
    EXPECT_FALSE(box.IsNotificationVisible());
    EXPECT_FALSE(BadgeOn(popup->rightButtonNotification));
    struct Case {
        const char* name;
        float position;
        bool visible, left, right;
    };
    // The box tab's badge spans 808..844 from the row's start; the view shows 400 units.
    const std::vector<Case> cases{
        {"wholly inside", 1, true, false, false},
        {"one corner inside", 0.95f, true, false, false},
        {"past the right end", 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every change of the strip's position checks the arrows.
        Strip().SetHorizontalNormalizedPosition(c.position);
        Frames(1);
        EXPECT_EQ(box.IsNotificationVisible(), c.visible);
        EXPECT_EQ(BadgeOn(popup->leftButtonNotification), c.left);
        EXPECT_EQ(BadgeOn(popup->rightButtonNotification), c.right);
    }
    // Scrolled to the end, the first tab's badge is out of view on the left.
    box.HandleNotification(false);
    Tab("pear")->HandleNotification(true);
    Strip().SetHorizontalNormalizedPosition(1);
    Frames(1);
    EXPECT_TRUE(BadgeOn(popup->leftButtonNotification));
    EXPECT_FALSE(BadgeOn(popup->rightButtonNotification));
    // A tab without a lit badge counts on neither side.
    Tab("pear")->HandleNotification(false);
    popup->SetNotificationsOnArrowButtons();
    EXPECT_FALSE(BadgeOn(popup->leftButtonNotification));

    // The back key closes it through the popup base.
    bool handled = false;
    popup->Escape(handled);
    EXPECT_TRUE(handled);
    Frames(30);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(MergeDiaryPopupTest, AnArrowPressScrollsInSteps_APressWhileScrollingAimsFurther_AndTheEndStopsIt) {
    Build();
    NarrowStrip();
    Strip().SetHorizontalNormalizedPosition(0);
    Frames(1);
    popup->rightButton->Press();
    std::vector<float> positions{Strip().HorizontalNormalizedPosition()};
    for (int i = 0; i < 20 && popup->ScrollRoutine.IsRunning(); ++i) {
        Frames(1);
        positions.push_back(Strip().HorizontalNormalizedPosition());
    }
    EXPECT_FALSE(popup->ScrollRoutine.IsRunning());
    // Seven or eight steps of a fourteenth, the first taken at the press.
    ASSERT_GE(positions.size(), 7u);
    EXPECT_LE(positions.size(), 9u);
    EXPECT_NEAR(positions[0], 1.0f / 14, 1e-3);
    EXPECT_NEAR(positions[1] - positions[0], 1.0f / 14, 1e-3);
    EXPECT_GT(positions.back(), 0.5f);

    // Two frames into a scroll, another press starts afresh from where the strip is.
    Strip().SetHorizontalNormalizedPosition(0.25f);
    Frames(1);
    popup->SmoothScroll(0.5f);
    Frames(2);
    const float then = Strip().HorizontalNormalizedPosition();
    EXPECT_GT(then, 0.25f);
    popup->leftButton->Press();
    EXPECT_NEAR(Strip().HorizontalNormalizedPosition(), then - 0.5f / 7, 1e-3);
    // Its target lies before the strip's start: held there, the scroll ends.
    for (int i = 0; i < 30 && popup->ScrollRoutine.IsRunning(); ++i) Frames(1);
    EXPECT_FALSE(popup->ScrollRoutine.IsRunning()) << "the strip's left end held the scroll";
    EXPECT_NEAR(Strip().HorizontalNormalizedPosition(), 0.0f, 1e-3);

    // Closing stops a scroll under way.
    popup->Open();
    popup->SmoothScroll(0.5f);
    popup->Close();
    EXPECT_FALSE(popup->ScrollRoutine.IsRunning());
}

TEST_F(MergeDiaryPopupTest, OpeningCentresTheCurrentTabAfterTwoEndsOfFrame) {
    Build();
    NarrowStrip();
    Tab("wind")->Toggle->SetIsOn(true);
    Strip().SetHorizontalNormalizedPosition(0);
    Frames(1);
    const auto centre = [](const engine::RectTransform& rect) {
        const auto c = rect.WorldCorners();
        return (c[0].x + c[2].x) / 2;
    };
    const float view = centre(*Strip().GetGameObject().GetRectTransform());
    ASSERT_GT(std::fabs(centre(*Tab("wind")->RectTransform) - view), 50.0f);
    popup->Open();
    EXPECT_GT(std::fabs(centre(*Tab("wind")->RectTransform) - view), 50.0f) << "centred before the frame ended";
    Frames(2);
    EXPECT_NEAR(centre(*Tab("wind")->RectTransform), view, 1.0f);
    EXPECT_NEAR(Page("wind")->ScrollRect->HorizontalNormalizedPosition(), 0.0f, 1e-3);
}

TEST_F(MergeDiaryPopupTest, AnotherProfileRebuildsThePanelsOverItsOwnRecords) {
    profile->AddSeenItem("pear1", "UNLOCK");
    profile->Save(false);
    Build();
    ASSERT_EQ(Panel("pear", "pear1")->UnlockedImage->alpha, 1.0f);
    profile->AddSlot("Second");
    profile->SelectSlot(profile->SlotsCount() - 1);
    hub->OnPlayerProfileChanged();
    Frames(1);
    ASSERT_EQ(popup->AllTabs().size(), 4u);
    EXPECT_EQ(Panel("pear", "pear1")->LockedImage->alpha, 1.0f);
    EXPECT_EQ(Panel("pear", "pear1")->DiaryData, &diary->DiaryItems().at("pear1"));
    EXPECT_EQ(popup->TabToggleGroup->GetGameObject().Children().size(), 4u) << "the first build's pages are left behind";
}

}  // namespace
