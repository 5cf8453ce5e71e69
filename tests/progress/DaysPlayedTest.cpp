/*
 * Checks when a recorded play opens a new calendar day, how the plays of a day are counted per
 * level, and which clock supplies the day. The fixture collects the flag of each NewDay event
 * while the tests pass dated plays to RecordLevelPlayed. The length of that list tells how many
 * days were opened, and a true in it marks a day reached after a gap. The clock test needs no
 * profile and runs on a time manager in a world of its own.
 */
#include <chrono>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "core/ROOT_TimeManager.h"
#include "progress/SaveDateTime.h"
#include "progress/SlotJsonConverter.h"

namespace {

using namespace std::chrono;
using progress_test::ProgressFixture;

// The result is dereferenced unchecked, so text must be a date that ParseSaveDateTime accepts.
Root::SaveDateTime At(const char* text) { return *Root::ParseSaveDateTime(text); }

struct Play {
    const char* level;
    const char* when;
};

struct DaysCase {
    const char* name;
    std::vector<Play> plays;
    std::vector<bool> newDays;  // the flag of each NewDay raised, in order
};

class DaysPlayedTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(3);
        // Subscribed before the profile starts, so a day raised by the start itself would be
        // collected too.
        hub->NewDay.Add([this](bool away) { newDays.push_back(away); });
        profile = StartProfile();
        profile->UnlockLevel("1_1");
        profile->UnlockLevel("1_2");
    }
    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    std::vector<bool> newDays;
};

// The calendar date decides, not the hours between plays: 23:50 and 00:05 are 15 minutes apart and
// open two days, while 10:00 and 23:59:59 on one date open one. From 1 March to 3 March the second
// flag is true. A play dated earlier than the last one opens nothing.
TEST_F(DaysPlayedTest, TheFirstPlayOfEachCalendarDayOpensANewDay) {
    // In the last case 1_1 was last played on 1 March, but 1_2 on 2 March, so the third play opens
    // no day. Comparing 1_1 only with its own date would give a third flag.
    const std::vector<DaysCase> cases = {
        {"first play ever", {{"1_1", "2026-03-01T10:00:00"}}, {false}},
        {"same day again", {{"1_1", "2026-03-01T10:00:00"}, {"1_2", "2026-03-01T23:59:59"}}, {false}},
        {"next day, just after midnight", {{"1_1", "2026-03-01T23:50:00"}, {"1_1", "2026-03-02T00:05:00"}}, {false, false}},
        {"a day missed", {{"1_1", "2026-03-01T12:00:00"}, {"1_2", "2026-03-03T12:00:00"}}, {false, true}},
        {"across a month end", {{"1_1", "2026-02-28T12:00:00"}, {"1_1", "2026-03-01T08:00:00"}}, {false, false}},
        {"clock turned back", {{"1_1", "2026-03-05T12:00:00"}, {"1_2", "2026-03-04T12:00:00"}}, {false}},
        {"latest play of any level counts", {{"1_1", "2026-03-01T12:00:00"}, {"1_2", "2026-03-02T12:00:00"},
                                              {"1_1", "2026-03-02T18:00:00"}}, {false, false}},
    };
    for (const DaysCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one profile, so both levels go back to never played; otherwise the
        // newest date of one case would decide the first flag of the next.
        for (const char* id : {"1_1", "1_2"}) {
            profile->GetLevelData(id)->lastPlayedDate = Root::MinSaveDateTime();
            profile->GetLevelData(id)->todaysPlaysCount = 0;
        }
        newDays.clear();
        for (const Play& p : c.plays) profile->RecordLevelPlayed(p.level, At(p.when));
        EXPECT_EQ(newDays, c.newDays);
    }
}

TEST_F(DaysPlayedTest, PlaysOfTheDayAreCountedPerLevelAndSaved) {
    profile->RecordLevelPlayed("1_1", At("2026-03-01T09:00:00"));
    profile->RecordLevelPlayed("1_1", At("2026-03-01T21:00:00"));
    profile->RecordLevelPlayed("1_2", At("2026-03-01T21:30:00"));
    EXPECT_EQ(profile->GetLevelData("1_1")->todaysPlaysCount, 2);
    EXPECT_EQ(profile->GetLevelData("1_2")->todaysPlaysCount, 1);
    // The first play on a new date starts the level's count again at 1 instead of making it 3.
    profile->RecordLevelPlayed("1_1", At("2026-03-02T07:00:00"));
    EXPECT_EQ(profile->GetLevelData("1_1")->todaysPlaysCount, 1);

    // The test asks for no save, so recording the play must itself have written the slot.
    auto slot = Root::SlotJsonConverter::Deserialize(Store().GetString("PlayerProfile0"));
    ASSERT_TRUE(slot);
    const Root::ROOT_LevelData& stored = slot->levelsDatas.find("1_1")->second->RootData();
    EXPECT_EQ(Root::FormatSaveDateTime(stored.lastPlayedDate), "2026-03-02T07:00:00");
    EXPECT_EQ(stored.todaysPlaysCount, 1);
}

TEST_F(DaysPlayedTest, AStartOfALevelThatIsNotInTheSlotStillOpensTheDay) {
    // Raising the day does not depend on a level record to keep the date in.
    profile->RecordLevelPlayed("9_9", At("2026-03-01T09:00:00"));
    EXPECT_EQ(newDays, std::vector<bool>{false});
}

TEST(DayClock, WithoutADateFromTheServiceTheDeviceDayIsUsed) {
    engine::World world;
    auto* clock = world.CreateObject("clock")->AddComponent<Root::ROOT_TimeManager>();
    // An empty date leaves CurrentDateTime at the no-connection value, which must not be taken for
    // the day; DayClockNow has to follow the device instead.
    clock->ReceiveDate(std::nullopt);  // no service: the game clock has no date
    ASSERT_EQ(clock->CurrentDateTime(), Root::ROOT_TimeManager::NoConnectionDate());
    const auto device = Root::ROOT_TimeManager::DeviceLocalNow();
    const auto day = clock->DayClockNow();
    // The two clocks are read one after the other, so a small difference either way is allowed.
    EXPECT_LE(abs(duration_cast<seconds>(day - device).count()), 5);

    // Once the clock has a date, DayClockNow returns exactly that and no longer the device's.
    clock->TestDateNow("2026-03-04T15:30:00");
    EXPECT_EQ(clock->DayClockNow(), *Root::ROOT_TimeManager::ParseDateTime("2026-03-04T15:30:00"));
}

}  // namespace
