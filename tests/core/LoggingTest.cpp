/*
 * Checks where a message given to the debug manager ends up: in the CSV file, on the console, in
 * the in-memory lists, or in several of these. The file tests read the written lines back, two
 * header lines first and one record per message after them. Console tests hold a LogCapture while
 * the call is made. Debug mode and the log file name come from the shared Switches, so a test that
 * needs other settings changes them there before it logs.
 */
#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"
#include "core/FUNCTIONS.h"
#include "core/Switches.h"
#include "story/ROOT_Timeline.h"

namespace {

using coretest::CoreFixture;
using Root::ROOT_DebugManager;
using LogType = Root::ROOT_DebugManager::LogType;

class LoggingTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // With a name set from the start, SaveLogFile can write at once; the test of held-back
        // lines empties it again.
        Root::Reach<Root::Switches>().logFileName = "run.csv";
    }
};

// The smallest event a timeline can hold. Its overrides do nothing, since the message tests need
// only its type name and its place in the list.
class TimelineEventACT : public Root::TimelineEvent {
    bool TryPrepareForPlay() override { return true; }
    void Play() override {}
    void NotPlay() override {}
};

TEST_F(LoggingTest, FirstLineCreatesFolderFileAndHeaderOnce) {
    ASSERT_FALSE(std::filesystem::exists(LogFolder()));
    ROOT_DebugManager::SaveLogFile(LogType::Root, "one", "");
    ROOT_DebugManager::SaveLogFile(LogType::Root, "two", "");
    const auto lines = LogLines();
    // Two header lines and two records: the second call adds its line without writing the header
    // again.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "sep=;");
    EXPECT_EQ(lines[1], "seconds since start;log type;event message;value names;value1;value2;value3;value4");
    // The separator at the end closes the message field before the empty value names. Value
    // columns that were not given are not padded with further separators.
    EXPECT_EQ(lines[2], "0.0000;Root;one;");
    EXPECT_EQ(lines[3], "0.0000;Root;two;");
}

TEST_F(LoggingTest, TimeFieldIsGameTimeWithFourDecimals) {
    // The time field follows game time and so depends on the scale. At scale 1 the 30 steps below
    // give 0.5000.
    world_->GetTime().SetTimeScale(1.0f);
    Steps(30);  // half a second of game time
    ROOT_DebugManager::SaveLogFile(LogType::Default, "m", "");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "0.5000;Default;m;");
}

// One call of SaveLogFile and the record it must produce. The expected text leaves out the time
// and therefore begins with the separator that follows it.
struct LineCase {
    const char* label;
    LogType type;
    std::string msg, names;
    std::vector<std::string> values;
    std::string expected;  // after the time field
};

// The fixture already derives from the test base, so the parameter comes in through the separate
// interface class.
class CsvLineTest : public LoggingTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CsvLineTest, WritesOneLineOfTheColumns) {
    const LineCase& c = GetParam();
    ROOT_DebugManager::SaveLogFile(c.type, c.msg, c.names, c.values);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 3u) << c.label;
    EXPECT_EQ(AfterTime(lines[2]), c.expected) << c.label;
}

// A field is quoted only when it holds a separator, a quote or a line break, and quotes inside it
// are doubled: say "hi" becomes "say ""hi""". Values beyond the four named columns are still
// written, as the case with five shows. The outside bytes are built with an explicit length of 5,
// because the zero byte after Mia would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    Lines, CsvLineTest,
    ::testing::Values(
        LineCase{"button", LogType::Root, "Button clicked", "Button", {"Play"}, ";Root;Button clicked;Button;Play"},
        LineCase{"three values", LogType::Gameplay, "Earned bonus.", "A / B / C", {"Combo", "3", "150"},
                 ";Gameplay;Earned bonus.;A / B / C;Combo;3;150"},
        LineCase{"more values than columns", LogType::Gameplay, "m", "n", {"1", "2", "3", "4", "5"}, ";Gameplay;m;n;1;2;3;4;5"},
        LineCase{"separator in a value", LogType::Root, "Player Profile selected", "Name", {"Ann;Bob"},
                 ";Root;Player Profile selected;Name;\"Ann;Bob\""},
        LineCase{"quotes doubled", LogType::Root, "say \"hi\"", "", {}, ";Root;\"say \"\"hi\"\"\";"},
        LineCase{"line break in a message", LogType::Error, "two\nlines", "", {}, ";Error;\"two\nlines\";"},
        // A bare carriage return would rewrite the line on a console: it is escaped like every
        // control byte, and outside bytes that are not text arrive as escapes.
        LineCase{"carriage return", LogType::Warning, "a\rb", "", {}, ";Warning;a\\x0Db;"},
        LineCase{"outside bytes", LogType::Error, std::string("Mia\0\xFF", 5), "Name", {"\x1B[2J"},
                 ";Error;Mia\\x00\\xFF;Name;\\x1B[2J"},
        LineCase{"empty value kept", LogType::Root, "Content loaded.", "Level ID", {""}, ";Root;Content loaded.;Level ID;"},
        LineCase{"services type name", LogType::Services, "s", "", {}, ";Services;s;"}));

