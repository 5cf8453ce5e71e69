// The built game plays the café's levels by itself with --autoplay: headless, with no input
// but the way through the screens, and what it did is read back from its CSV log and its save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SharedRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using testsupport::FindLine;
using testsupport::Flag;
using testsupport::LevelRecord;
using testsupport::Tail;
using testsupport::LogLine;
using testsupport::LogLines;

using testsupport::Played;

Played Play(const fs::path& folder, const std::string& args, const std::string& script = {}) {
    return testsupport::PlayInto(folder, args, script);
}


// The CSV's lines whose log type is Error, as text.
std::string ErrorLines(const std::vector<LogLine>& lines) {
    std::string text;
    for (const LogLine& line : lines)
        if (line.size() > 1 && line[1] == "Error") {
            for (const std::string& cell : line) text += cell + ";";
            text += "\n";
        }
    return text;
}


// The lines follow one another in the log; at ends on the last one found.
testing::AssertionResult InOrder(const std::vector<LogLine>& lines, const std::vector<std::vector<std::string>>& steps,
                                 size_t& at) {
    for (const std::vector<std::string>& step : steps) {
        const size_t found = FindLine(lines, step, at);
        if (found >= lines.size())
            return testing::AssertionFailure() << step[0] << " " << step[1] << " missing after line " << at
                                               << "; the log ends:\n" << Tail(lines);
        at = found;
    }
    return testing::AssertionSuccess();
}

// Star n (from 1) was reached at some difficulty.
bool HasStar(const nlohmann::json& record, size_t n) {
    return record.is_object() && record.contains("stars") && record["stars"].is_array() && record["stars"].size() >= n &&
           record["stars"][n - 1].get<int>() >= 0;
}

// What the café's waiting lines did, read from the log: who waited on a queue spot and then
// reached the counter it stands behind, and who timed out on a spot while that counter stood
// free. A counter is held from its guest's arrival until that guest reaches an exit or the
// next guest arrives; a level's end frees every counter.
struct CafeQueues {
    std::vector<std::string> calledForward;
    std::vector<std::string> timedOutBesideAFreeCounter;
};

CafeQueues ReadCafeQueues(const std::vector<LogLine>& lines) {
    const std::map<std::string, std::string> counterOf = {{"Queue_1", "Counter_1"}, {"Queue_2", "Counter_2"}};
    struct Since {
        std::string who;
        double at = 0;
    };
    struct Timeout {
        std::string guest, spot;
        double from = 0, at = 0;
    };
    std::map<std::string, Since> holder;                                    // counter -> its guest
    std::map<std::string, std::vector<std::pair<double, double>>> held;  // counter -> held spans
    std::map<std::string, Since> waiting;                                   // guest -> its spot
    std::vector<Timeout> timeouts;
    CafeQueues result;
    auto release = [&](const std::string& counter, double at) {
        auto it = holder.find(counter);
        if (it == holder.end()) return;
        held[counter].emplace_back(it->second.at, at);
        holder.erase(it);
    };
    double now = 0;
    for (const LogLine& line : lines) {
        if (line.size() < 5) continue;
        try {
            now = std::stod(line[0]);
        } catch (const std::exception&) {
            continue;
        }
        const std::string& message = line[2];
        if (message == "Path Walker reached target: " && line.size() > 5) {
            const std::string& guest = line[4];
            const std::string& target = line[5];
            // Workers carry no number; guests are named with one.
            if (guest.empty() || !std::isdigit(static_cast<unsigned char>(guest.back()))) continue;
            if (target.rfind("Counter_", 0) == 0) {
                release(target, now);
                holder[target] = {guest, now};
                if (waiting.erase(guest)) result.calledForward.push_back(guest);
            } else if (counterOf.count(target)) {
                waiting[guest] = {target, now};
            } else if (target == "CustomerDespawn" || target == "CustomerForceDespawn") {
                for (const auto& entry : counterOf)
                    if (holder.count(entry.second) && holder[entry.second].who == guest) release(entry.second, now);
                waiting.erase(guest);
            }
        } else if (message.rfind("Customer timeout.", 0) == 0) {
            auto it = waiting.find(line[4]);
            if (it != waiting.end()) {
                timeouts.push_back({it->first, it->second.who, it->second.at, now});
                waiting.erase(it);
            }
        } else if (message == "Level complete.") {
            for (const auto& entry : counterOf) release(entry.second, now);
            waiting.clear();
        }
    }
    for (const auto& entry : counterOf) release(entry.second, now);
    for (const Timeout& timeout : timeouts) {
        std::vector<std::pair<double, double>> spans = held[counterOf.at(timeout.spot)];
        std::sort(spans.begin(), spans.end());
        // Held without a break (a frame's slack) from the guest's arrival to its timeout?
        double coveredTo = timeout.from;
        for (const auto& [from, to] : spans)
            if (from <= coveredTo + 0.06 && to > coveredTo) coveredTo = to;
        if (coveredTo + 1e-6 < timeout.at) result.timedOutBesideAFreeCounter.push_back(timeout.guest);
    }
    return result;
}

