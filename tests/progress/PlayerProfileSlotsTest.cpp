/*
 * Runs the player profile against a settings store and checks how slots are created, selected,
 * deleted, saved and recovered. Slots are texts under PlayerProfile0 and up, next to the
 * selectedSlot index and keys of other code, so the tests inspect both the profile's answers and
 * the raw store. StartProfile reads what the store holds at that moment, so start-up rows are
 * planted before it. Announcements arrive through the hub and are cleared before the step being
 * measured. Recovery tests use a persistent store and look at what reached the disk.
 */
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "ProgressFixture.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/SlotJsonConverter.h"
#include "support/SettingsFile.h"

namespace {

using progress_test::ProgressFixture;
using Root::ROOT_PlayerProfile;
using Root::ROOT_Slot;
using Value = engine::SettingsStore::Value;

class PlayerProfileSlotsTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(3);
        // Subscribed before a test starts its profile, so the announcement made during start-up is
        // recorded too.
        hub->PlayerProfileSelected.Add([this](const std::string& name) { selectedNames.push_back(name); });
    }
    // Keys other parts of the game keep in the same store.
    void PutForeignKeys() {
        Store().SetString("LANGUAGE", "pl");
        Store().SetFloat("MUSIC_VOLUME_KEY", 0.25f);
        Store().SetInt("RatePopupShown_1_2", 1);
        // Kept as typed values, so the later comparison also notices a changed kind, not just a
        // changed number or text.
        foreign = {{"LANGUAGE", Value(std::string("pl"))},
                   {"MUSIC_VOLUME_KEY", Value(0.25f)},
                   {"RatePopupShown_1_2", Value(1)}};
    }
    void ExpectForeignKeysUntouched() {
        for (auto& [key, value] : foreign) {
            auto stored = Store().Get(key);
            // A missing key ends this helper before the empty optional is dereferenced; the
            // calling test carries on.
            ASSERT_TRUE(stored.has_value()) << key;
            EXPECT_EQ(*stored, value) << key;
        }
    }
    std::string SlotText(int index) { return Store().GetString("PlayerProfile" + std::to_string(index)); }

    std::vector<std::string> selectedNames;
    std::vector<std::pair<std::string, Value>> foreign;
};

TEST_F(PlayerProfileSlotsTest, AFirstStartWritesOneBlankSlotAndTheProfileKeys) {
    PutForeignKeys();
    auto profile = StartProfile();
    EXPECT_EQ(profile->SlotsCount(), 1);
    EXPECT_EQ(profile->SelectedSlotIndex(), 0);
    EXPECT_EQ(profile->CurrentName(), "#blank_slot_name");
    EXPECT_EQ(Store().GetString("version"), "1");
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Store().GetInt("selectedSlot", -1), 0);
    EXPECT_EQ(Store().GetInt("FIRST_LAUNCH_KEY", -1), 0);
    EXPECT_EQ(KeysWithPrefix("PlayerProfile"), std::vector<std::string>{"PlayerProfile0"});
    // The four are version, selectedSlot, FIRST_LAUNCH_KEY and PlayerProfile0. With the three
    // foreign keys that makes 7, and any stray key would raise the count.
    EXPECT_EQ(Store().All().size(), 4u + foreign.size());
    ExpectForeignKeysUntouched();
    EXPECT_EQ(selectedNames, std::vector<std::string>{"#blank_slot_name"});
    // With three kitchen levels the last is 1_3, while a blank slot begins at 1_1.
    EXPECT_EQ(profile->LastLevel(), std::optional<std::string>("1_3"));
    EXPECT_EQ(profile->CurrentLevel(), "1_1");
}

TEST_F(PlayerProfileSlotsTest, TheStoredSelectedSlotIsSelectedAndAnnouncedOnce) {
    for (int i = 0; i < 3; ++i) Store().SetString("PlayerProfile" + std::to_string(i), ROOT_Slot("P" + std::to_string(i)).Serialize());
    Store().SetInt("selectedSlot", 2);
    // A stored 0 marks a game that has been started before, hence FirstLaunch() is false below.
    Store().SetInt("FIRST_LAUNCH_KEY", 0);
    auto profile = StartProfile();
    EXPECT_EQ(profile->SlotsNames(), (std::vector<std::string>{"P0", "P1", "P2"}));
    EXPECT_EQ(profile->SelectedSlotIndex(), 2);
    // Just one name: slot 0 is not announced on the way to slot 2.
    EXPECT_EQ(selectedNames, std::vector<std::string>{"P2"});
    EXPECT_FALSE(profile->FirstLaunch());
}