TEST_F(LoggingTest, LineBreakInsideAFieldStaysOneRecord) {
    ROOT_DebugManager::SaveLogFile(LogType::Root, "a\nb", "n", {"v"});
    // Read as one text and not through LogLines, since the record under test contains a line break
    // itself.
    std::ifstream in(LogFolder() / "run.csv", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    // Header lines, then exactly one record whose break sits inside quotes.
    EXPECT_NE(text.find(";Root;\"a\nb\";n;v\n"), std::string::npos) << text;
}

TEST_F(LoggingTest, WarningLineHasEmptyValueNamesAndGoesToTheList) {
    engine::LogCapture capture;
    ROOT_DebugManager::PromptWarning("watch out", false);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(AfterTime(lines[2]), ";Warning;watch out;");
    ASSERT_EQ(ROOT_DebugManager::warningLog().size(), 1u);
    EXPECT_EQ(ROOT_DebugManager::warningLog()[0], "watch out");
    // Outside debug mode a warning does not reach the console.
    EXPECT_FALSE(capture.Contains("watch out"));
}

TEST_F(LoggingTest, PromptErrorReachesConsoleInEveryBuildAndThrowsWhenAsked) {
    engine::LogCapture capture;
    ROOT_DebugManager::PromptError("broken", false);
    EXPECT_TRUE(capture.Contains("broken", engine::LogLevel::Error));
    // The error is recorded before the exception leaves: "fatal" has its CSV line and its list
    // entry in the checks below.
    EXPECT_THROW(ROOT_DebugManager::PromptError("fatal", true), std::runtime_error);
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(AfterTime(lines[2]), ";Error;broken;");
    EXPECT_EQ(AfterTime(lines[3]), ";Error;fatal;");
    // Compares the entire list, so an entry left over from elsewhere would fail here as well.
    EXPECT_EQ(ROOT_DebugManager::errorLog(), (std::vector<std::string>{"broken", "fatal"}));
}

TEST_F(LoggingTest, DebugOnlyConsoleLines) {
    engine::LogCapture capture;
    ROOT_DebugManager::Log("quiet");
    ROOT_DebugManager::LogByUser("always");
    EXPECT_FALSE(capture.Contains("quiet"));
    EXPECT_TRUE(capture.Contains("always"));
    // Switched on only now: "quiet" was logged before and had to stay off the console, while
    // "loud" is expected on it.
    Root::Reach<Root::Switches>().DebugMode(true);
    ROOT_DebugManager::LogWarning("loud");
    EXPECT_TRUE(capture.Contains("loud", engine::LogLevel::Warning));
}

TEST_F(LoggingTest, NoConfigLogGoesToConsoleBeforeConfiguration) {
    engine::LogCapture capture;
    ROOT_DebugManager::NoConfigLogWarning("no splash images", "Splash");
    // The call takes the message first and the source second, but the console line puts the source
    // in front.
    EXPECT_TRUE(capture.Contains("Splash: no splash images", engine::LogLevel::Warning));
}

struct SheetCase {
    std::string value, expected;
};

TEST_F(LoggingTest, SheetWarningText) {
    // An empty value drops the quoted part altogether, so no pair of empty quotes trails the
    // message.
    for (const SheetCase& c : {SheetCase{"", "Levels : bad value"}, SheetCase{"abc", "Levels : bad value \"abc\""}}) {
        // Emptied on each pass, so that entry 0 belongs to the case being checked.
        ROOT_DebugManager::warningLog().clear();
        ROOT_DebugManager::LogSheetWarning("Levels", "bad value", c.value);
        ASSERT_EQ(ROOT_DebugManager::warningLog().size(), 1u);
        EXPECT_EQ(ROOT_DebugManager::warningLog()[0], c.expected);
    }
    ROOT_DebugManager::LogSheetProblem("Levels", "bad value", "", false);
    // The wording is the same as for the warning, but this call files it in the error list.
    EXPECT_EQ(ROOT_DebugManager::errorLog().back(), "Levels : bad value");
}

TEST_F(LoggingTest, TimelineMessageNamesTypeEventAndLine) {
    auto* go = world_->CreateObject("Timeline");
    auto* timeline = go->AddComponent<Root::ROOT_Timeline>();
    timeline->timelineType = Root::ROOT_Timeline::TimelineType::Intro;
    for (int i = 0; i < 3; ++i) timeline->events.emplace_back(go->AddComponent<TimelineEventACT>());
    timeline->CurrentEventIndex = 2;
    const std::string expected = "Intro - " + timeline->events[2]->TypeName() + " - LINE 4: m \"x\"";
    EXPECT_EQ(ROOT_DebugManager::CurrentTimelineMessage(timeline, "m", "x", nullptr), expected);
    // Here the event name and index are passed in, so the text does not depend on the timeline's
    // current event.
    EXPECT_EQ(ROOT_DebugManager::TimelineMessage(timeline, "TimelineEventACT", 2, "m", "x"), "Intro - TimelineEventACT - LINE 4: m \"x\"");
    EXPECT_EQ(ROOT_DebugManager::TimelineMessage(timeline, "TimelineEventACT", 2, "m", ""), "Intro - TimelineEventACT - LINE 4: m");
    // An index outside the events gives an empty event name, not an error.
    timeline->CurrentEventIndex = 7;
    EXPECT_EQ(ROOT_DebugManager::CurrentTimelineMessage(timeline, "m", "", nullptr), "Intro -  - LINE 9: m");
}

TEST_F(LoggingTest, TimelineErrorOnlyInDebugModeWarningAlways) {
    ROOT_DebugManager::LogTimelineError("bad", "v");
    EXPECT_TRUE(ROOT_DebugManager::timelineErrorLog().empty());
    // Outside debug mode a timeline error leaves no trace in the list and does not even start the
    // file.
    EXPECT_FALSE(std::filesystem::exists(LogFolder() / "run.csv"));

    ROOT_DebugManager::LogTimelineWarning("odd", "v");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    // The value is put in quotes within the message, which makes the CSV field need quoting too:
    // odd "v" is written with each of its quotes doubled. With no timeline, the fixed text stands
    // where the timeline's type would be.
    EXPECT_EQ(AfterTime(lines[2]), ";Warning;\"No timeline - : odd \"\"v\"\"\";");

    Root::Reach<Root::Switches>().DebugMode(true);
    ROOT_DebugManager::LogTimelineError("bad", "v");
    ASSERT_EQ(ROOT_DebugManager::timelineErrorLog().size(), 1u);
    EXPECT_EQ(LogLines().size(), 3u);  // never a CSV line
}

TEST_F(LoggingTest, LinesBeforeTheFileIsNamedAreWrittenFirst) {
    // Without a name there is nowhere to write, so the next line has to be kept until StartLogFile
    // supplies one.
    Root::Reach<Root::Switches>().logFileName.clear();
    ROOT_DebugManager::SaveLogFile(LogType::Root, "early", "");
    EXPECT_FALSE(std::filesystem::exists(LogFolder()));
    ROOT_DebugManager::StartLogFile("run.csv");
    // Two header lines and the held one, written by the start itself and not by the next message.
    EXPECT_EQ(LogLines().size(), 3u);
    ROOT_DebugManager::SaveLogFile(LogType::Root, "late", "");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(AfterTime(lines[2]), ";Root;early;");
    EXPECT_EQ(AfterTime(lines[3]), ";Root;late;");
}

TEST_F(LoggingTest, StartingTheFileWritesOnlyTheHeader) {
    ROOT_DebugManager::StartLogFile("fresh.csv");
    // Read directly by its name and compared whole, so a stray record or blank line after the
    // header would show.
    std::ifstream in(LogFolder() / "fresh.csv", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), "sep=;\nseconds since start;log type;event message;value names;value1;value2;value3;value4\n");
}

