// The mechanic's part of a level briefing: its reward slots by the difficulty each reward was
// earned at, its caption, and a mystery location's header and minigame preview.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "BriefingFixture.h"
#include "content/ROOT_StreamingAssetsManager.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "mechanics/time_management/guidance/TM_BriefingManager.h"
#include "ui/SkinableText.h"

namespace {

using Root::Difficulty;
using Root::ImageSkinType;
using TimeManagement::TM_BriefingManager;

// Adds the mechanic's own briefing manager to the fixture's world. It shares the popup's preview
// image, so what the manager loads can be checked on the popup.
class BriefingManagerTest : public tmtest::BriefingFixture {
protected:
    void SetUp() override {
        BriefingFixture::SetUp();
        manager = world->CreateObject("Mechanic_TM")->AddComponent<TM_BriefingManager>();
        manager->levelPreview = popup->levelPreview;
    }
    void TearDown() override {
        // The mechanic's model is reached through a static call and is not part of this test's
        // world. It has to let go of the manager before the base class tears that world down, or
        // the next test could find a pointer to a destroyed component.
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->BriefingManager.Set(nullptr, nullptr);
        BriefingFixture::TearDown();
    }
    TM_BriefingManager* manager = nullptr;
};

// The difficulty passed in is Medium in every case, while the records hold easy, medium and hard
// values. An easy or hard skin therefore shows that the skin follows the record and not the
// difficulty chosen for play.
TEST_F(BriefingManagerTest, EachRewardSlotIsLitWhenEarnedAndSkinnedByTheDifficultyItWasEarnedAt) {
    struct Case {
        const char* what;
        std::vector<int> stars;
        int critter, crown;
        // One entry per recorded star, so its size is also the number of slots expected: four
        // recorded stars must give four slots.
        std::vector<bool> starsLit;
        std::vector<ImageSkinType> starSkins;  // of the lit stars
        ImageSkinType critterSkin, crownSkin;  // of a lit slot
    };
    const std::vector<Case> cases = {
        {"two medium stars and a hard crown", {1, 1, -1}, -1, 2, {true, true, false},
         {ImageSkinType::PopupStarNormal, ImageSkinType::PopupStarNormal}, ImageSkinType::None, ImageSkinType::PopupCrownHard},
        {"all on easy", {0, 0, 0}, 0, 0, {true, true, true},
         {ImageSkinType::PopupStarEasy, ImageSkinType::PopupStarEasy, ImageSkinType::PopupStarEasy},
         ImageSkinType::PopupCritterEasy, ImageSkinType::PopupCrownEasy},
        {"four stars, mixed", {2, 0, -1, 1}, 2, -1, {true, true, false, true},
         {ImageSkinType::PopupStarHard, ImageSkinType::PopupStarEasy, ImageSkinType::PopupStarNormal},
         ImageSkinType::PopupCritterHard, ImageSkinType::None},
        {"nothing earned", {-1, -1, -1}, -1, -1, {false, false, false}, {}, ImageSkinType::None, ImageSkinType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the rows of the previous case; otherwise _mainRewards[i] would not line up with
        // the slots spawned for this one.
        popup->ClearUI();
        Record("1_1", c.stars, c.critter, c.crown);
        const Root::LevelData* pair = Pair("1_1");
        const Mechanics::RewardPlaceHolders stars =
            manager->PrepareAndSpawnMainRewards(&pair->RootData(), *popup, Difficulty::Medium, "1_1");
        // The loop below indexes starsLit by slot, so a wrong count has to stop the test here.
        ASSERT_EQ(stars.size(), c.starsLit.size()) << "one slot per entry";
        // Counts lit stars only, because starSkins has no entry for unlit ones. With stars {2, 0,
        // -1, 1} the slot at index 3 is the third lit one and is compared with starSkins[2], the
        // medium skin.
        size_t lit = 0;
        for (size_t i = 0; i < stars.size(); ++i) {
            EXPECT_EQ(stars[i]->GetGameObject().Parent(), popup->mainRewardsParent.Get());
            EXPECT_EQ(popup->_mainRewards[i].Get(), stars[i]) << "in star order";
            EXPECT_EQ(IconShown(stars[i]), c.starsLit[i]) << i;
            // Stops the test before the next line would follow a null pointer.
            ASSERT_NE(stars[i]->_additionalObjectsMainParent.Get(), nullptr);
            EXPECT_FALSE(stars[i]->_additionalObjectsMainParent->ActiveSelf());
            if (c.starsLit[i]) {
                EXPECT_EQ(IconSkin(stars[i]), c.starSkins[lit++]) << i;
            }
        }

        // The bonus step takes the whole pair, since the crown lies in the root part and the
        // critter in the mechanic's part. The star step needs only the root part.
        const Mechanics::RewardPlaceHolders bonus = manager->PrepareAndSpawnBonusRewards(pair, *popup, Difficulty::Medium, "1_1");
        ASSERT_EQ(bonus.size(), 2u);
        EXPECT_TRUE(popup->bonusRewardsParent->ActiveSelf());
        EXPECT_EQ(bonus[0]->GetGameObject().Name(), "RewardCritter");
        EXPECT_EQ(bonus[1]->GetGameObject().Name(), "RewardObjective");
        EXPECT_EQ(IconShown(bonus[0]), c.critter >= 0);
        EXPECT_EQ(IconShown(bonus[1]), c.crown >= 0);
        // The skin is compared only for a lit slot, so the None given for an unearned critter or
        // crown is not checked.
        if (c.critter >= 0) {
            EXPECT_EQ(IconSkin(bonus[0]), c.critterSkin);
        }
        if (c.crown >= 0) {
            EXPECT_EQ(IconSkin(bonus[1]), c.crownSkin);
        }
        for (const Root::RewardPlaceHolder* slot : bonus) EXPECT_EQ(slot->GetGameObject().Parent(), popup->bonusRewardsParent.Get());
    }
}

// The record has every reward earned, so the missing slots can come only from the level being a
// mystery location and not from an empty record.
TEST_F(BriefingManagerTest, AMysteryLocationGetsNoStarCritterOrCrownSlots) {
    Record("ml_1", {1, 1, 1}, 1, 1);
    const Root::LevelData* pair = Pair("ml_1");
    EXPECT_TRUE(manager->PrepareAndSpawnMainRewards(&pair->RootData(), *popup, Difficulty::Medium, "ml_1").empty());
    EXPECT_TRUE(manager->PrepareAndSpawnBonusRewards(pair, *popup, Difficulty::Medium, "ml_1").empty());
    EXPECT_EQ(AliveChildren(popup->mainRewardsParent.Get()), 0);
    EXPECT_EQ(AliveChildren(popup->bonusRewardsParent.Get()), 0);
    EXPECT_FALSE(popup->bonusRewardsParent->ActiveSelf());
}

// The number of star slots comes from the record, so without one there are none. The critter and
// crown slots do not depend on it: both are still made, with their icons off.
TEST_F(BriefingManagerTest, ALevelWithoutARecordHasUnlitBonusSlotsAndNoStars) {
    EXPECT_TRUE(manager->PrepareAndSpawnMainRewards(nullptr, *popup, Difficulty::Medium, "1_2").empty());
    const Mechanics::RewardPlaceHolders bonus = manager->PrepareAndSpawnBonusRewards(nullptr, *popup, Difficulty::Medium, "1_2");
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_FALSE(IconShown(bonus[0]));
    EXPECT_FALSE(IconShown(bonus[1]));
}

// A new blank slot per opening would stay behind each time: the popup clears only its rows.
TEST_F(BriefingManagerTest, TheAdditionalRewardsAreOneBlankSlotPlacedNowhereAndKeptAcrossOpenings) {
    const Mechanics::RewardPlaceHolders first = manager->PrepareAndSpawnAdditionalRewards(nullptr, *popup, Difficulty::Medium, "1_1");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_NE(first[0], nullptr);
    EXPECT_FALSE(first[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->_additionalRewards.empty());
    EXPECT_EQ(AliveChildren(popup->additionalRewardsParent.Get()), 0);
    // A different level id is passed on purpose: the same slot must come back whatever level is
    // opened.
    const Mechanics::RewardPlaceHolders second = manager->PrepareAndSpawnAdditionalRewards(nullptr, *popup, Difficulty::Medium, "1_2");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], first[0]);
}

TEST_F(BriefingManagerTest, AStoryLevelShowsItsCaptionAndAnUndeclaredLevelOnlyWarns) {
    // Switched on first, so that finding it off below proves that the step hid it.
    popup->MLHeader->GetGameObject().SetActive(true);
    manager->PreparePopupUI(*popup, "1_2", Difficulty::Medium, {}, {});
    EXPECT_EQ(popup->levelNumber->text, "level 2");
    EXPECT_TRUE(popup->levelNumber->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->MLHeader->GetGameObject().ActiveSelf());

    // The capture starts after the successful call, so the warning found in it belongs to the
    // undeclared level.
    engine::LogCapture log;
    popup->MLHeader->GetGameObject().SetActive(true);
    // 9_9 has no row in the story sheet. The step must change nothing on the popup, so the caption
    // of 1_2 and the header switched on just above both stay.
    manager->PreparePopupUI(*popup, "9_9", Difficulty::Medium, {}, {});
    EXPECT_TRUE(log.Contains("Level 9_9 not declared", engine::LogLevel::Warning));
    EXPECT_EQ(popup->levelNumber->text, "level 2") << "the popup keeps what it had";
    EXPECT_TRUE(popup->MLHeader->GetGameObject().ActiveSelf());
}

TEST_F(BriefingManagerTest, AMysteryLocationShowsItsHeaderAndItsPreviewOnceLoaded) {
    Preview("preview.png");
    manager->PreparePopupUI(*popup, "ml_1", Difficulty::Medium, {}, {});
    EXPECT_FALSE(popup->levelNumber->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->MLHeader->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->MLHeader->text, "mysteryLocation 5");
    // The header is set by the call itself, but the picture is applied only once its load
    // completes, so a few frames pass before it is checked.
    Frames(2);
    engine::Image* preview = popup->levelPreview.Get();
    EXPECT_TRUE(preview->GetGameObject().ActiveSelf());
    EXPECT_EQ(preview->sprite.texture, "Art/MinigamePreviews/preview.png");
    EXPECT_EQ(preview->sprite.pivot.x, 0);
    EXPECT_EQ(preview->sprite.pivot.y, 0);
    EXPECT_GT(preview->sprite.rect.width, 0);
    EXPECT_GT(preview->sprite.rect.height, 0);
}

TEST_F(BriefingManagerTest, APreviewThatCannotBeReadOrIsNoPictureLeavesThePreviewAsItWasWithoutAPrompt) {
    Write("Art/MinigamePreviews/broken.png", "not a picture");
    struct Case {
        const char* what;
        const char* imageName;  // as configured for ml_1; empty: none configured
        int logged;             // the texture cache's own line for a file it cannot decode
    };
    // The last name climbs out of the data folder: from Art/MinigamePreviews two steps up reach
    // that folder and the third leaves it. Only the file that exists but cannot be decoded is
    // expected to log an error.
    for (const Case& c : {Case{"missing file", "gone", 0}, Case{"not a picture", "broken", 1},
                          Case{"no preview configured", "", 0}, Case{"outside the folder", "../../../outside", 0}}) {
        SCOPED_TRACE(c.what);
        tmUiConfig->minigamePreviews.clear();
        // An empty name leaves the list empty, so ml_1 has no entry at all, rather than an entry
        // with an empty name.
        if (*c.imageName) tmUiConfig->minigamePreviews = {{"ml_1", c.imageName}};
        // Back to no picture and a hidden image, so that a result from the previous case cannot
        // pass for this one's.
        popup->levelPreview->sprite = {};
        popup->levelPreview->GetGameObject().SetActive(false);
        // These logs are static and may already hold entries, so the test compares their size
        // before and after instead of expecting them to be empty.
        const size_t prompts = Root::ROOT_DebugManager::errorLog().size() + Root::ROOT_DebugManager::warningLog().size();
        engine::LogCapture log;
        manager->PreparePopupUI(*popup, "ml_1", Difficulty::Medium, {}, {});
        Frames(2);
        EXPECT_TRUE(popup->levelPreview->sprite.Empty());
        EXPECT_FALSE(popup->levelPreview->GetGameObject().ActiveSelf());
        EXPECT_EQ(Root::ROOT_DebugManager::errorLog().size() + Root::ROOT_DebugManager::warningLog().size(), prompts);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged);
        EXPECT_EQ(popup->MLHeader->text, "mysteryLocation 5");
    }
}

