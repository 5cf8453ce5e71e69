/*
 * Follows a saved slot from its stored text to its converted state and back into the store. Most
 * tests put fixture text under the key of slot 0, start a profile, step the world so that a
 * waiting conversion can run, and then look at the slot, the log and what is saved again. Others
 * build a manager by hand and feed it recording converters, to see order and outcomes without a
 * profile. The last ones check the version helpers and the repair of ConvertV1 by themselves.
 * Converters have to be added before the manager prepares its list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ProgressFixture.h"
#include "core/Reach.h"
#include "progress/ConvertV1.h"
#include "progress/ROOT_SaveManager.h"
#include "progress/ROOT_Slot.h"
#include "progress/SlotJsonConverter.h"

namespace {

using progress_test::ProgressFixture;
using progress_test::RoutineHostMainManager;
using Root::BaseConverter;
using Root::ROOT_SaveManager;
using Root::ROOT_Slot;

// Binary mode keeps the bytes as they are in the file, since one test compares the stored backup
// with this text exactly. A missing file gives an empty text, which fails the test here but does
// not stop it, because a fatal assertion cannot be used in a function that returns a value.
std::string ReadSaveFixture(const std::string& name) {
    std::ifstream in(std::string(GAME_TEST_FIXTURES_DIR) + "/saves/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

// The ids come out in the order of levelsDatas, so comparisons with a literal list check the order
// of the levels as well as their flags.
std::vector<std::string> UnlockedIds(const ROOT_Slot& slot) {
    std::vector<std::string> ids;
    for (auto& [id, data] : slot.levelsDatas)
        if (data->RootData().unlocked) ids.push_back(id);
    return ids;
}

// Records the versions whose steps ran; may fail after changing the slot.
struct StepConverter : BaseConverter {
    // The list is borrowed, not owned, and may be null when a test does not care which steps ran.
    // Otherwise it must outlive any call to Convert.
    StepConverter(std::string version, std::vector<std::string>* ran, bool fails = false)
        : version_(std::move(version)), ran_(ran), fails_(fails) {}
    std::string Version() const override { return version_; }
    void Convert(ROOT_Slot& slot) override {
        // Recorded before the failure check, so a failing step counts as one that ran.
        if (ran_) ran_->push_back(version_);
        if (!fails_) return;
        // Both changes come before the throw, so a slot that was not put back would show them. The
        // slot must hold level 2_4: without it, at() throws an error with another text than the
        // one the test looks for in the log.
        slot.playerName = "half converted";
        slot.levelsDatas.at("2_4")->RootData().unlocked = true;
        throw std::runtime_error("the disk said no");
    }
    std::string version_;
    std::vector<std::string>* ran_;
    bool fails_;
};

// Two episodes on two locations, the first with six levels: the story the fixture saves were
// written against.
class SaveConversionTest : public ProgressFixture {
protected:
    // Init of the manager is left to each test, because some add converters of their own first.
    void SetUp() override {
        ProgressFixture::SetUp();
        std::vector<Root::ROOT_StoryLevelList::Level> levels;
        for (int i = 1; i <= 6; ++i) levels.push_back({"1_" + std::to_string(i), std::to_string(i), "episode_1", "1_kitchen"});
        // The second field goes on counting across the episodes: 2_1 gets "7" and 2_4 gets "10".
        for (int i = 1; i <= 4; ++i) levels.push_back({"2_" + std::to_string(i), std::to_string(6 + i), "episode_2", "2_garden"});
        UseLevels(levels, {{"1_kitchen", "TM", "kitchen_gameplay"}, {"2_garden", "TM", "garden_gameplay"}});
        auto* base = world->CreateObject("base");
        base->AddComponent<RoutineHostMainManager>();
        saves = base->AddComponent<ROOT_SaveManager>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(0.016f);
    }
    // The profile started on a store holding the text as slot 0, conversions done.
    std::shared_ptr<Root::ROOT_PlayerProfile> StartWith(const std::string& text) {
        // The text has to be in the store before the profile starts, as the start is what reads
        // it. The two frames afterwards give the waiting conversion time to run.
        Store().SetString("PlayerProfile0", text);
        auto profile = StartProfile();
        Frames(2);
        return profile;
    }
    // Reads the stored text through the real reader instead of searching it. A missing key gives
    // an empty text, which reads as no slot and so also ends as "<unreadable>".
    std::string StoredVersion(const std::string& key) {
        auto slot = Root::SlotJsonConverter::Deserialize(Store().GetString(key, ""));
        return slot ? slot->saveVersion : "<unreadable>";
    }
    // A second manager, not the one of the base object, to build by hand.
    ROOT_SaveManager& Manager() { return *world->CreateObject("converters")->AddComponent<ROOT_SaveManager>(); }
    // Belongs to the world and is set anew by SetUp, so a copy taken before a TearDown must not be
    // used after it.
    ROOT_SaveManager* saves = nullptr;
};

TEST_F(SaveConversionTest, AFixtureSaveOfEachVersionIsReadAsItsVersionNeeds) {
    // The two lists differ only in 1_4, the level the repair opens between the completed 1_3 and
    // the already open 1_5.
    const std::vector<std::string> repaired = {"1_1", "1_2", "1_3", "1_4", "1_5"};
    const std::vector<std::string> asWritten = {"1_1", "1_2", "1_3", "1_5"};
    struct Case {
        std::string file, name, version;
        std::vector<std::string> unlocked;
        std::string warning;  // "" for none
    } cases[] = {
        // Older than ConvertV1: level 4 is opened behind the completed 3, level 6 stays shut.
        {"slot_v0_0.json", "Ada", "0.1", repaired, ""},
        // Written by this format already: ConvertV1 runs again and changes nothing.
        {"slot_v0_1.json", "Ben", "0.1", {"1_1", "1_2", "1_3"}, ""},
        // Written by a newer build: not converted, not stamped back to 0.1.
        {"slot_v0_7.json", "Cy", "0.7", asWritten, "Slot of save version 0.7 is newer than this game's 0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The framework calls SetUp once per test, not once per case, so the loop rebuilds the
        // world itself. Tearing down first keeps the calls paired: the first round ends the
        // framework's own SetUp, and the framework ends the last one made here.
        TearDown();
        SetUp();
        // The cases without a warning expect a count of zero, so anything logged while setting up
        // must not be counted.
        log.Clear();
        saves->Init();
        auto profile = StartWith(ReadSaveFixture(c.file));
        ROOT_Slot* slot = profile->SelectedSlot();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->playerName, c.name);
        EXPECT_EQ(slot->saveVersion, c.version);
        EXPECT_EQ(UnlockedIds(*slot), c.unlocked);
        if (c.warning.empty()) {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        } else {
            EXPECT_TRUE(log.Contains(c.warning, engine::LogLevel::Warning));
        }
        // Saving must write the version the slot has now: 0.0 has become 0.1 in the store, while
        // 0.7 stays 0.7.
        profile->Save(false);
        EXPECT_EQ(StoredVersion("PlayerProfile0"), c.version);
    }
}

TEST_F(SaveConversionTest, AConsistentSlotKeepsItsUnlockAnimationsToPlay) {
    saves->Init();
    auto profile = StartWith(ReadSaveFixture("slot_v0_1.json"));
    // 1_3 was opened but its unlock animation has not played yet: the repair must not eat it.
    EXPECT_FALSE(profile->GetLevelData("1_3")->unlockAnimationPlayed);
    // Shows that the step did run on this slot. Without it, the flag above would also survive if
    // the conversion had been skipped.
    EXPECT_TRUE(log.Contains("ConvertV1", engine::LogLevel::Info));
}

TEST_F(SaveConversionTest, AFailingConverterLeavesTheSlotAsReadAndSaysSo) {
    const std::string text = ReadSaveFixture("slot_v0_0.json");
    // Read during start-up (the conversion waits for the profile) and read once it is ready.
    for (bool readOnceReady : {false, true}) {
        SCOPED_TRACE(readOnceReady ? "read once ready" : "read during start-up");
        TearDown();
        SetUp();
        UsePersistentStore();
        // Version 0.2 sorts after the 0.1 of ConvertV1, so one step has already succeeded and
        // changed the slot when this one throws. It is added before Init so that it is in the list
        // when the versions are prepared.
        saves->AddConverter(std::make_unique<StepConverter>("0.2", nullptr, true));
        saves->Init();
        std::shared_ptr<Root::ROOT_PlayerProfile> profile;
        if (readOnceReady) {
            // The profile first starts on a store without this text. The text is put in
            // afterwards, and selecting slot 0 makes the ready profile read it.
            profile = StartProfile();
            Store().SetString("PlayerProfile0", text);
            profile->SelectSlot(0);
        } else {
            profile = StartWith(text);
        }
        ROOT_Slot* slot = profile->SelectedSlot();
        ASSERT_NE(slot, nullptr);
        // ConvertV1 ran before the failing step; its changes went back with the rest.
        EXPECT_EQ(slot->playerName, "Ada");
        // The version goes back too. If it stayed at 0.1, the slot would claim a repair that was
        // undone.
        EXPECT_EQ(slot->saveVersion, "0.0");
        // Neither 1_4, opened by ConvertV1, nor 2_4, opened by the failing step, may be left in
        // the list.
        EXPECT_EQ(UnlockedIds(*slot), (std::vector<std::string>{"1_1", "1_2", "1_3", "1_5"}));
        EXPECT_TRUE(log.Contains("Converting a slot of save version 0.0 to 0.2 failed (the disk said no)",
                                 engine::LogLevel::Error));
        // A failed conversion does not block saving; the slot is stored with its old version.
        ASSERT_TRUE(profile->Save(false));
        EXPECT_EQ(StoredVersion("PlayerProfile0"), "0.0");
        // A read that can keep the text keeps it as it was stored.
        if (readOnceReady) {
            // Compared as a whole text, so a backup written from the parsed slot would not do if
            // it differed in a single byte.
            EXPECT_EQ(std::get<std::string>(StoredOnDisk().at("PlayerProfile0_backup")), text);
        }
    }
}

TEST_F(SaveConversionTest, AVersionTextThatIsNoVersionIsReadAsItIs) {
    saves->Init();
    std::string text = ReadSaveFixture("slot_v0_0.json");
    // Five characters are replaced: the three of the version and its two quotes. If the fixture
    // had no such text, find would give npos and replace would throw, so the test cannot pass on
    // an unchanged save.
    text.replace(text.find("\"0.0\""), 5, "\"zero\"");
    auto profile = StartWith(text);
    EXPECT_EQ(profile->SelectedSlot()->saveVersion, "zero");
    // 1_4 is still shut, so no step ran on a slot whose place in the version order is unknown.
    EXPECT_EQ(UnlockedIds(*profile->SelectedSlot()), (std::vector<std::string>{"1_1", "1_2", "1_3", "1_5"}));
    EXPECT_TRUE(log.Contains("There is no converter for this version: \"zero\"", engine::LogLevel::Warning));
}

TEST_F(SaveConversionTest, ConvertersRunInNumericVersionOrderFromTheSlotsOwn) {
    std::vector<std::string> ran;
    ROOT_SaveManager& manager = Manager();
    // Added out of order on purpose. Sorted as text they would come out as 0.10, 0.2, 0.9; as
    // numbers 10 is the largest second part and comes last.
    for (const char* v : {"0.10", "0.2", "0.9"}) manager.AddConverter(std::make_unique<StepConverter>(v, &ran));
    manager.PrepareConverters();
    EXPECT_EQ(manager.SaveVersions(), (std::vector<std::string>{"0.2", "0.9", "0.10"}));
    EXPECT_EQ(manager.CurrentVersion(), "0.10");
    // A step runs when its version is not below the slot's. For 0.2.5 the step 0.2 is lower and is
    // skipped, and 0.9 is the first to run; for 0.10 only the last step remains.
    struct Case {
        std::string from;
        std::vector<std::string> steps;
    } cases[] = {
        {"0.0", {"0.2", "0.9", "0.10"}},
        {"0.9", {"0.9", "0.10"}},  // its own step again: converters must be repeatable
        {"0.2.5", {"0.9", "0.10"}},
        {"0.10", {"0.10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ran.clear();
        ROOT_Slot slot;
        slot.saveVersion = c.from;
        const ROOT_SaveManager::Result result = manager.ConvertToCurrentVersion(slot);
        EXPECT_EQ(result.outcome, ROOT_SaveManager::Outcome::Converted);
        EXPECT_EQ(ran, c.steps);
        EXPECT_EQ(slot.saveVersion, "0.10");
    }
}

TEST_F(SaveConversionTest, WithoutConvertersEverySlotIsAtTheDefaultVersion) {
    ROOT_SaveManager& manager = Manager();
    manager.PrepareConverters();
    EXPECT_EQ(manager.CurrentVersion(), "0.0");
    ROOT_Slot slot;
    // A new slot is at 0.0, the same as the manager's version here, so the outcome is Converted
    // although there is no step to run. Only a higher version, such as 0.1 below, counts as Newer.
    EXPECT_EQ(manager.ConvertToCurrentVersion(slot).outcome, ROOT_SaveManager::Outcome::Converted);
    slot.saveVersion = "0.1";
    EXPECT_EQ(manager.ConvertToCurrentVersion(slot).outcome, ROOT_SaveManager::Outcome::Newer);
    EXPECT_EQ(slot.saveVersion, "0.1");
}

// 0.2.0 means the same version as 0.2, since a missing part counts as zero. The converter added
// first keeps the place, and the error names the later one.
TEST_F(SaveConversionTest, ConvertersWithoutAVersionOrForATakenOneAreLeftOut) {
    ROOT_SaveManager& manager = Manager();
    std::vector<std::string> ran;
    manager.AddConverter(std::make_unique<StepConverter>("0.2", &ran));
    manager.AddConverter(std::make_unique<StepConverter>("0.2.0", &ran));
    manager.AddConverter(std::make_unique<StepConverter>("v3", &ran));
    manager.PrepareConverters();
    EXPECT_EQ(manager.SaveVersions(), (std::vector<std::string>{"0.2"}));
    EXPECT_TRUE(log.Contains("Two save converters lead to version 0.2.0", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("A save converter has no usable version (\"v3\")", engine::LogLevel::Error));
}

TEST_F(SaveConversionTest, TheGamesConvertersEndAtConvertV1) {
    saves->Init();
    saves->Init();  // once only
    EXPECT_EQ(saves->SaveVersions(), (std::vector<std::string>{Root::ConvertV1::VERSION}));
    EXPECT_EQ(saves->CurrentVersion(), "0.1");
    EXPECT_EQ(Root::Reach<ROOT_SaveManager>(), saves);
}

// Missing parts count as zero, so 0.1 equals 0.1.0 and 0.0 is below 0.0.1. A text that is no
// version sorts below any real one, even 0.0, and two such texts are compared as text.
TEST(SaveVersion, PartsCompareAsNumbers) {
    struct Case {
        std::string a, b;
        int sign;
    } cases[] = {
        {"0.2", "0.10", -1}, {"0.10", "0.2", 1}, {"0.1", "0.1", 0},  {"0.1", "0.1.0", 0}, {"1", "0.99", 1},
        {"0.0", "0.0.1", -1}, {"zero", "0.0", -1}, {"0.0", "", 1},    {"a", "b", -1},      {"b", "b", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        const int got = BaseConverter::CompareByVersion(c.a, c.b);
        // Only the sign is compared, because a comparison may return any positive or negative
        // number. For got = -8 this gives 0 - 1 = -1.
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
    }
}

TEST(SaveVersion, OnlyDotSeparatedNumbersAreVersions) {
    EXPECT_EQ(BaseConverter::ParseVersion("0.10"), (std::vector<int>{0, 10}));
    EXPECT_EQ(BaseConverter::ParseVersion("3"), (std::vector<int>{3}));
    EXPECT_EQ(BaseConverter::ParseVersion("1.2.3"), (std::vector<int>{1, 2, 3}));
    // The last entry would fit a 32-bit int, yet it is refused, so a part is also limited in
    // length.
    for (const char* bad : {"", ".", "1.", ".1", "1..2", "a.1", "-1", "1.2b", " 1", "1234567890"})
        EXPECT_FALSE(BaseConverter::ParseVersion(bad)) << '"' << bad << '"';
}

// The repair on its own, against stories of one or two episodes.
class ConvertV1Test : public ProgressFixture {
protected:
    // A second count of 0 gives a story of one episode. Both episodes use the same location, so
    // the location cannot tell them apart.
    void UseEpisodes(int first, int second) {
        std::vector<Root::ROOT_StoryLevelList::Level> levels;
        for (int i = 1; i <= first; ++i) levels.push_back({"1_" + std::to_string(i), "", "episode_1", "1_kitchen"});
        for (int i = 1; i <= second; ++i) levels.push_back({"2_" + std::to_string(i), "", "episode_2", "1_kitchen"});
        UseLevels(levels, {{"1_kitchen", "TM", "kitchen_gameplay"}});
    }
};

TEST_F(ConvertV1Test, OpensWhatThePlayerHasEarnedBeforeTheLastOpenLevel) {
    struct Case {
        const char* what;
        int first, second;
        // The list opened holds only what the repair should add, in story order, not the levels
        // open afterwards. In the last case 1_2 lies between completed levels of the earlier
        // episode and 2_3 follows the completed 2_2, so both are added before the open 2_4.
        std::vector<std::string> completed, unlocked, opened;
    } cases[] = {
        {"a gap behind completed levels", 10, 0, {"1_1", "1_2", "1_3"}, {"1_1", "1_2", "1_3", "1_5"}, {"1_4"}},
        {"only the first level open", 10, 0, {}, {"1_1"}, {}},
        {"nothing open", 10, 0, {}, {}, {}},
        {"consistent", 10, 0, {"1_1", "1_2"}, {"1_1", "1_2", "1_3"}, {}},
        {"an untouched episode before the last open level", 3, 3, {"2_1"}, {"2_1", "2_2"}, {"1_1"}},
        {"the last open level's episode has nothing completed", 3, 3, {"1_1", "1_2", "1_3"}, {"1_1", "1_2", "1_3", "2_2"}, {}},
        {"a whole earlier episode and the run before the last", 3, 4, {"1_1", "1_3", "2_1", "2_2"},
         {"1_1", "1_3", "2_1", "2_2", "2_4"}, {"1_2", "2_3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        UseEpisodes(c.first, c.second);
        auto profile = StartProfile();
        ROOT_Slot& slot = *profile->SelectedSlot();
        for (auto& id : c.unlocked) slot.levelsDatas.at(id)->RootData().unlocked = true;
        for (auto& id : c.completed) slot.levelsDatas.at(id)->RootData().completed = true;
        // Taken from the slot instead of the case, so the expected result starts from what is
        // really open before the repair.
        const std::vector<std::string> before = UnlockedIds(slot);
        Root::ConvertV1 convert;
        EXPECT_EQ(convert.LevelsToUnlock(slot), c.opened);
        convert.Convert(slot);
        std::vector<std::string> expected = before;
        for (auto& id : c.opened) expected.push_back(id);
        // The expected list has the opened levels at its end, while the slot gives them in their
        // places, so both are sorted before comparing.
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> after = UnlockedIds(slot);
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, expected);
        // A level opened by the repair is marked as if its animation had been shown, unlike one
        // the player has just opened, whose flag stays false.
        for (auto& id : c.opened) EXPECT_TRUE(slot.levelsDatas.at(id)->RootData().unlockAnimationPlayed) << id;
        // A second pass finds nothing more to open.
        EXPECT_TRUE(convert.LevelsToUnlock(slot).empty());
    }
}

}  // namespace