// A café level from the command line, played by the autoplay alone; one run for the tests
// that read it.
const testsupport::SharedRun kLevel1_1Run{"Level1_1Autoplay", "--level 1_1 --autoplay --seed 11 --fixed-dt 0.05 --frames 9000"};

TEST(SharedRun, Level1_1Autoplay) { ASSERT_FALSE(kLevel1_1Run.Play().lines.empty()) << "the game logged nothing"; }

// The tests of a run read it once each.
class ReadsRun : public ::testing::Test {
protected:
    explicit ReadsRun(const testsupport::SharedRun& run) : played_(std::make_unique<Played>(run.Read())) {}
    std::unique_ptr<Played> played_;
};

class AutoplayLevel1_1 : public ReadsRun {
protected:
    AutoplayLevel1_1() : ReadsRun(kLevel1_1Run) {}
};

TEST_F(AutoplayLevel1_1, PlaysItselfToAStarWithoutErrors) {
    const Played& played = *played_;
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const auto& lines = played.lines;
    size_t at = 0;
    ASSERT_TRUE(InOrder(lines, {{"Level started", "1_1"}, {"GameplayStarted", "1_1"}, {"GameplayFinished", "1_1"},
                                {"Level complete.", "1_1"}, {"Popup show.", "SummaryPopup"}},
                        at));
    // Up to its summary the level logs no error. (The map after it reports the levels of the
    // merge and match-3 locations, whose mechanics this game does not have yet.)
    EXPECT_EQ(ErrorLines(std::vector<LogLine>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(at) + 1)), "");
    const nlohmann::json record = LevelRecord(played.slot, "1_1");
    EXPECT_TRUE(HasStar(record, 1)) << record.dump();
    EXPECT_TRUE(Flag(record, "completed")) << record.dump();
    // The autoplay did the work: it handed workers their targets.
    EXPECT_NE(played.run.output.find("Autoplay: </color>OnTargetAdded"), std::string::npos);
}

// Every guest the script sends ends its order, served or failed, and the stars are reached on
// the way: the gameplay's own lines are in the log.
TEST_F(AutoplayLevel1_1, EveryGuestsOrderEndsAndTheStarsAreLogged) {
    const auto& lines = played_->lines;
    auto count = [&lines](const std::string& message) {
        return std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.size() > 2 && l[2] == message; });
    };
    EXPECT_EQ(count("Order complete."), 6) << "one order for each of the six guests";
    EXPECT_GE(count("Customer ordered."), 1);
    EXPECT_GE(count("Customer checked out."), 1) << "the autoplay served and billed some guests";
    EXPECT_GE(count("Star reached."), 1);
}

TEST(AutoplayEndToEnd, TheSameSeedPlaysTheSameRun) {
    testsupport::TempFolder first("autoplay-seed-a"), second("autoplay-seed-b");
    const std::string args = "--level 1_1 --autoplay --seed 5 --fixed-dt 0.05 --frames 3000";
    const Played a = Play(first.Path(), args);
    const Played b = Play(second.Path(), args);
    ASSERT_EQ(a.run.status, 0) << a.run.output;
    ASSERT_EQ(b.run.status, 0) << b.run.output;
    ASSERT_LT(FindLine(a.lines, {"GameplayStarted", "1_1"}), a.lines.size()) << Tail(a.lines);
    EXPECT_EQ(a.lines, b.lines);
}

// The autoplay's road from a level to the map: with the switch made at launch (no levels left
// to play, no repeats) the summary of the level played takes the run back to the map with the
// autoplay off, and the level after it open.
TEST_F(AutoplayLevel1_1, AfterItsLevelTheAutoplayGoesBackToTheMapAndStops) {
    const Played& played = *played_;
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const auto& lines = played.lines;
    size_t at = 0;
    ASSERT_TRUE(InOrder(lines, {{"GameplayStarted", "1_1"}, {"Level complete.", "1_1"}, {"Popup show.", "SummaryPopup"},
                                {"Popup hide.", "SummaryPopup"}, {"Level Finished", "1_1"}, {"Menu shown", "MapMenu"}},
                        at));
    EXPECT_EQ(FindLine(lines, {"Level started"}, at), lines.size()) << "no level is played after the map";
    EXPECT_NE(played.run.output.find("Autoplay: </color> finished last level from range."), std::string::npos);
    EXPECT_NE(played.run.output.find("Autoplay off"), std::string::npos);
    EXPECT_TRUE(Flag(LevelRecord(played.slot, "1_2"), "unlocked")) << played.slot.dump();
}

