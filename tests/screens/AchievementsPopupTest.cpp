// The achievements list: one row per achievement in the configuration's order, the scroll
// position a hovered row asks for, and the automatic scroll that plays each unseen unlock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "screens/AchievementScreensFixture.h"
#include "ui/InputEnums.h"

namespace {

using achievement_test::FakeAchievement;
using Root::ROOT_AchievementsPopupRow;

class AchievementsPopupTest : public achievement_test::AchievementScreensFixture {
protected:
    void SetUp() override {
        AchievementScreensFixture::SetUp();
        popup = MakePopup();
        if (auto* scroll = popup->_scrollRect.Get()) scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    }
    void OpenWith(const std::vector<FakeAchievement*>& achievements) {
        popup->list.assign(achievements.begin(), achievements.end());
        popup->Open();
        Steps(1);
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const auto& row : popup->Rows()) names.push_back(row->GetGameObject().Name());
        return names;
    }
    float ScrollPosition() const { return popup->achievementRowParent->AnchoredPosition().y; }

    achievement_test::TestAchievementsPopup* popup = nullptr;
};

TEST_F(AchievementsPopupTest, OneRowPerAchievementInTheirOrder) {
    struct Case {
        const char* label;
        int achievements;
    };
    for (const Case& c : std::vector<Case>{{"none", 0}, {"one", 1}, {"many", 5}}) {
        SCOPED_TRACE(c.label);
        std::vector<FakeAchievement*> list;
        std::vector<std::string> expected;
        for (int i = 0; i < c.achievements; ++i) {
            const std::string name = std::string(c.label) + std::to_string(i);
            list.push_back(&MakeAchievement(name, {1, 5}, 0));
            expected.push_back("AchievementRow_" + name);
        }
        OpenWith(list);
        Steps(10);
        EXPECT_EQ(RowNames(), expected);
        EXPECT_FALSE(popup->achievementRowTemplate->ActiveSelf()) << "the template stays hidden";
        EXPECT_FALSE(popup->IsAutoScrolling()) << "nothing unseen: no automatic scroll";
        EXPECT_EQ(ScrollPosition(), 0) << "the list starts at the top";
        for (size_t i = 0; i < popup->Rows().size(); ++i) EXPECT_EQ(popup->GetRowIndex(popup->Rows()[i].Get()), static_cast<int>(i));
        EXPECT_EQ(popup->GetRowIndex(nullptr), -1);
        popup->Close();
        Steps(1);
    }
}

TEST_F(AchievementsPopupTest, EachOpeningRebuildsTheRowsFromScratch) {
    FakeAchievement& first = MakeAchievement("first", {3}, 0);
    OpenWith({&first});
    Steps(5);
    engine::Weak<ROOT_AchievementsPopupRow> old = popup->Rows().at(0);
    popup->Close();
    Steps(1);
    FakeAchievement& second = MakeAchievement("second", {3}, 3, true);
    OpenWith({&second, &first});
    Steps(5);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"AchievementRow_second", "AchievementRow_first"}));
    EXPECT_FALSE(old.Get()) << "the previous opening's rows are gone";
    EXPECT_EQ(popup->Rows()[0]->progressText->text, "3 / 3");
}

