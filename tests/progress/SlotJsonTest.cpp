/*
 * Pins the JSON text of a save slot in both directions. Writing is compared with a golden text and
 * with a second write after reading back, which makes member order part of the format. Reading
 * returns null when the text gives no slot at all; otherwise it returns a slot in which unreadable
 * members keep their defaults, and the problems are collected in a SaveReadReport. The fixture
 * sets up the story before a slot is built, because a new slot makes its level records from it.
 * Further tests cover the order of JSON members and the date format.
 */
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "framework/TM_LevelData.h"
#include "support/BrokenJson.h"
#include "progress/ROOT_Slot.h"
#include "progress/SlotJsonConverter.h"

namespace {

using progress_test::ProgressFixture;
using Root::ROOT_Slot;
using Root::SaveReadReport;
using Root::SlotJsonConverter;

// The level members are split in two because levelType, which differs between the levels, stands
// between them. The order of the members counts, as the golden text is compared character by
// character.
const std::string kItem1Defaults =
    R"("bestScore":0,"stars":[-1,-1,-1],"diamond":-1,"completed":false,"unlocked":false,"finishedByDebug":false,)"
    R"("unlockAnimationPlayed":false,"introWatched":0,"outroWatched":0,)";
const std::string kItem1Tail = R"("lastPlayedDate":"0001-01-01T00:00:00","todaysPlaysCount":0,"isLevelUnlockedByKey":false,"gatheredRewards":false)";

// Built from the two strings above when the program starts. Objects in one source file are
// initialised in the order they are defined, so this must stay below them or it would read strings
// that do not exist yet.
const std::string kNewSlotGolden =
    R"({"saveVersion":"0.0","playerName":"#blank_slot_name","achievements":{},"achievementsStageRewardsTaken":{},)"
    R"("seenAchievements":[],"unlockedAchievements":[],"resources":{"_resources":{},"_tagsSets":{}},"levelsDatas":{)"
    R"("1_1":{"_levelData":{"Item1":{)" + kItem1Defaults + R"("levelType":"TM",)" + kItem1Tail +
    R"(},"Item2":{"$type":"TimeManagement.TM_LevelData, StoryGame","critter":-1,"products":[],"visitedOperativeTargets":[]}}},)"
    R"("2_1":{"_levelData":{"Item1":{)" + kItem1Defaults + R"("levelType":"MRG",)" + kItem1Tail +
    R"(},"Item2":{"$type":"Merge.MRG_LevelData, StoryGame","sideObjectives":[-1,-1,-1]}}},)"
    R"("3_1":{"_levelData":{"Item1":{)" + kItem1Defaults + R"("levelType":"ML",)" + kItem1Tail +
    R"(},"Item2":{"$type":"MysteryLocation.ML_LevelData, StoryGame"}}}},)"
    R"("lastPlayedLevel":null,"showHints":true,"playMusic":true,"playSound":true,"showEventTutorials":true,)"
    R"("seenItems":{},"seenUITutorials":[],"showTutorial":false,"discoveredLocations":[],"premiumCurrency":0,)"
    R"("purchasedCollectibles":[],"isIntroWatched":0,"isOutroWatched":0,"soundVolume":0.5,"musicVolume":0.5,)"
    R"("completedLevelObjectives":0,"academyDevelopmentLevel":1,"avatarId":"default_avatar","Difficulty":1})";

class SlotJsonTest : public ProgressFixture {
protected:
    // One level for each of three mechanics, so that a new slot holds the three kinds of Item2
    // record. The mechanic comes from the location: 2_1 lies in 2_mine, which is "MRG", and gets
    // the merge record.
    void SetUp() override {
        ProgressFixture::SetUp();
        UseLevels({{"1_1", "1", "episode_1", "1_kitchen"}, {"2_1", "2", "episode_1", "2_mine"},
                   {"3_1", "3", "episode_1", "3_attic"}},
                  {{"1_kitchen", "TM", "doc"}, {"2_mine", "MRG", "doc"}, {"3_attic", "ML", ""}});
    }
};

TEST_F(SlotJsonTest, ANewSlotWritesTheGoldenText) {
    ROOT_Slot slot;
    EXPECT_EQ(slot.Serialize(), kNewSlotGolden);
}

TEST_F(SlotJsonTest, ANamedSlotKeepsItsName) {
    ROOT_Slot slot(std::string("Mia"));
    EXPECT_EQ(slot.playerName, "Mia");
    EXPECT_NE(slot.Serialize().find(R"("playerName":"Mia")"), std::string::npos);
}

TEST_F(SlotJsonTest, ASlotReadBackWritesTheSameText) {
    // The quotes need escaping and the name has a letter outside ASCII, so both must survive the
    // way out and back.
    ROOT_Slot slot(std::string("Zoë \"the\" player"));
    // Keys and list entries go in out of alphabetical order, so a reader that sorted them would be
    // noticed when the slot is written again.
    slot.achievements["zeta"] = 3;
    slot.achievements["alpha"] = 1;
    slot.achievementsStageRewardsTaken["zeta"] = 0;
    slot.seenAchievements.Add("zeta");
    slot.seenAchievements.Add("alpha");
    slot.unlockedAchievements.Add("StoryAchievementFirst");
    slot.lastPlayedLevel = "2_1";
    slot.showHints = false;
    slot.SetDifficulty(Root::Difficulty::Hard);
    slot.seenItems["pot"] = "seen";
    slot.seenUITutorials = {"tut_b", "tut_a"};
    slot.discoveredLocations.Add("2_mine");
    slot.purchasedCollectibles.Add("vase");
    slot.isIntroWatched = 2;
    // 0.3 has no exact float value, so the text must carry enough digits to give the same number,
    // and the same text, again.
    slot.soundVolume = 0.3f;
    auto& level = *slot.levelsDatas.find("1_1")->second;
    // Three different values, one of them the default -1, so that 0 is not mistaken for "not set".
    level.RootData().stars = {2, 0, -1};
    level.RootData().bestScore = 1234;
    level.RootData().completed = true;
    level.RootData().lastPlayedDate = *Root::ParseSaveDateTime("2024-02-29T13:45:07");
    // MechanicData gives the common base type. The cast yields null if the level has a record of
    // another mechanic, and the lines below would then read through it, hence the fatal check.
    auto* tm = dynamic_cast<TimeManagement::TM_LevelData*>(level.MechanicData());
    ASSERT_NE(tm, nullptr);
    tm->products = {3, 1};
    tm->visitedOperativeTargets = {"oven"};

    const std::string written = slot.Serialize();
    SaveReadReport report;
    auto read = SlotJsonConverter::Deserialize(written, report);
    ASSERT_NE(read, nullptr);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.Clean()) << report.problems.front();
    EXPECT_EQ(read->Serialize(), written);
    // Equal texts alone would also result if a value were lost before the first write, so two
    // values are checked directly.
    EXPECT_EQ(read->GetDifficulty(), Root::Difficulty::Hard);
    EXPECT_EQ(read->levelsDatas.find("1_1")->second->RootData().bestScore, 1234);
}

