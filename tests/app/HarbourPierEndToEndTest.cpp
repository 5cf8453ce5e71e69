// The harbour's second day, where guests also use the east pier's places: the fish scale (a
// measure spot), the bathing hut (a changing room), the lodge (a hotel room), the chapel (a
// funeral), the visitors' bench (a visit) and the net rack (a simple service), whose service
// opens the lodge, and a rowing boat at its mooring; on the back line a smoker (a cooker). A fresh
// save's autoplay plays the day alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"

namespace {

using testsupport::FindLine;
using testsupport::LogLine;
using testsupport::Played;

const testsupport::SharedRun kPier{"HarbourPier", "--level 5_2 --autoplay --seed 3 --fixed-dt 0.05 --frames 5000"};
TEST(SharedRun, HarbourPier) { ASSERT_FALSE(kPier.Play().lines.empty()) << "the game logged nothing"; }

const std::string kReached = "Path Walker reached target: ";

// The first guest (any walker but the worker) that reached the place; empty when none did.
std::string GuestAt(const std::vector<LogLine>& lines, const std::string& place) {
    for (const LogLine& line : lines)
        if (line.size() > 5 && line[2] == kReached && line[5] == place && line[4] != "mia") return line[4];
    return "";
}

// Most pier places take the money as they serve (payment Auto): the guest leaves by the gangway
// as usual. The bathing hut has its swimmer pay there (Here): he checks out at the hut and Mia
// takes the money at the hut, not at the cash box. Where nobody pays (payment None) the guest is
// sent out by a forced leave, which takes the forced way out. No pier guest goes to the cash box.
const char* const kPaid = "CustomerDespawn";
const char* const kNotPaid = "CustomerForceDespawn";

struct Place {
    const char* name;
    const char* inside;  // where the guest goes in to use it; empty for an open place
    const char* exit;
    bool paysHere = false;  // checks out at the place, billed there by Mia
};

TEST(HarbourPierEndToEnd, EachPierPlaceHasAGuestServedThereWhoLeavesAsItsPaymentSays) {
    const Played played = kPier.Read();
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const std::vector<LogLine>& lines = played.lines;
    const Place places[] = {
        {"Measure_Spot", "", kPaid},  {"Changing_Room", "Changing_Room_Inside", kPaid, true},
        {"Hotel_Room", "Hotel_Room_Inside", kPaid}, {"Funeral", "Funeral_Inside", kNotPaid},
        {"Visit_Bench", "", kNotPaid}, {"Net_Rack", "", kPaid},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const std::string guest = GuestAt(lines, place.name);
        ASSERT_NE(guest, "") << testsupport::Tail(lines);
        const size_t arrived = FindLine(lines, {kReached, guest, place.name});
        EXPECT_LT(FindLine(lines, {"Order complete.", guest, "True"}, arrived), lines.size()) << guest << " was not served";
        if (*place.inside) {
            EXPECT_LT(FindLine(lines, {kReached, guest, place.inside}, arrived), lines.size()) << guest << " never went in";
        }
        const size_t checkout = FindLine(lines, {"Customer checked out.", guest}, arrived);
        const size_t left = FindLine(lines, {kReached, guest, place.exit}, arrived);
        EXPECT_LT(left, lines.size()) << guest << " left another way";
        if (place.paysHere) {
            ASSERT_LT(checkout, left) << guest << " did not pay at the place";
            EXPECT_LT(FindLine(lines, {kReached, "mia", place.name}, checkout), left) << "Mia did not bill " << guest << " there";
            EXPECT_EQ(FindLine(lines, {kReached, guest, "CashBox"}, arrived), lines.size()) << guest << " went to the cash box";
        } else {
            EXPECT_EQ(checkout, lines.size()) << guest;
        }
        // Served, the guest leaves content, forced out or not.
        EXPECT_EQ(FindLine(lines, {"Customer hearts changed: ", guest, "0"}, arrived), lines.size()) << guest;
    }
}

TEST(HarbourPierEndToEnd, TheNetIsMendedWithoutAnItemAndOnlyThenTheLodgeTakesAGuest) {
    const Played played = kPier.Read();
    const std::vector<LogLine>& lines = played.lines;
    const std::string mender = GuestAt(lines, "Net_Rack");
    ASSERT_NE(mender, "") << testsupport::Tail(lines);
    const size_t asked = FindLine(lines, {"Customer ordered.", mender});
    ASSERT_LT(asked, lines.size());
    const LogLine& order = lines[asked];
    EXPECT_TRUE(order.size() < 7 || order[6].find_first_not_of(' ') == std::string::npos) << order[6];
    const size_t mended = FindLine(lines, {"Simple service complete.", "Success", "True"}, asked);
    ASSERT_LT(mended, lines.size()) << testsupport::Tail(lines);
    const size_t lodged = FindLine(lines, {kReached, GuestAt(lines, "Hotel_Room"), "Hotel_Room"});
    EXPECT_LT(mended, lodged);
}

// The rower is served in the boat, rows out and is brought back to the mooring by the parking;
// only then does the boat let the rower step off (it walks again), content.
TEST(HarbourPierEndToEnd, TheRowerIsServedInTheBoatAndStepsOffOnlyWhenItIsBackContent) {
    const Played played = kPier.Read();
    const std::vector<LogLine>& lines = played.lines;
    const std::string rower = GuestAt(lines, "Rowing_Boat");
    ASSERT_NE(rower, "") << testsupport::Tail(lines);
    const size_t served = FindLine(lines, {"Order complete.", rower, "True"}, FindLine(lines, {kReached, rower, "Rowing_Boat"}));
    ASSERT_LT(served, lines.size()) << testsupport::Tail(lines);
    EXPECT_LT(FindLine(lines, {"Actor started playing animation.", rower, "walk"}, served), lines.size()) << "never stepped off";
    EXPECT_EQ(FindLine(lines, {"Customer hearts changed: ", rower, "0"}, served), lines.size());
    EXPECT_EQ(FindLine(lines, {"Customer checked out.", rower}, served), lines.size()) << "rowers pay as served";
}

TEST(HarbourPierEndToEnd, TheDayIsWonWithTwoStarsOrMoreAndNoError) {
    const Played played = kPier.Read();
    const std::vector<LogLine>& lines = played.lines;
    ASSERT_LT(FindLine(lines, {"Level complete.", "5_2", "True"}), lines.size()) << testsupport::Tail(lines);
    ASSERT_TRUE(played.slot.is_object()) << "no stored profile";
    const nlohmann::json record = testsupport::LevelRecord(played.slot, "5_2");
    int earned = 0;
    for (const auto& star : record["stars"]) earned += star.get<int>() >= 0 ? 1 : 0;
    EXPECT_GE(earned, 2) << played.slot["levelsDatas"]["5_2"].dump();
    std::string errors;
    for (const LogLine& line : lines)
        if (line.size() > 2 && line[1] == "Error") errors += line[2] + "\n";
    EXPECT_EQ(errors, "");
}

// The autoplay ends the tutorial on a payment as it starts, and says so with its trigger.
TEST(HarbourPierEndToEnd, TheTutorialOnAPaymentStartsWhenAGuestPays) {
    const Played played = kPier.Read();
    EXPECT_LT(FindLine(played.lines, {"Customer checked out."}), played.lines.size());
    EXPECT_NE(played.run.output.find("harbour_paid CustomerPaid"), std::string::npos);
}

// The smoker's herring is hung in, smoked, taken out before it chars and served; the tutorial
// on a done cooker starts as it is done.
TEST(HarbourPierEndToEnd, TheSmokerSmokesAHerringThatIsTakenOutAndServedAndItsTutorialStarts) {
    const Played played = kPier.Read();
    const std::vector<LogLine>& lines = played.lines;
    const size_t cooking = FindLine(lines, {"Cooker changed state.", "Smoker", "Cooking", "null", "herring"});
    ASSERT_LT(cooking, lines.size()) << "the smoker never started";
    const size_t done = FindLine(lines, {"Cooker changed state.", "Smoker", "Done", "null", "herring"}, cooking);
    ASSERT_LT(done, lines.size()) << "the herring was never smoked";
    const size_t picked = FindLine(lines, {"Operative picked item.", "mia", "herring"}, done);
    ASSERT_LT(picked, lines.size()) << "the smoked herring was not taken out";
    EXPECT_EQ(FindLine(lines, {"Cooker changed state.", "Smoker", "Burned"}, cooking), lines.size()) << "a herring charred";
    size_t served = lines.size();
    for (size_t i = picked; i < lines.size() && served == lines.size(); ++i)
        if (lines[i].size() > 7 && lines[i][2] == "Order service." && lines[i][7].find("herring") != std::string::npos) served = i;
    EXPECT_LT(served, lines.size()) << "no herring was served";
    EXPECT_NE(played.run.output.find("harbour_smoker OnCookerDone"), std::string::npos);
}

// Before the first sailor asks for a smoked herring (the script's fifth order), Mia points the
// smoker out; the autoplay taps the hint through and the day goes on.
TEST(HarbourPierEndToEnd, TheSmokerIsPointedOutBeforeTheFirstSmokedHerringIsOrdered) {
    const std::vector<LogLine>& lines = kPier.Read().lines;
    const std::vector<std::string> hint = {"Timeline event started.", "Root::TimelineEventTUTORIALHINT"};
    const size_t pointed = FindLine(lines, hint, FindLine(lines, {"Item enabled: ", "Smoker"}));
    ASSERT_LT(pointed, lines.size()) << "the smoker was not pointed out";
    size_t orders = 0;
    for (size_t i = 0; i < pointed; ++i)
        orders += lines[i].size() > 4 && lines[i][2] == "Timeline event started." && lines[i][4] == "TimeManagement::TimelineEventORDER";
    EXPECT_EQ(orders, 4u);
    EXPECT_EQ(FindLine(lines, hint, pointed + 1), lines.size()) << "pointed out twice";
    EXPECT_LT(FindLine(lines, {"Level complete.", "5_2", "True"}, pointed), lines.size());
}

}  // namespace