// The autoplay road of the café from the command line: the debug tools' levels text "3-5"
// (the café's three levels in story order) on a fresh save, started from the main menu; one
// run for the tests that read it.
// The map was up after about 7800 frames; the minigame stations and the go-to's walks under
// the autoplay made the road longer.
constexpr const char* kCafeRoadArgs = "--autoplay-levels 3-5 --seed 21 --fixed-dt 0.05 --frames 13000";

const testsupport::SharedRun kCafeRoad{"CafeRoad", kCafeRoadArgs, testsupport::kFreshSavePreamble};
// The same road again, played beside the first, for the test that compares them.
const testsupport::SharedRun kCafeRoadAgain{"CafeRoadAgain", kCafeRoadArgs, testsupport::kFreshSavePreamble};

TEST(SharedRun, CafeRoad) { ASSERT_FALSE(kCafeRoad.Play().lines.empty()) << "the game logged nothing"; }
TEST(SharedRun, CafeRoadAgain) { ASSERT_FALSE(kCafeRoadAgain.Play().lines.empty()) << "the game logged nothing"; }

class AutoplayCafeRoad : public ReadsRun {
protected:
    AutoplayCafeRoad() : ReadsRun(kCafeRoad) {}
};

TEST_F(AutoplayCafeRoad, PlaysTheCafesThreeLevelsInOrderAndEndsOnTheMap) {
    const Played& played = *played_;
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const auto& lines = played.lines;
    size_t at = 0;
    ASSERT_TRUE(InOrder(lines, {{"Menu shown", "MainMenuRoot"}}, at));
    for (const char* level : {"1_1", "1_2", "1_3"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(InOrder(lines, {{"Level started", level}, {"GameplayStarted", level}, {"Level complete.", level},
                                    {"Popup show.", "SummaryPopup"}, {"Level Finished", level}},
                            at));
    }
    ASSERT_TRUE(InOrder(lines, {{"Menu shown", "MapMenu"}}, at));
    EXPECT_EQ(FindLine(lines, {"Level started"}, at), lines.size()) << "no level is played after the map";
    EXPECT_EQ(FindLine(lines, {"Level started", "2_1"}), lines.size());
    EXPECT_EQ(ErrorLines(lines), "");
    EXPECT_NE(played.run.output.find("Autoplay: </color> finished last level from range."), std::string::npos);
    EXPECT_NE(played.run.output.find("Autoplay off"), std::string::npos);
}

// Each level's intro is skipped a second of game time after it starts: the gameplay script
// starts then, and the profile counts the intro as not watched.
TEST_F(AutoplayCafeRoad, SkipsEachIntroASecondAfterItStarts) {
    const auto& lines = played_->lines;
    size_t at = 0;
    for (const char* level : {"1_1", "1_2", "1_3"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(InOrder(lines, {{"CutsceneStarted", level}}, at));
        const size_t intro = FindLine(lines, {"Timeline started."}, at);
        ASSERT_LT(intro, lines.size());
        const size_t gameplay = FindLine(lines, {"Timeline started."}, intro + 1);
        ASSERT_LT(gameplay, lines.size());
        EXPECT_NEAR(std::stod(lines[gameplay][0]) - std::stod(lines[intro][0]), 1.0, 0.11);
        const nlohmann::json record = LevelRecord(played_->slot, level);
        ASSERT_TRUE(record.is_object()) << played_->slot.dump();
        EXPECT_EQ(record.value("introWatched", -1), 0) << record.dump();
        at = gameplay;
    }
    EXPECT_NE(played_->run.output.find("Autoplay: </color>skip timeline Intro"), std::string::npos);
}

// The stored profile: the three levels completed, the orchard's first open, nothing beyond.
// (The autoplay reaches stars in 1_1 only; the later levels ask more than it earns.)
TEST_F(AutoplayCafeRoad, LeavesTheCafeCompletedAndTheNextLevelOpen) {
    const nlohmann::json& slot = played_->slot;
    for (const char* level : {"1_1", "1_2", "1_3"})
        EXPECT_TRUE(Flag(LevelRecord(slot, level), "completed")) << level << " " << slot.dump();
    EXPECT_TRUE(HasStar(LevelRecord(slot, "1_1"), 2)) << "guests queued at the counter are served too";
    EXPECT_TRUE(Flag(LevelRecord(slot, "2_1"), "unlocked")) << slot.dump();
    EXPECT_FALSE(Flag(LevelRecord(slot, "2_1"), "completed"));
    EXPECT_FALSE(Flag(LevelRecord(slot, "2_2"), "unlocked"));
}

// A clean road logs no error on the console either: the merge mechanic's keys that the tools
// already hold (P) yield without one.
TEST_F(AutoplayCafeRoad, LogsNoConsoleError) {
    std::istringstream output(played_->run.output);
    std::string errors;
    for (std::string line; std::getline(output, line);)
        if (line.starts_with("[error] ")) errors += line + "\n";
    EXPECT_EQ(errors, "");
}

// A guest waiting behind a counter comes forward when the counter frees: none times out on
// its spot while the counter it waits for stands empty.
TEST_F(AutoplayCafeRoad, QueuedGuestsAreCalledForwardWhenTheirCounterFrees) {
    const CafeQueues queues = ReadCafeQueues(played_->lines);
    EXPECT_FALSE(queues.calledForward.empty()) << "in the café's three days some guest waits in line and comes forward";
    EXPECT_EQ(queues.timedOutBesideAFreeCounter, std::vector<std::string>{});
}

TEST_F(AutoplayCafeRoad, TheSameSeedPlaysTheSameRoad) {
    const Played second = kCafeRoadAgain.Read();
    ASSERT_EQ(second.run.status, 0) << second.run.output;
    ASSERT_LT(FindLine(second.lines, {"Level complete.", "1_3"}), second.lines.size()) << Tail(second.lines);
    EXPECT_EQ(played_->lines, second.lines);
}

// The same road on a save folder with nothing in it and no input at all: the autoplay answers
// the privacy policy and the first profile's name with their defaults, then plays the café.
const testsupport::SharedRun kCafeRoadUnscripted{"CafeRoadUnscripted", kCafeRoadArgs};

TEST(SharedRun, CafeRoadUnscripted) { ASSERT_FALSE(kCafeRoadUnscripted.Play().lines.empty()) << "the game logged nothing"; }

class AutoplayCafeRoadUnscripted : public ReadsRun {
protected:
    AutoplayCafeRoadUnscripted() : ReadsRun(kCafeRoadUnscripted) {}
};

TEST_F(AutoplayCafeRoadUnscripted, AnswersTheFirstRunPopupsWithTheirDefaultsAndPlaysTheCafe) {
    const Played& played = *played_;
    ASSERT_EQ(played.run.status, 0) << played.run.output;
    const auto& lines = played.lines;
    size_t at = 0;
    ASSERT_TRUE(InOrder(lines, {{"Popup show.", "NewProfilePopup"}, {"Popup hide.", "NewProfilePopup"}}, at));
    for (const char* level : {"1_1", "1_2", "1_3"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(InOrder(lines, {{"Level started", level}, {"Level complete.", level}, {"Level Finished", level}}, at));
    }
    ASSERT_TRUE(InOrder(lines, {{"Menu shown", "MapMenu"}}, at));
    EXPECT_EQ(FindLine(lines, {"Level started"}, at), lines.size()) << "no level is played after the map";
    EXPECT_NE(played.run.output.find("Autoplay: naming the first profile Player"), std::string::npos);
    EXPECT_EQ(played.slot.value("playerName", std::string()), "Player") << "the placeholder's name, nothing typed";
    for (const char* level : {"1_1", "1_2", "1_3"})
        EXPECT_TRUE(Flag(LevelRecord(played.slot, level), "completed")) << level << " " << played.slot.dump();
}

// A levels text that does not read, or names nothing to play, is reported in the autoplay's
// red and the game stays on its menu with the autoplay off.
TEST(AutoplayEndToEnd, ABadLevelsTextIsReportedAndNothingPlays) {
    struct Case {
        const char* text;
        const char* reported;
    };
    const Case cases[] = {
        {"3-x", "<color=orange>Autoplay: </color> <color=red>Input string 'x' was not in a correct format. </color>"},
        {"9-4", "<color=orange>Autoplay: </color> <color=red>No level to play for '9-4'. </color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::TempFolder folder(std::string("autoplay-bad-") + c.text);
        const Played played = Play(folder.Path(), std::string("--autoplay-levels ") + c.text + " --fixed-dt 0.05 --frames 500",
                                   testsupport::kFreshSavePreamble);
        ASSERT_EQ(played.run.status, 0) << played.run.output;
        EXPECT_NE(played.run.output.find(c.reported), std::string::npos) << played.run.output;
        EXPECT_LT(FindLine(played.lines, {"Menu shown", "MainMenuRoot"}), played.lines.size()) << Tail(played.lines);
        EXPECT_EQ(FindLine(played.lines, {"Level started"}), played.lines.size()) << Tail(played.lines);
        EXPECT_EQ(played.run.output.find("Autoplay: </color>OnTargetAdded"), std::string::npos);
    }
}

}  // namespace