TEST_F(SlotJsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    SaveReadReport report;
    auto slot = SlotJsonConverter::Deserialize(
        R"({"saveVersion":"1.2","playerName":"Ola","futureMember":{"x":[1,2]},"levelsDatas":{}})", report);
    ASSERT_NE(slot, nullptr);
    // Neither the missing members nor the unknown futureMember count as problems, so a slot from a
    // build with more members can still be read.
    EXPECT_TRUE(report.Clean());
    EXPECT_EQ(slot->saveVersion, "1.2");
    EXPECT_EQ(slot->playerName, "Ola");
    EXPECT_EQ(slot->avatarId, "default_avatar");
    EXPECT_EQ(slot->academyDevelopmentLevel, 1);
    EXPECT_FLOAT_EQ(slot->musicVolume, 0.5f);
    EXPECT_EQ(slot->GetDifficulty(), Root::Difficulty::Medium);
    // The saved level list replaces the one the constructor made.
    EXPECT_TRUE(slot->levelsDatas.empty());
}

// The class name in the text only selects among known records, with or without the assembly name
// after the comma. Any other name, an empty one, a number or no name leaves the level without a
// record, while the slot and the level themselves are kept.
TEST_F(SlotJsonTest, OnlyKnownRecordClassesAreMadeFromTheSavedTypeName) {
    struct Case {
        std::string item2;
        bool recordMade;
    };
    const Case cases[] = {
        {R"({"$type":"TimeManagement.TM_LevelData, StoryGame","critter":2})", true},
        {R"({"$type":"TimeManagement.TM_LevelData","critter":2})", true},
        {R"({"$type":"System.IO.FileInfo, mscorlib","critter":2})", false},
        {R"({"$type":"TimeManagement.TM_Customer, StoryGame"})", false},
        {R"({"$type":"","critter":2})", false},
        {R"({"critter":2})", false},
        {R"({"$type":7})", false},
        {"null", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item2);
        // The log lives through the whole loop, so a warning from an earlier case would otherwise
        // be found in a later one.
        log.Clear();
        SaveReadReport report;
        auto slot = SlotJsonConverter::Deserialize(
            R"({"levelsDatas":{"1_1":{"_levelData":{"Item1":{"levelType":"TM"},"Item2":)" + c.item2 + "}}}}", report);
        ASSERT_NE(slot, nullptr);
        auto* record = slot->levelsDatas.find("1_1")->second->MechanicData();
        if (c.recordMade) {
            auto* tm = dynamic_cast<TimeManagement::TM_LevelData*>(record);
            ASSERT_NE(tm, nullptr);
            EXPECT_EQ(tm->critter, 2);
            EXPECT_TRUE(report.Clean());
        } else {
            EXPECT_EQ(record, nullptr);
            // A null record is a valid value, not damage: it gives no record either, but also no
            // problem and no warning.
            const bool isNull = c.item2 == "null";
            EXPECT_EQ(report.Clean(), isNull);
            EXPECT_EQ(log.Contains("unknown type", engine::LogLevel::Warning), !isNull);
        }
    }
}

