// The time-management record of a level as the save slot writes and reads it.
#include <string>

#include "framework/TM_LevelData.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_Slot.h"
#include "progress/SlotJsonConverter.h"

namespace {

using Root::ROOT_Slot;
using Root::SaveReadReport;
using Root::SlotJsonConverter;
using TimeManagement::TM_LevelData;

// Works on two kitchen levels, "1_1" and "1_2", so a test can change one record and check that the
// other stays as it was.
class LevelDataTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(2);
    }
    // Gives null both when the slot has no such level and when the level's data belongs to another
    // mechanic. The record stays owned by the slot, so the pointer must not outlive it.
    static TM_LevelData* Record(ROOT_Slot& slot, const std::string& level) {
        auto it = slot.levelsDatas.find(level);
        return it == slot.levelsDatas.end() ? nullptr : dynamic_cast<TM_LevelData*>(it->second->MechanicData());
    }
    // Wraps the given text as the mechanic's part of level "1_1". It is pasted in as it is, so it
    // must be valid JSON itself.
    std::shared_ptr<ROOT_Slot> Read(const std::string& item2, SaveReadReport& report) {
        return SlotJsonConverter::Deserialize(
            R"({"levelsDatas":{"1_1":{"_levelData":{"Item1":{"levelType":"TM"},"Item2":)" + item2 + "}}}}", report);
    }
};

TEST_F(LevelDataTest, ANewRecordHasNothingFound) {
    ROOT_Slot slot;
    TM_LevelData* record = Record(slot, "1_1");
    ASSERT_NE(record, nullptr);
    // The default is -1, not 0, so an untouched record can be told from one holding a critter
    // value of 0.
    EXPECT_EQ(record->critter, -1);
    EXPECT_TRUE(record->products.empty());
    EXPECT_TRUE(record->visitedOperativeTargets.empty());
}

TEST_F(LevelDataTest, SavedMembersComeInTheirOrderAndReadBackTheSame) {
    ROOT_Slot slot;
    TM_LevelData* record = Record(slot, "1_2");
    ASSERT_NE(record, nullptr);
    // All three values differ from their defaults, so a member lost on the way would show.
    record->critter = 2;
    record->products = {3, 5};
    record->visitedOperativeTargets = {"Stove", "Counter"};

    const std::string text = SlotJsonConverter::Serialize(slot);
    // The match is on exact text: type tag first, then the members in this order, with no spaces.
    EXPECT_NE(text.find(R"("Item2":{"$type":"TimeManagement.TM_LevelData, StoryGame","critter":2,"products":[3,5],)"
                        R"("visitedOperativeTargets":["Stove","Counter"]})"),
              std::string::npos);

    SaveReadReport report;
    auto back = SlotJsonConverter::Deserialize(text, report);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(report.Clean());
    TM_LevelData* read = Record(*back, "1_2");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->critter, 2);
    EXPECT_EQ(read->products, (std::vector<int>{3, 5}));
    EXPECT_EQ(read->visitedOperativeTargets, (std::vector<std::string>{"Stove", "Counter"}));
    // The level that was not changed still reads back with its default.
    EXPECT_EQ(Record(*back, "1_1")->critter, -1);
}

TEST_F(LevelDataTest, AnOlderRecordWithoutTheListsStillLoads) {
    SaveReadReport report;
    auto slot = Read(R"({"$type":"TimeManagement.TM_LevelData, StoryGame","critter":1})", report);
    ASSERT_NE(slot, nullptr);
    // Missing members are no error: they take their defaults and the report stays clean.
    EXPECT_TRUE(report.Clean());
    TM_LevelData* record = Record(*slot, "1_1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->critter, 1);
    EXPECT_TRUE(record->products.empty());
    EXPECT_TRUE(record->visitedOperativeTargets.empty());
}

TEST_F(LevelDataTest, AMemberOfTheWrongKindKeepsItsDefaultAndIsReported) {
    SaveReadReport report;
    // A word stands where a number belongs, and a bare string where a list belongs. Neither stops
    // the load, but the report is no longer clean.
    auto slot = Read(R"({"$type":"TimeManagement.TM_LevelData","critter":"two","visitedOperativeTargets":"Stove"})", report);
    ASSERT_NE(slot, nullptr);
    TM_LevelData* record = Record(*slot, "1_1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->critter, -1);
    EXPECT_TRUE(record->visitedOperativeTargets.empty());
    EXPECT_FALSE(report.Clean());
}

}  // namespace