TEST_F(BriefingManagerTest, APreviewReadAtOnceNeedsANameThatIsNotBlank) {
    Preview("preview.png");
    world->CreateObject("StreamingAssets")->AddComponent<Root::ROOT_StreamingAssetsManager>();
    // Spaces, a tab and a line break count as blank just like the empty string, and all give no
    // sprite.
    for (const char* blank : {"", "   ", "\t\n"}) EXPECT_FALSE(manager->GetMinigamePreview(blank)) << "'" << blank << "'";
    // The direct read takes the file name with its extension, unlike the name configured for a
    // level.
    const std::optional<engine::Sprite> sprite = manager->GetMinigamePreview("preview.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, "Art/MinigamePreviews/preview.png");
    engine::LogCapture log;
    EXPECT_FALSE(manager->GetMinigamePreview("gone.png"));
}

// The core briefing drives the mechanic's steps: a story level of this mechanic opens with its
// stars, its critter and crown slots and its caption.
TEST_F(BriefingManagerTest, TheCoreBriefingOpensATimeManagementLevelWithItsSlotsAndCaption) {
    Frames(1);  // the manager registers with the mechanic as the scene starts
    ASSERT_EQ(Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT)->BriefingManager.Get(),
              manager);
    core->briefingPopup = popup;
    // The record is stored before the briefing opens, because the slots are made from it. Stars
    // {1, 1, -1} give three slots with the last unlit; critter -1 and crown 2 give an unlit slot
    // followed by a lit one.
    Record("1_1", {1, 1, -1}, -1, 2);
    core->OpenBriefingForLevel("1_1", Difficulty::Medium, {});
    Frames(1);
    EXPECT_TRUE(popup->isOpen);
    ASSERT_EQ(popup->_mainRewards.size(), 3u);
    EXPECT_TRUE(IconShown(popup->_mainRewards[0].Get()));
    EXPECT_FALSE(IconShown(popup->_mainRewards[2].Get()));
    ASSERT_EQ(popup->_bonusRewards.size(), 2u);
    EXPECT_FALSE(IconShown(popup->_bonusRewards[0].Get()));
    EXPECT_TRUE(IconShown(popup->_bonusRewards[1].Get()));
    EXPECT_EQ(popup->levelNumber->text, "level 1");
}

}  // namespace

