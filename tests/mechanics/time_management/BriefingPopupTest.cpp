// The time-management briefing popup's own steps: caption or mystery-location header, its
// bonus row and preview, and the previews folder's listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BriefingFixture.h"
#include "content/StoryLevelSheetData.h"
#include "engine/ui/Layout.h"
#include "mechanics/time_management/guidance/TM_BriefingManager.h"
#include "mechanics/time_management/guidance/TM_BriefingPopup.h"
#include "screens/BriefingBonus.h"

namespace {

using TimeManagement::TM_BriefingPopup;

// Builds a second popup, of the mechanic's own type, beside the fixture's and adds the bonus row
// that the shared builder leaves out.
class BriefingPopupTest : public tmtest::BriefingFixture {
protected:
    void SetUp() override {
        BriefingFixture::SetUp();
        mine = BuildPopup<TM_BriefingPopup>();
        engine::GameObject* row = UiObject("BonusRow", &mine->GetGameObject(), false);
        engine::GameObject* bonuses = UiObject("Bonuses", row);
        layout = bonuses->AddComponent<engine::HorizontalLayoutGroup>();
        // The row is inactive and its layout disabled from the start, so the mystery-location test
        // can see that both get switched on.
        layout->SetEnabled(false);
        mine->_bonusesLayoutGroup.Reset(layout);
        mine->critter.Reset(UiObject("Critter", bonuses)->AddComponent<Root::BriefingBonus>());
        mine->diamond.Reset(UiObject("Diamond", bonuses)->AddComponent<Root::BriefingBonus>());
    }
    const Root::StoryLevelSheetData& Row(const std::string& id) const {
        // The id must be declared in the story sheet, as 1_1, 1_2 and ml_1 are, because the row
        // found is dereferenced at once.
        return *TimeManagement::TM_BriefingManager::StoryLevelRow(id);
    }
    TM_BriefingPopup* mine = nullptr;
    engine::HorizontalLayoutGroup* layout = nullptr;
};

TEST_F(BriefingPopupTest, AStoryLevelShowsItsCaptionAndHidesTheMysteryHeader) {
    mine->PrepareUIForLevel(Row("1_2"), "1_2");
    EXPECT_EQ(mine->levelNumber->text, "level 2");
    EXPECT_TRUE(mine->levelNumber->GetGameObject().ActiveSelf());
    EXPECT_FALSE(mine->MLHeader->GetGameObject().ActiveSelf());
}

TEST_F(BriefingPopupTest, AMysteryLocationShowsItsHeaderBonusRowAndPreviewWithoutTheCritter) {
    Preview("preview.png");
    mine->PrepareUIForMLLevel(Row("ml_1"), "ml_1");
    EXPECT_FALSE(mine->critter->GetGameObject().ActiveSelf());
    EXPECT_TRUE(mine->diamond->GetGameObject().ActiveSelf());
    EXPECT_FALSE(mine->levelNumber->GetGameObject().ActiveSelf());
    EXPECT_TRUE(mine->MLHeader->GetGameObject().ActiveSelf());
    EXPECT_EQ(mine->MLHeader->text, "mysteryLocation 5");
    EXPECT_TRUE(layout->Enabled());
    // The layout's parent is BonusRow, the object that the set-up made inactive.
    EXPECT_TRUE(layout->GetGameObject().Parent()->ActiveSelf());
    Frames(2);
    EXPECT_EQ(mine->levelPreview->sprite.texture, "Art/MinigamePreviews/preview.png");
    EXPECT_TRUE(mine->levelPreview->GetGameObject().ActiveSelf());
}

TEST_F(BriefingPopupTest, ThePreviewsAreThePngFilesOfTheirFolderInSortedOrder) {
    // The folder first appears with the call to Preview below, so this covers a missing folder,
    // which gives an empty list.
    EXPECT_TRUE(TM_BriefingPopup::GetMinigamePreviewImagesPaths().empty()) << "no folder yet";
    // Created out of alphabetical order, so the sorted result cannot simply be the order of
    // creation.
    for (const char* name : {"b_gears.png", "a_slider.png", "c_aim.png"}) Preview(name);
    Write("Art/MinigamePreviews/notes.txt", "not a preview");
    // The name ends in "png" but has no dot, so it has no extension and must be left out, as the
    // text file is.
    Write("Art/MinigamePreviews/d_png", "no extension");
    const std::string folder = (data.Path() / "Art/MinigamePreviews").string();
    EXPECT_EQ(TM_BriefingPopup::GetMinigamePreviewImagesPaths(),
              (std::vector<std::string>{folder + "/a_slider.png", folder + "/b_gears.png", folder + "/c_aim.png"}));
}

}  // namespace
