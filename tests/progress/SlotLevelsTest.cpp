/*
 * Exercises how a slot's level map follows the story sheet and when a slot read from a save is
 * converted. The level tests install a sheet, build or deserialize a slot, then change the sheet
 * and call UpdateLevelDatas, comparing ids, scores and entry addresses. The conversion tests put a
 * recording callback into convertToCurrentVersion and step the world to see on which frame it
 * runs. Sheet and callback are shared state in ROOT_ProgressServices, so they must be in place
 * before the slot that uses them.
 */
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_Slot.h"
#include "progress/SlotJsonConverter.h"

namespace {

using progress_test::ProgressFixture;
using progress_test::RoutineHostMainManager;
using Root::ROOT_Slot;
using Root::ROOT_StoryLevelList;

// The result follows the iteration order of levelsDatas, so comparing it checks order as well as
// membership. A container sorted by key would put 1_10 before 1_2 and fail.
std::vector<std::string> Ids(const ROOT_Slot& slot) {
    std::vector<std::string> ids;
    for (auto& [id, entry] : slot.levelsDatas) ids.push_back(id);
    return ids;
}

std::vector<ROOT_StoryLevelList::Level> KitchenLevels(const std::vector<std::string>& ids) {
    std::vector<ROOT_StoryLevelList::Level> levels;
    // The rows share one location, so a single location row is enough to give the whole sheet its
    // type.
    for (auto& id : ids) levels.push_back({id, id, "episode_1", "1_kitchen"});
    return levels;
}

class SlotLevelsTest : public ProgressFixture {
protected:
    void UseIds(const std::vector<std::string>& ids) { UseLevels(KitchenLevels(ids), {{"1_kitchen", "TM", "doc"}}); }

    // A slot saved under one sheet and read back under another.
    std::shared_ptr<ROOT_Slot> SavedUnder(const std::vector<std::string>& savedIds) {
        // The slot fills its map from the sheet installed at construction, so the ids go in first.
        // Scores count up from 100 in row order: the third of three levels is saved with 102. The
        // saved sheet stays installed until the caller replaces it.
        UseIds(savedIds);
        ROOT_Slot saved;
        int score = 100;
        for (auto& [id, entry] : saved.levelsDatas) entry->RootData().bestScore = score++;
        return Root::SlotJsonConverter::Deserialize(saved.Serialize());
    }
};

TEST_F(SlotLevelsTest, AGrownSheetRebuildsTheLevelsInRowOrderAndKeepsSavedRecords) {
    std::vector<std::string> ten;
    for (int i = 1; i <= 10; ++i) ten.push_back("1_" + std::to_string(i));
    auto slot = SavedUnder(ten);
    ASSERT_NE(slot, nullptr);

    std::vector<std::string> twelve = ten;
    // The new row lands between 1_3 and 1_4, so merely appending missing levels would give the
    // wrong order.
    twelve.insert(twelve.begin() + 3, "1_3a");
    twelve.push_back("1_11");
    UseIds(twelve);
    slot->UpdateLevelDatas();

    EXPECT_EQ(Ids(*slot), twelve);
    // Records must follow the id and not the position: 1_4 moves from index 3 to index 4 and still
    // has its score of 103.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(slot->levelsDatas.find(ten[static_cast<size_t>(i)])->second->RootData().bestScore, 100 + i);
    for (const char* added : {"1_3a", "1_11"}) {
        auto& entry = *slot->levelsDatas.find(added)->second;
        EXPECT_EQ(entry.RootData().bestScore, 0);
        EXPECT_EQ(entry.RootData().levelType, "TM");
        EXPECT_NE(entry.MechanicData(), nullptr);
    }
}

TEST_F(SlotLevelsTest, ASheetThatSwappedALevelRebuildsEvenWithTheSameCount) {
    auto slot = SavedUnder({"1_1", "1_2", "1_3"});
    ASSERT_NE(slot, nullptr);
    // The count stays at three, so comparing sizes alone would miss the change.
    UseIds({"1_1", "1_4", "1_3"});
    slot->UpdateLevelDatas();
    EXPECT_EQ(Ids(*slot), (std::vector<std::string>{"1_1", "1_4", "1_3"}));
    EXPECT_EQ(slot->levelsDatas.find("1_3")->second->RootData().bestScore, 102);
}

TEST_F(SlotLevelsTest, TheSameLevelsInAnotherOrderKeepTheSavedMap) {
    auto slot = SavedUnder({"1_1", "1_2", "1_3"});
    ASSERT_NE(slot, nullptr);
    // The address tells an untouched entry from a rebuilt one with equal contents.
    const auto* before = slot->levelsDatas.find("1_2")->second.get();
    UseIds({"1_3", "1_1", "1_2"});
    slot->UpdateLevelDatas();
    EXPECT_EQ(Ids(*slot), (std::vector<std::string>{"1_1", "1_2", "1_3"}));
    EXPECT_EQ(slot->levelsDatas.find("1_2")->second.get(), before);
}

TEST_F(SlotLevelsTest, WithoutTheSheetTheSavedLevelsStayAsTheyAre) {
    auto slot = SavedUnder({"1_1", "1_2"});
    ASSERT_NE(slot, nullptr);
    Root::ROOT_ProgressServices::Get().storyLevels.reset();
    slot->UpdateLevelDatas();
    EXPECT_EQ(Ids(*slot), (std::vector<std::string>{"1_1", "1_2"}));
}

TEST_F(SlotLevelsTest, ALevelWhoseLocationHasNoUsableTypeIsReportedAndLeftOut) {
    // The types cover a known one, a blank one, an unknown name and a second known one. The
    // unknown name logs two errors, one for the mechanic and one for level 3_1.
    UseLevels({{"1_1", "1", "e", "1_kitchen"}, {"2_1", "2", "e", "2_blank"}, {"3_1", "3", "e", "3_odd"},
               {"4_1", "4", "e", "4_mine"}},
              {{"1_kitchen", "TM", "doc"}, {"2_blank", "  ", "doc"}, {"3_odd", "Quest", "doc"}, {"4_mine", "MRG", "doc"}});
    ROOT_Slot slot;
    EXPECT_EQ(Ids(slot), (std::vector<std::string>{"1_1", "4_1"}));
    EXPECT_TRUE(log.Contains("StoryLevel's location 2_blank is without type in MainSpreadSheet/Locations!",
                             engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Mechanic not found: Quest", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Level 3_1 has no mechanic type", engine::LogLevel::Error));
}

TEST_F(SlotLevelsTest, AnUntypedLocationListedByAMechanicTakesThatMechanic) {
    struct Config : Mechanics::MechanicConfigSpreadsheet {
        bool HasLocationsRow(const std::string& l) const override { return l == "5_dock"; }
        std::string Name() const override { return "Dock_Config"; }
    };
    auto* merge = Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MERGE);
    merge->ConfigSpreadsheet = std::make_shared<Config>();
    UseLevels({{"5_1", "1", "e", "5_dock"}}, {});
    ROOT_Slot slot;
    // The model is reached through a static call and outlives the test, so the config is removed
    // before an assertion can return early. The slot above had to be built while it was still set.
    merge->ConfigSpreadsheet.reset();
    ASSERT_EQ(Ids(slot), std::vector<std::string>{"5_1"});
    EXPECT_EQ(slot.levelsDatas.front().second->RootData().levelType, "MRG");
}

class SlotConversionTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(2);
        world->CreateObject("base")->AddComponent<RoutineHostMainManager>();
        // Marking the version lets a test see the conversion on the slot itself, not just in the
        // recorded list.
        Root::ROOT_ProgressServices::Get().convertToCurrentVersion = [this](ROOT_Slot& slot) {
            converted.push_back(&slot);
            slot.saveVersion = "1.0";
        };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(0.016f);
    }
    std::vector<ROOT_Slot*> converted;
};

TEST_F(SlotConversionTest, ASlotReadBeforeTheProfileIsReadyConvertsOnceItIs) {
    auto slot = std::make_shared<ROOT_Slot>();
    slot->UpdateData();
    Frames(3);
    EXPECT_TRUE(converted.empty());
    Root::ROOT_PlayerProfile::IsPPInitialized() = true;
    // Setting the flag converts nothing by itself; the waiting slot notices it during the next
    // world step.
    EXPECT_TRUE(converted.empty());
    Frames(1);
    ASSERT_EQ(converted.size(), 1u);
    EXPECT_EQ(converted[0], slot.get());
    EXPECT_EQ(slot->saveVersion, "1.0");
    Frames(3);
    EXPECT_EQ(converted.size(), 1u);
}

TEST_F(SlotConversionTest, ASlotReadOnceTheProfileIsReadyConvertsAtOnce) {
    Root::ROOT_PlayerProfile::IsPPInitialized() = true;
    auto slot = std::make_shared<ROOT_Slot>();
    slot->UpdateData();
    ASSERT_EQ(converted.size(), 1u);
    EXPECT_EQ(converted[0], slot.get());
}

TEST_F(SlotConversionTest, ASlotReplacedWhileWaitingIsNotConverted) {
    auto slot = std::make_shared<ROOT_Slot>();
    slot->UpdateData();
    // This drops the test's own reference while the conversion is still pending, so the wait must
    // cope with a slot that is gone.
    slot.reset();
    Root::ROOT_PlayerProfile::IsPPInitialized() = true;
    Frames(2);
    EXPECT_TRUE(converted.empty());
}

}  // namespace