namespace {

// Gives the text of each slot's amount in slot order. A dash stands for a slot with no amount text
// or with that text switched off, so words left in a hidden text do not count.
std::vector<std::string> Written(const Mechanics::RewardPlaceHolders& slots) {
    std::vector<std::string> texts;
    for (const Root::RewardPlaceHolder* slot : slots) {
        const Root::SkinableText* amount = slot->_amountText.Get();
        texts.push_back(amount && amount->GetGameObject().ActiveSelf() ? amount->text.str() : "-");
    }
    return texts;
}

// Each star's box says the score that star takes at the difficulty the level is played at, lit
// or not; a level the story does not declare has no scores to tell and its boxes say nothing.
// A box not earned yet shows its reward's picture faintly.
TEST_F(BriefingManagerTest, EachStarsBoxShowsTheScoreItTakesAtTheChosenDifficulty) {
    // Replaces the fixture's sheet with one that has scores for each difficulty. The columns
    // ending in E serve easy, those ending in H hard, and the plain ones medium, so star 2 of 1_1
    // takes 50, 62 or 75.
    sheets->StoryLevelsSheet = std::make_unique<Root::ROOT_StoryLevelsSheet>(
        R"({"values": [["#level", "#number", "#S1E", "#S2E", "#S3E", "#S1", "#S2", "#S3", "#S1H", "#S2H", "#S3H"],
                       ["1_1", "1", "40", "50", "60", "50", "62", "75", "60", "75", "90"]]})",
        "StoryLevels");
    struct Case {
        const char* level;
        Difficulty difficulty;
        std::vector<int> stars;
        std::vector<std::string> written;
    };
    // The hard case has all its stars earned and still shows the scores. The last case has a
    // record but no story row: its three slots come from the record, and each is read as a dash.
    const std::vector<Case> cases = {
        {"1_1", Difficulty::Easy, {-1, -1, -1}, {"40", "50", "60"}},
        {"1_1", Difficulty::Medium, {1, -1, -1}, {"50", "62", "75"}},
        {"1_1", Difficulty::Hard, {2, 2, 2}, {"60", "75", "90"}},
        {"9_9", Difficulty::Medium, {-1, -1, -1}, {"-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " at " + std::to_string(static_cast<int>(c.difficulty)));
        popup->ClearUI();
        Record(c.level, c.stars, -1, -1);
        const Mechanics::RewardPlaceHolders stars =
            manager->PrepareAndSpawnMainRewards(&Pair(c.level)->RootData(), *popup, c.difficulty, c.level);
        EXPECT_EQ(Written(stars), c.written);
        // A star not earned yet shows, faintly, what its box holds; an earned one its icon.
        for (size_t i = 0; i < stars.size(); ++i) {
            // The faint picture is looked up beside the icon, under the same parent. A slot
            // without one counts as not showing it, which is what an earned star must give.
            const engine::GameObject* faint = stars[i]->_icon->GetGameObject().Parent()->Find("FaintIcon");
            EXPECT_EQ(faint && faint->ActiveSelf(), c.stars[i] < 0) << i;
            EXPECT_EQ(IconShown(stars[i]), c.stars[i] >= 0) << i;
        }
    }
}

}  // namespace