TEST_F(PlayerProfileSlotsTest, FourSlotsAreCreatedSelectedDeletedAndResetTouchingOnlySlotKeys) {
    PutForeignKeys();
    // Shares the prefix of the slot keys without being one, so neither deleting nor resetting may
    // remove it.
    Store().SetString("PlayerProfile0_backup", "kept");
    auto profile = StartProfile();
    // The blank slot from start-up already takes the first of four places, so Ann, Bo and Cy fit
    // and Dee is dropped.
    for (const char* name : {"Ann", "Bo", "Cy", "Dee"}) profile->AddSlot(name);
    EXPECT_EQ(profile->SlotsCount(), 4);
    EXPECT_FALSE(profile->AreThereAnyAvailableSlots());
    EXPECT_EQ(profile->SlotsNames(), (std::vector<std::string>{"#blank_slot_name", "Ann", "Bo", "Cy"}));
    profile->Save(false);
    profile->SelectLastSlot();
    EXPECT_EQ(profile->CurrentName(), "Cy");
    EXPECT_EQ(KeysWithPrefix("PlayerProfile"),
              (std::vector<std::string>{"PlayerProfile0", "PlayerProfile0_backup", "PlayerProfile1", "PlayerProfile2",
                                        "PlayerProfile3"}));

    selectedNames.clear();
    profile->DeleteSlot(3);  // the selected one
    EXPECT_EQ(profile->SlotsNames(), (std::vector<std::string>{"#blank_slot_name", "Ann", "Bo"}));
    // Index 3 no longer exists, so the selection falls back to the new last slot, 2, and Bo is
    // announced.
    EXPECT_EQ(profile->SelectedSlotIndex(), 2);
    EXPECT_EQ(selectedNames, std::vector<std::string>{"Bo"});
    EXPECT_EQ(KeysWithPrefix("PlayerProfile"),
              (std::vector<std::string>{"PlayerProfile0", "PlayerProfile0_backup", "PlayerProfile1", "PlayerProfile2"}));
    // Slots before the deleted one keep their index and text.
    EXPECT_NE(SlotText(1).find(R"("playerName":"Ann")"), std::string::npos);

    profile->DeleteSlot(0);  // not the selected one: the selected index now names the next slot
    EXPECT_EQ(profile->SlotsNames(), (std::vector<std::string>{"Ann", "Bo"}));
    // Bo moves from index 2 to 1 and stays selected. The highest slot key disappears, because
    // slots are stored without gaps.
    EXPECT_EQ(profile->SelectedSlotIndex(), 1);
    EXPECT_EQ(KeysWithPrefix("PlayerProfile"),
              (std::vector<std::string>{"PlayerProfile0", "PlayerProfile0_backup", "PlayerProfile1"}));

    profile->ResetAll();
    EXPECT_EQ(profile->SlotsNames(), std::vector<std::string>{"#blank_slot_name"});
    EXPECT_EQ(profile->SelectedSlotIndex(), 0);
    // A reset brings back a single blank slot, and only keys that name a slot are removed.
    EXPECT_EQ(KeysWithPrefix("PlayerProfile"), (std::vector<std::string>{"PlayerProfile0", "PlayerProfile0_backup"}));
    EXPECT_EQ(Store().GetString("PlayerProfile0_backup"), "kept");
    ExpectForeignKeysUntouched();
}

TEST_F(PlayerProfileSlotsTest, DeletingTheOnlySlotLeavesOneBlankSlot) {
    auto profile = StartProfile();
    profile->CurrentName("Solo");
    profile->Save(false);
    // Index 5 names no slot, yet with a single slot left it is replaced by a blank one all the
    // same. With two slots, an index outside the list changes nothing, as the table in the next
    // test shows.
    profile->DeleteSlot(5);
    EXPECT_EQ(profile->SlotsNames(), std::vector<std::string>{"#blank_slot_name"});
    EXPECT_EQ(KeysWithPrefix("PlayerProfile"), std::vector<std::string>{"PlayerProfile0"});
    // The old name must be gone from the stored text as well, not only from the list in memory.
    EXPECT_EQ(SlotText(0).find("Solo"), std::string::npos);
}