TEST_F(SlotJsonTest, ValuesOfTheWrongKindKeepTheirDefaultsAndAreReported) {
    struct Case {
        const char* text;
        const char* problemFragment;
    };
    // Values are not bent to fit: 1.5 is not rounded, 99999999999 is beyond a 32-bit int, 7 is no
    // difficulty, and one wrong element is enough for a list to be reported.
    const Case cases[] = {
        {R"({"playerName":5})", "playerName"},
        {R"({"showHints":"yes"})", "showHints"},
        {R"({"premiumCurrency":1.5})", "premiumCurrency"},
        {R"({"premiumCurrency":99999999999})", "premiumCurrency"},
        {R"({"Difficulty":7})", "Difficulty"},
        {R"({"seenUITutorials":["a",3]})", "seenUITutorials"},
        {R"({"levelsDatas":{"1_1":{"_levelData":{"Item1":{"stars":"none"}}}}})", "stars"},
        {R"({"levelsDatas":{"1_1":{"_levelData":{"Item1":{"lastPlayedDate":"yesterday"}}}}})", "lastPlayedDate"},
        {R"({"levelsDatas":[1,2]})", "levelsDatas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveReadReport report;
        auto slot = SlotJsonConverter::Deserialize(c.text, report);
        ASSERT_NE(slot, nullptr);
        // Fatal, because the next check reads the first problem and there must be one.
        ASSERT_FALSE(report.Clean());
        EXPECT_NE(report.problems.front().find(c.problemFragment), std::string::npos) << report.problems.front();
        // These defaults are checked for each case, so a bad value in one member must not disturb
        // the others either.
        EXPECT_EQ(slot->playerName, "#blank_slot_name");
        EXPECT_TRUE(slot->showHints);
        EXPECT_EQ(slot->premiumCurrency, 0);
        EXPECT_EQ(slot->GetDifficulty(), Root::Difficulty::Medium);
    }
}

TEST_F(SlotJsonTest, TextThatIsNoSlotReadsAsNone) {
    for (const char* text : {"", "{not json", "[1,2,3]", "\"PlayerProfile\"", "null"}) {
        SCOPED_TRACE(text);
        SaveReadReport report;
        EXPECT_EQ(SlotJsonConverter::Deserialize(text, report), nullptr);
        // An empty text means that nothing was stored and is not reported. The others are,
        // including "null", which is valid JSON but no slot.
        EXPECT_EQ(report.Clean(), std::string(text).empty());
    }
}

// Valid JSON or not, a text past the limit is damage: it is reported and not parsed.
TEST_F(SlotJsonTest, ATextLongerThanAnySlotIsNotRead) {
    const std::string head = R"({"playerName":")", tail = R"("})";
    // The limit itself is still allowed; one byte more is refused.
    for (size_t size : {SlotJsonConverter::MaxTextBytes, SlotJsonConverter::MaxTextBytes + 1}) {
        SCOPED_TRACE(size);
        // The name fills whatever head and tail leave over: they take 15 and 2 bytes, so it has
        // size - 17 letters. Both texts are valid JSON, and only their length can make the
        // difference.
        const std::string text = head + std::string(size - head.size() - tail.size(), 'n') + tail;
        ASSERT_EQ(text.size(), size);
        SaveReadReport report;
        auto slot = SlotJsonConverter::Deserialize(text, report);
        const bool fits = size <= SlotJsonConverter::MaxTextBytes;
        EXPECT_EQ(slot != nullptr, fits);
        EXPECT_EQ(report.Clean(), fits);
        if (!fits) {
            // The problem names the actual size, so the log shows how far over the limit the text
            // was.
            EXPECT_NE(report.problems.front().find(std::to_string(size)), std::string::npos);
        }
    }
}

TEST_F(SlotJsonTest, BrokenStoredSlotsFailCleanlyAndWhatCanBeReadIsRead) {
    struct Case {
        const char* fixture;
        const char* problem;
        bool read;
    };
    const Case cases[] = {
        {"too_deep", "The slot text is too deeply nested (more than 256 levels).", false},
        {"wrong_type", "ROOT_Slot.playerName has an unreadable value: [\"Ola\"]", true},
        {"not_object", "The slot text is not a JSON object.", false},
        {"truncated", "The slot text is not valid JSON at byte", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string text = testsupport::BrokenJson("slot", c.fixture);
        ASSERT_FALSE(text.empty());
        SaveReadReport report;
        auto slot = SlotJsonConverter::Deserialize(text, report);
        ASSERT_FALSE(report.Clean());
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the problem begins with the expected text. What follows, such as the byte position,
        // is left open.
        EXPECT_EQ(report.problems.front().rfind(c.problem, 0), 0u) << report.problems.front();
        // A problem may quote the value it could not read, so its length has to stay bounded
        // however large that value is.
        for (const std::string& problem : report.problems) EXPECT_LE(problem.size(), 400u) << problem.substr(0, 400);
        ASSERT_EQ(slot != nullptr, c.read);
        // Only the wrong_type case gets past this line, so the checks below are about that fixture
        // alone.
        if (!slot) continue;
        // The defaults would be 0.0 and 0, so these two values prove that reading went on around
        // the broken name.
        EXPECT_EQ(slot->saveVersion, "1.0");
        EXPECT_EQ(slot->premiumCurrency, 5);
        EXPECT_EQ(slot->playerName, "#blank_slot_name");
        // Problems are listed in the order they are met: the slot's own member first, then the one
        // inside level 1_1, which is prefixed with the level's id.
        ASSERT_EQ(report.problems.size(), 2u);
        EXPECT_EQ(report.problems[1], "Level 1_1: ROOT_LevelData.bestScore has an unreadable value: \"high\"");
        const auto& level = slot->levelsDatas.find("1_1")->second->RootData();
        // Damage is confined to one member: bestScore falls back to 0, but completed from the same
        // record is kept.
        EXPECT_TRUE(level.completed);
        EXPECT_EQ(level.bestScore, 0);
    }
}

TEST_F(SlotJsonTest, AStoredSlotNestedTooDeeplyIsKeptUnderABackupKeyAtStart) {
    const std::string deep = testsupport::BrokenJson("slot", "too_deep");
    Store().SetString("PlayerProfile0", deep);
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    // Assigned inside the check so that an exception from the start ends the test here and the
    // lines below do not use a null profile.
    ASSERT_NO_THROW(profile = StartProfile());
    EXPECT_TRUE(log.Contains("too deeply nested", engine::LogLevel::Error));
    // The backup holds the stored text unchanged, so what could not be read is not lost when the
    // slot's own key is written again.
    EXPECT_EQ(Store().GetString("PlayerProfile0_backup"), deep);
    EXPECT_EQ(profile->SlotsCount(), 1);
}

TEST_F(SlotJsonTest, BrokenTextInANameIsWrittenWithoutThrowing) {
    // The byte C3 opens a two-byte UTF-8 sequence that never ends here, so the name is not valid
    // UTF-8.
    ROOT_Slot slot(std::string("bad\xC3"));
    std::string text;
    EXPECT_NO_THROW(text = slot.Serialize());
    // The text must still be readable as a slot. How the broken byte is written is left open.
    EXPECT_NE(SlotJsonConverter::Deserialize(text), nullptr);
}

}  // namespace

namespace {

TEST_F(SlotJsonTest, ResourcesAndTheirTagCopiesReadBackUnchanged) {
    // The same fragment serves as input and as expected output, so the order of members, resources
    // and tags has to come back exactly. The value is 250 in the main list and 100 in the copy
    // under the tag, which shows that neither is filled from the other.
    const std::string resources =
        R"("resources":{"_resources":{"virtual_currency":{"name":"virtual_currency","tags":["currency","shop"],"value":250},)"
        R"("crowns":{"name":"crowns","tags":[],"value":2}},"_tagsSets":{"currency":[{"name":"virtual_currency",)"
        R"("tags":["currency","shop"],"value":100}]}})";
    auto slot = SlotJsonConverter::Deserialize("{" + resources + "}");
    ASSERT_NE(slot, nullptr);
    ASSERT_EQ(slot->resources.Resources().size(), 2u);
    // The copy kept under a tag is the value the resource had when it was tagged.
    EXPECT_EQ(slot->resources.Resources().find("virtual_currency")->second.value, 250);
    EXPECT_EQ(slot->resources.TagsSets().find("currency")->second.front().value, 100);
    EXPECT_NE(slot->Serialize().find(resources), std::string::npos);
}

TEST_F(SlotJsonTest, ManyLevelRecordsReadBackInTheirSavedOrder) {
    // Enough levels for the save's objects to be looked up through their index, in an order
    // that is neither sorted nor reversed.
    std::vector<Root::ROOT_StoryLevelList::Level> levels;
    std::vector<std::string> ids;
    for (int i = 0; i < 60; ++i) {
        // 37 and 60 have no common factor, so the 60 steps hit each number from 0 to 59 once: 0,
        // 37, 14, 51 and so on. A repeated id would make the lists differ in length.
        ids.push_back("1_" + std::to_string((i * 37) % 60));
        levels.push_back({ids.back(), std::to_string(i + 1), "episode_1", "1_kitchen"});
    }
    UseLevels(levels, {{"1_kitchen", "TM", "doc"}});
    ROOT_Slot slot;
    // One record differs from the rest, so a lookup that returned the wrong level would show after
    // reading.
    slot.levelsDatas.find("1_37")->second->RootData().bestScore = 37;
    const std::string written = slot.Serialize();

    SaveReadReport report;
    auto read = SlotJsonConverter::Deserialize(written, report);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(report.Clean()) << report.problems.front();
    std::vector<std::string> readIds;
    for (auto& [id, entry] : read->levelsDatas) readIds.push_back(id);
    // Checked apart from the text below, so that a wrong order is reported as a list of ids.
    EXPECT_EQ(readIds, ids);
    EXPECT_EQ(read->levelsDatas.find("1_37")->second->RootData().bestScore, 37);
    EXPECT_EQ(read->Serialize(), written);
}

TEST_F(SlotJsonTest, ARepeatedMemberKeepsItsFirstPlaceAndItsLastValue) {
    auto j = Root::SaveJson::parse(R"({"b":1,"a":2,"b":3})");
    EXPECT_EQ(j.dump(), R"({"b":3,"a":2})");
    // Removing the first member moves the others forward, and the new one must be added at the
    // end, not in the freed place.
    j.erase("b");
    j["c"] = 1;
    EXPECT_EQ(j.dump(), R"({"a":2,"c":1})");
}

TEST_F(SlotJsonTest, SavedDatesAreWholeSecondsWithoutAZone) {
    struct Case {
        const char* text;
        const char* written;  // null: not a date
    };
    // A fraction of a second is accepted and cut off, not rounded. Refused are a 29 February
    // outside a leap year, hour 24, a space in place of the T, a zone letter and an empty text.
    const Case cases[] = {{"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
                          {"2024-02-29T23:59:59", "2024-02-29T23:59:59"},
                          {"2024-03-01T08:05:09.1234567", "2024-03-01T08:05:09"},
                          {"2023-02-29T00:00:00", nullptr},
                          {"2024-01-01T24:00:00", nullptr},
                          {"2024-01-01 10:00:00", nullptr},
                          {"2024-01-01T10:00:00Z", nullptr},
                          {"", nullptr}};
    for (const Case& c : cases) {
        auto parsed = Root::ParseSaveDateTime(c.text);
        if (!c.written) {
            EXPECT_FALSE(parsed.has_value()) << c.text;
            // There is no value to format for a text that is no date, so the case ends here.
            continue;
        }
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(Root::FormatSaveDateTime(*parsed), c.written);
    }
}

}  // namespace