// The list scrolls so that the hovered row shows: the first at the top (1), the last at the
// bottom (0); a single row has nowhere to go and stays at the top.
TEST_F(AchievementsPopupTest, AHoveredRowAsksForItsScrollPosition) {
    struct Case {
        int rows, index;
        float value;
    };
    const std::vector<Case> cases = {{1, 0, 1.0f}, {3, 0, 1.0f}, {3, 1, 0.5f}, {3, 2, 0.0f}, {5, 1, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, index " + std::to_string(c.index));
        std::vector<FakeAchievement*> list;
        for (int i = 0; i < c.rows; ++i) list.push_back(&MakeAchievement("r" + std::to_string(i), {2}, 0));
        OpenWith(list);
        Steps(10);
        popup->scrollbar->SetValue(0.3f);
        popup->ChangeScrollBarValue(c.index);
        EXPECT_FALSE(std::isnan(popup->scrollbar->value));
        EXPECT_FLOAT_EQ(popup->scrollbar->value, c.value);
        popup->scrollbar->SetValue(0.3f);
        popup->ChangeScrollBarValue(c.rows);  // no such row
        EXPECT_FLOAT_EQ(popup->scrollbar->value, 0.3f);
        popup->Close();
        Steps(1);
    }
}

TEST_F(AchievementsPopupTest, AnEmptyListIgnoresScrollRequests) {
    OpenWith({});
    Steps(5);
    popup->scrollbar->SetValue(0.4f);
    popup->ChangeScrollBarValue(0);
    EXPECT_FLOAT_EQ(popup->scrollbar->value, 0.4f);
}

// Two unseen unlocks: the list scrolls to the first, plays it, rests a second, scrolls to the
// second and plays it; seen rows and locked rows are passed by.
TEST_F(AchievementsPopupTest, TheAutomaticScrollPlaysEachUnseenUnlockInTurn) {
    FakeAchievement& locked = MakeAchievement("locked", {5}, 0);
    FakeAchievement& firstNew = MakeAchievement("firstNew", {1, 5}, 1);
    FakeAchievement& old = MakeAchievement("old", {1}, 1, true);
    FakeAchievement& secondNew = MakeAchievement("secondNew", {2}, 4);
    OpenWith({&locked, &firstNew, &old, &secondNew});
    EXPECT_TRUE(popup->scrollbar->interactable);
    Steps(3);  // one frame, then one row's icons a frame
    ASSERT_EQ(popup->GetUnseenAchievementRows().size(), 2u);
    Steps(3);
    ASSERT_TRUE(popup->IsAutoScrolling());
    EXPECT_EQ(popup->Control, Root::ControlType::None) << "the player waits while it plays";
    EXPECT_FALSE(popup->scrollbar->interactable);

    // The first: (spacing + height) times its index, at 750 units a second.
    Steps(10);
    EXPECT_FLOAT_EQ(ScrollPosition(), kSpacing + kRowHeight);
    EXPECT_TRUE(firstNew.Seen());
    EXPECT_FALSE(secondNew.Seen());
    Steps(40);  // within the second's rest
    EXPECT_FALSE(secondNew.Seen());
    EXPECT_FLOAT_EQ(ScrollPosition(), kSpacing + kRowHeight);
    Steps(40);
    EXPECT_TRUE(secondNew.Seen());
    EXPECT_FLOAT_EQ(ScrollPosition(), 3 * (kSpacing + kRowHeight));
    EXPECT_FALSE(popup->IsAutoScrolling());
    EXPECT_EQ(popup->Control, Root::ControlType::Singleplayer);
    EXPECT_TRUE(popup->scrollbar->interactable);
    EXPECT_EQ(SeenKeys(), (std::vector<std::string>{"Fake_firstNew", "Fake_secondNew"}));
    EXPECT_FALSE(locked.Seen());
    EXPECT_TRUE(old.Seen());
}

TEST_F(AchievementsPopupTest, ClosingDuringTheAutomaticScrollMarksTheRestSeen) {
    FakeAchievement& a = MakeAchievement("a", {1}, 1);
    FakeAchievement& b = MakeAchievement("b", {1}, 1);
    FakeAchievement& c = MakeAchievement("c", {1}, 1);
    OpenWith({&a, &b, &c});
    Steps(8);
    ASSERT_TRUE(popup->IsAutoScrolling());
    ASSERT_TRUE(a.Seen());
    ASSERT_FALSE(b.Seen());
    popup->Close();
    EXPECT_TRUE(b.Seen());
    EXPECT_TRUE(c.Seen());
    EXPECT_EQ(SeenKeys(), (std::vector<std::string>{"Fake_a", "Fake_b", "Fake_c"}));
    EXPECT_FALSE(popup->IsAutoScrolling());
    EXPECT_EQ(popup->Control, Root::ControlType::Singleplayer) << "the next view is not left without control";
    const float at = ScrollPosition();
    Steps(100);
    EXPECT_FLOAT_EQ(ScrollPosition(), at) << "the scroll stopped with the popup";
}

// The closed popup's rows let go of their icons; the next opening loads them again.
TEST_F(AchievementsPopupTest, ClosingReleasesTheRowIcons) {
    FakeAchievement& a = MakeAchievement("a", {1}, 0);
    OpenWith({&a});
    Steps(5);
    ROOT_AchievementsPopupRow* row = popup->Rows().at(0).Get();
    engine::Sprite icon;
    icon.texture = "art/ui/achievements/trophy.png";
    row->currentStageIcon->sprite = icon;
    row->previousStageIcon->sprite = icon;
    popup->Close();
    EXPECT_TRUE(row->currentStageIcon->sprite.Empty());
    EXPECT_TRUE(row->previousStageIcon->sprite.Empty());
}

// The map's achievements button toggles the popup; a second press while it closes opens
// nothing twice.
TEST_F(AchievementsPopupTest, OpeningTwiceBuildsOneSetOfRows) {
    FakeAchievement& a = MakeAchievement("a", {1}, 0);
    FakeAchievement& b = MakeAchievement("b", {1}, 0);
    popup->list = {&a, &b};
    popup->Open();
    popup->Open();
    Steps(10);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"AchievementRow_a", "AchievementRow_b"}));
    EXPECT_EQ(popup->achievementRowParent->GetGameObject().Children().size(), 2u);
}

}  // namespace