// The file stays open between lines; a run that names another file goes on in that one, with
// its own header, and an earlier file it comes back to gets its lines after those it had.
TEST_F(LoggingTest, ANewFileNameStartsThatFileAndTheOldOneKeepsItsLines) {
    ROOT_DebugManager::SaveLogFile(LogType::Root, "first", "");
    ROOT_DebugManager::StartLogFile("second.csv");
    ROOT_DebugManager::SaveLogFile(LogType::Root, "second", "");
    ROOT_DebugManager::StartLogFile("run.csv");
    ROOT_DebugManager::SaveLogFile(LogType::Root, "third", "");
    const auto run = LogLines();
    // Coming back to run.csv adds to it: one header, then the records from before and after the
    // change.
    ASSERT_EQ(run.size(), 4u);
    EXPECT_EQ(AfterTime(run[2]), ";Root;first;");
    EXPECT_EQ(AfterTime(run[3]), ";Root;third;");
    // LogLines follows the name in the switches, so this points it at the other file.
    Root::Reach<Root::Switches>().logFileName = "second.csv";
    const auto second = LogLines();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], "sep=;");
    EXPECT_EQ(AfterTime(second[2]), ";Root;second;");
}

TEST_F(LoggingTest, UnwritableFolderIsReportedNotThrown) {
    // A plain file now has the folder's name, so the folder cannot be created. The temporary
    // stream closes at the end of the statement, which puts the file in place before the log call.
    std::ofstream(saveDir_ / "log") << "a file where the folder should be";
    engine::LogCapture capture;
    EXPECT_NO_THROW(ROOT_DebugManager::SaveLogFile(LogType::Root, "lost", ""));
    EXPECT_TRUE(capture.Contains("Could not write", engine::LogLevel::Error));
}

}  // namespace