// Whatever is deleted, a valid slot is selected afterwards (read back and prepared when it
// changed), the stored selection names it, and the change is announced once.
TEST_F(PlayerProfileSlotsTest, DeletingKeepsAValidPreparedSelectionAndAnnouncesTheChange) {
    struct Case {
        const char* name;
        std::vector<std::string> slots;
        int selected, deleted;
        std::vector<std::string> left;
        std::string current;
        // Names sent by PlayerProfileSelected. The list is empty when the same player stays
        // selected, as when Ann is deleted before Cy and only the index drops from 2 to 1.
        std::vector<std::string> announced;
        // How often PlayerProfileChanged fires: once when a slot is removed, even if the selected
        // player stays, and not at all for an index outside the list.
        int changes;
    };
    const std::vector<Case> cases = {
        {"a slot before the selected one", {"Ann", "Bo", "Cy"}, 2, 0, {"Bo", "Cy"}, "Cy", {}, 1},
        {"the selected slot in the middle", {"Ann", "Bo", "Cy"}, 1, 1, {"Ann", "Cy"}, "Cy", {"Cy"}, 1},
        {"a slot after the selected one", {"Ann", "Bo", "Cy"}, 0, 2, {"Ann", "Bo"}, "Ann", {}, 1},
        {"the only slot", {"Ann"}, 0, 0, {"#blank_slot_name"}, "#blank_slot_name", {"#blank_slot_name"}, 1},
        {"an index outside the list", {"Ann", "Bo"}, 1, 7, {"Ann", "Bo"}, "Bo", {}, 0},
    };
    int changes = 0;
    // Subscribed once, outside the loop; one subscription per case would count the same change
    // several times.
    hub->PlayerProfileChanged.Add([&changes] { ++changes; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the store and the registry lets every case start from one blank slot.
        Store().DeleteAll();
        ResetRegistry();
        auto profile = StartProfile();
        // The blank slot takes the first name of the list, and the others are added behind it.
        profile->CurrentName(c.slots[0]);
        for (size_t i = 1; i < c.slots.size(); ++i) profile->AddSlot(c.slots[i]);
        // Saved before selecting, since SelectSlot reads the slot's text from the store.
        profile->Save(false);
        profile->SelectSlot(c.selected);
        profile->Save(false);
        selectedNames.clear();
        // Setting up the case fires changes too; only those caused by the deletion count.
        changes = 0;
        profile->DeleteSlot(c.deleted);
        EXPECT_EQ(profile->SlotsNames(), c.left);
        // Stops here on null, before the selected slot's name is asked for.
        ASSERT_NE(profile->SelectedSlot(), nullptr);
        EXPECT_EQ(profile->CurrentName(), c.current);
        // The stored index must already name the new selection, without a further save by the
        // test.
        EXPECT_EQ(Store().GetInt("selectedSlot", -1), profile->SelectedSlotIndex());
        EXPECT_EQ(selectedNames, c.announced);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(PlayerProfileSlotsTest, AddingAFifthSlotOrSelectingOutsideTheListChangesNothing) {
    auto profile = StartProfile();
    // Six more slots are offered to a profile that has one; the list stops growing at the maximum.
    for (int i = 0; i < 6; ++i) profile->AddSlot("X" + std::to_string(i));
    EXPECT_EQ(profile->SlotsCount(), ROOT_PlayerProfile::MAX_SLOTS_NUMBER);
    selectedNames.clear();
    // Four slots have the indices 0 to 3, so 4 is the first one outside; -1 covers the other end.
    for (int index : {4, 9, -1}) profile->SelectSlot(index);
    EXPECT_EQ(profile->SelectedSlotIndex(), 0);
    EXPECT_TRUE(selectedNames.empty());
}

TEST_F(PlayerProfileSlotsTest, SelectingPutsThePlayerAtTheLastOpenUnfinishedLevel) {
    struct Case {
        // One pair for each kitchen level, in order from 1_1 to 1_3.
        std::vector<std::pair<bool, bool>> unlockedCompleted;
        std::string expected;
    };
    // The last level that is unlocked but not completed wins: in the second row 1_1 and 1_3 both
    // qualify and 1_3 is chosen. With none, as in the last two rows, the player is put at 1_1.
    const Case cases[] = {
        {{{true, true}, {true, false}, {false, false}}, "1_2"},
        {{{true, false}, {true, true}, {true, false}}, "1_3"},
        {{{true, true}, {true, true}, {true, true}}, "1_1"},
        {{{false, false}, {false, false}, {false, false}}, "1_1"},
    };
    auto profile = StartProfile();
    for (const Case& c : cases) {
        ROOT_Slot slot;
        int i = 0;
        // Pairs are matched to levels by iteration order, so each row needs as many pairs as the
        // fixture has levels, three.
        for (auto& [id, entry] : slot.levelsDatas) {
            entry->RootData().unlocked = c.unlockedCompleted[static_cast<size_t>(i)].first;
            entry->RootData().completed = c.unlockedCompleted[static_cast<size_t>(i)].second;
            ++i;
        }
        // Planted directly in the store; selecting slot 0 must read it again although that slot is
        // selected already.
        Store().SetString("PlayerProfile0", slot.Serialize());
        // Clears the answer of the previous case. The last two rows both expect 1_1, so a leftover
        // would pass unnoticed.
        profile->SetCurrentLevelWithoutLogic("");
        profile->SelectSlot(0);
        EXPECT_EQ(profile->CurrentLevel(), c.expected);
    }
}

TEST_F(PlayerProfileSlotsTest, TwoSavesInARowWriteTheSameValues) {
    auto profile = StartProfile();
    profile->AddSlot("Eve");
    profile->Save(false);
    auto first = Store().All();
    profile->ForcedSave(false);
    // Comparing the whole store shows that serialising again gives identical text and that no key
    // is added by a second save.
    EXPECT_EQ(Store().All(), first);
}

TEST_F(PlayerProfileSlotsTest, ANameWithASeparatorAndALineBreakIsReportedAndKeptOnOneLine) {
    UsePersistentStore();
    auto profile = StartProfile();
    profile->AddSlot("Ann;\nLee");
    profile->SelectLastSlot();
    ASSERT_TRUE(profile->Save(false));
    // The line break became one space and the semicolon stayed.
    EXPECT_EQ(profile->CurrentName(), "Ann; Lee");
    EXPECT_TRUE(log.Contains("Profile name had line breaks", engine::LogLevel::Warning));
    profile->CurrentName("Kim\r\nO'Neil;");
    // Each break character is replaced on its own, so \r\n leaves two spaces.
    EXPECT_EQ(profile->CurrentName(), "Kim  O'Neil;");

    auto stored = StoredOnDisk();
    const auto& text = std::get<std::string>(stored.at("PlayerProfile1"));
    // The rename to Kim has not been saved, so the disk still holds the name from the save above.
    EXPECT_EQ(Root::SlotJsonConverter::Deserialize(text)->playerName, "Ann; Lee");
    EXPECT_EQ(Root::SlotJsonConverter::Deserialize(std::get<std::string>(stored.at("PlayerProfile0")))->playerName,
              "#blank_slot_name");
}

TEST_F(PlayerProfileSlotsTest, UnreadableSlotTextIsReportedAndKeptUnderABackupKey) {
    UsePersistentStore();
    // Two sorts of damage: this text is not JSON at all, while slot 2 below is valid JSON with
    // text where a number belongs.
    Store().SetString("PlayerProfile0", "{ this is not json");
    Store().SetString("PlayerProfile1", ROOT_Slot(std::string("Good")).Serialize());
    Store().SetString("PlayerProfile2", R"({"playerName":"Half","premiumCurrency":"lots"})");
    ASSERT_TRUE(Store().Save());

    std::shared_ptr<ROOT_PlayerProfile> profile;
    ASSERT_NO_THROW(profile = StartProfile());
    EXPECT_TRUE(log.Contains("PlayerProfile0 could not be read", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("PlayerProfile2 could not be read", engine::LogLevel::Error));
    // What can be read is kept: slot 2 keeps its name, while slot 0 yields nothing and becomes a
    // blank slot.
    EXPECT_EQ(profile->SlotsNames(), (std::vector<std::string>{"#blank_slot_name", "Good", "Half"}));

    // The test has not saved since starting the profile, so the backups must have reached the disk
    // during start-up.
    auto stored = StoredOnDisk();
    EXPECT_EQ(std::get<std::string>(stored.at("PlayerProfile0_backup")), "{ this is not json");
    EXPECT_EQ(std::get<std::string>(stored.at("PlayerProfile2_backup")), R"({"playerName":"Half","premiumCurrency":"lots"})");
    EXPECT_EQ(Root::SlotJsonConverter::Deserialize(std::get<std::string>(stored.at("PlayerProfile1")))->playerName, "Good");
    EXPECT_NE(Root::SlotJsonConverter::Deserialize(std::get<std::string>(stored.at("PlayerProfile0"))), nullptr);

    // Later damage of the same slot gets a backup of its own; the first is never overwritten.
    Store().SetString("PlayerProfile0", "also broken");
    // Selecting reads the damaged text again. The name PlayerProfile0_backup is taken, so this
    // text goes to PlayerProfile0_backup2.
    profile->SelectSlot(0);
    profile->Save(true);
    stored = StoredOnDisk();
    EXPECT_EQ(std::get<std::string>(stored.at("PlayerProfile0_backup")), "{ this is not json");
    EXPECT_EQ(std::get<std::string>(stored.at("PlayerProfile0_backup2")), "also broken");
}

// Rows the store cannot read as their kind still hold a player's slot: the profile reads what it
// can from their text, and keeps the text under a backup key before the start-up save replaces
// the row. A backup row of the wrong kind is somebody's progress too and is never written over.
TEST_F(PlayerProfileSlotsTest, SlotRowsOfTheWrongKindAreReadAndKeptUnderABackupKey) {
    struct Case {
        // Pasted into the statement as it stands, so the quotes are part of the value and NULL
        // goes without them.
        std::string sqlKind;
        std::string sqlValue;
        std::string text;  // the row's value as text
        std::string name;  // the slot read from it
    };
    const std::string kim = ROOT_Slot(std::string("Kim")).Serialize();
    const std::string lee = ROOT_Slot(std::string("Lee")).Serialize();
    const std::string max = ROOT_Slot(std::string("Max")).Serialize();
    using testsupport::SqlQuoted;
    // Builds an SQLite blob literal, two hex digits per byte; "K", 0x4B, becomes x'4b'.
    auto hex = [](const std::string& bytes) {
        std::string out = "x'";
        // Unsigned, because a negative char from a multi-byte character would index outside the
        // digit table.
        for (unsigned char c : bytes) {
            const char* digits = "0123456789abcdef";
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out + "'";
    };
    // Slot text marked as an int, slot text without a kind, a bare number marked as a string, and
    // a blob marked as a float. Only the number cannot be read as a slot and gives a blank one;
    // its backup is the text "12".
    const Case cases[] = {
        {"'int'", SqlQuoted(kim), kim, "Kim"},
        {"NULL", SqlQuoted(lee), lee, "Lee"},
        {"'string'", "12", "12", "#blank_slot_name"},
        {"'float'", hex(max), max, "Max"},
    };
    UsePersistentStore();
    Store().Close();  // the table is made; the rows come from another tool
    // Occupies the first backup name of slot 0 with a row of the wrong kind, which forces that
    // slot's own backup to the second name.
    std::string sql = "INSERT INTO settings VALUES('PlayerProfile0_backup', 'int', 'an older backup');";
    for (size_t i = 0; i < std::size(cases); ++i)
        sql += "INSERT INTO settings VALUES('PlayerProfile" + std::to_string(i) + "', " + cases[i].sqlKind + ", " +
               cases[i].sqlValue + ");";
    testsupport::RunSql(saveFolder / "settings.sqlite", sql);
    ASSERT_TRUE(Store().Open(saveFolder));

    auto profile = StartProfile();
    EXPECT_EQ(profile->SlotsNames(), (std::vector<std::string>{"Kim", "Lee", "#blank_slot_name", "Max"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(log.Contains("PlayerProfile" + std::to_string(i) + " could not be read", engine::LogLevel::Error)) << i;

    // The rows are read from the file directly, so pending background writes have to be finished
    // first.
    ASSERT_TRUE(Store().FinishBackgroundSaves());
    auto rows = testsupport::ReadRows(saveFolder / "settings.sqlite");
    EXPECT_EQ(rows["PlayerProfile0_backup"].kind, "int");
    EXPECT_EQ(rows["PlayerProfile0_backup"].bytes, "an older backup");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].sqlKind);
        const std::string key = "PlayerProfile" + std::to_string(i);
        // Slot 0 finds its first backup name in use; the other slots get the plain one.
        const std::string backup = key + (i == 0 ? "_backup2" : "_backup");
        EXPECT_EQ(rows[backup].kind, "string");
        EXPECT_EQ(rows[backup].bytes, cases[i].text);
        // The slot's own row has been replaced by a proper string row that parses again.
        EXPECT_EQ(rows[key].kind, "string");
        auto slot = Root::SlotJsonConverter::Deserialize(rows[key].bytes);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->playerName, cases[i].name);
    }

    // The rows are the game's own now: the next start reads them cleanly and adds no backup.
    const size_t rowCount = rows.size();
    // The current profile and the initialised flag are static, so both are reset to imitate a new
    // start of the game.
    Root::ROOT_PlayerProfile::SetCurrent(nullptr);
    Root::ROOT_PlayerProfile::IsPPInitialized() = false;
    Store().Close();
    ASSERT_TRUE(Store().Open(saveFolder));
    // The older backup still has the wrong kind and is still listed as unreadable, yet the start
    // below must log no error about it.
    EXPECT_TRUE(Store().Unreadable().contains("PlayerProfile0_backup"));
    log.Clear();
    StartProfile();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_TRUE(Store().FinishBackgroundSaves());
    // An unchanged row count shows that no second round of backups was written.
    EXPECT_EQ(testsupport::ReadRows(saveFolder / "settings.sqlite").size(), rowCount);
}

// Reading a slot is more than parsing it: whatever throws on the way, the text is kept.
TEST_F(PlayerProfileSlotsTest, AFailureWhileReadingASlotIsCaughtAndItsTextKept) {
    UsePersistentStore();
    const std::string kim = ROOT_Slot(std::string("Kim")).Serialize();
    Store().SetString("PlayerProfile0", kim);
    ASSERT_TRUE(Store().Save());
    // The text parses well; the failure comes from the conversion step that follows.
    Root::ROOT_ProgressServices::Get().convertToCurrentVersion = [](ROOT_Slot&) {
        throw std::runtime_error("converter fell over");
    };
    Root::ROOT_PlayerProfile::IsPPInitialized() = true;  // converters run at once

    std::shared_ptr<ROOT_PlayerProfile> profile;
    ASSERT_NO_THROW(profile = StartProfile());
    EXPECT_TRUE(log.Contains("converter fell over", engine::LogLevel::Error));
    // Kim was parsed before the converter threw, so the player keeps the slot instead of getting a
    // blank one.
    EXPECT_EQ(profile->CurrentName(), "Kim");
    EXPECT_EQ(std::get<std::string>(StoredOnDisk().at("PlayerProfile0_backup")), kim);
}

TEST_F(PlayerProfileSlotsTest, ASlotKeyAfterAGapIsReadAsTheNextSlotWithoutLeavingADuplicate) {
    Store().SetString("PlayerProfile0", ROOT_Slot(std::string("A")).Serialize());
    Store().SetString("PlayerProfile2", ROOT_Slot(std::string("C")).Serialize());
    auto profile = StartProfile();
    EXPECT_EQ(profile->SlotsNames(), (std::vector<std::string>{"A", "C"}));
    // C, read from PlayerProfile2, is now stored as PlayerProfile1. Had the old key stayed, the
    // next start would have found C twice.
    EXPECT_EQ(KeysWithPrefix("PlayerProfile"), (std::vector<std::string>{"PlayerProfile0", "PlayerProfile1"}));
}

}  // namespace
