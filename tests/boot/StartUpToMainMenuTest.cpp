/*
 * Runs the real start-up without a display against files on disk and checks what comes out: the
 * state on top of the stack, the error text, the exit code, the log lines and the stored profile.
 * The base fixture copies sample data into a folder the test may damage, opens a settings store
 * beside it, loads the "base" scene and steps the world at a fixed 1/60 second. Tests spoil a
 * sheet, a bundle or a settings row first and start a run afterwards. Several run twice on one
 * save folder, so the second run meets what the first one stored. Parameterised suites repeat one
 * test body over tables of broken sheets, unreadable slots and privacy policy states.
 */
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/ROOT_MainManager.h"
#include "core/CoreTestSupport.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "boot/MainMenuState.h"
#include "core/IPublishingManager.h"
#include "core/ROOT_SplashScreenSettings.h"
#include "boot/SplashScreenState.h"
#include "core/Reach.h"
#include "engine/ui/Image.h"
#include "boot/StartUpErrorWindow.h"
#include "core/StateManager.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "framework/MechanicsConnector.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/SlotJsonConverter.h"
#include "support/SceneBundles.h"
#include "support/SettingsFile.h"
#include "ui/ROOT_LangManager.h"

namespace {

namespace fs = std::filesystem;
using coretest::CoreFixture;
using Root::ROOT_MainManager;

// In story order, so a level's number is its index plus one: "1_1" at index 2 has number 3, and
// "2_3" at index 9 has number 10. The first test spot-checks five of these numbers and looks for
// all the ids in the saved slot.
const std::vector<std::string> kStoryLevels = {"4_1", "4_2", "1_1", "1_2", "1_3", "2_1", "2_2", "3_1", "3_2", "2_3", "3_3"};

// The whole start-up, headless, on a data folder of the test's choosing, with a save folder
// that outlives one run so that a second run can read what the first one stored.
class StartUpToMainMenuTest : public CoreFixture {
protected:
    // The base SetUp has to come first: it supplies saveDir_ and the world that UseData
    // dereferences. Sample data is copied rather than used in place because tests overwrite
    // sheets, scenes and bundles in data_.
    void SetUp() override {
        CoreFixture::SetUp();
        data_ = saveDir_ / "data";
        fs::create_directories(data_);
        for (const char* folder :
             {"main", "cutscenes", "lang_project", "lang_common", "scenes", "templates", "e_config", "tm_config",
              "mrg_config", "m3_config", "workshop_gameplay"})
            fs::copy(fs::path(GAME_TEST_DATA_DIR) / folder, data_ / folder, fs::copy_options::recursive);
        testsupport::CopyBundleFolders(GAME_TEST_DATA_DIR, data_);
        // A sibling of data_, so a test can wipe or replace one folder without touching the other.
        save_ = saveDir_ / "save";
        fs::create_directories(save_);
        UseData(data_);
    }
    // The run ends before the base cleans up, so the store is saved and closed while its world
    // still exists.
    void TearDown() override {
        EndRun();
        CoreFixture::TearDown();
    }
    // The scene folder is set apart from the data folder, so both have to be pointed at the new
    // place. The settings belong to the current world, which is why NewRun calls this again after
    // making another one.
    void UseData(const fs::path& folder) {
        engine::Paths::Of(*world_).SetDataFolder(folder);
        engine::SceneFiles::Of(*world_).SetSceneFolder(folder / "scenes");
    }
    // Each run is a new world on the same save folder, as a restart of the game would be.
    void NewRun() {
        // Order matters: the old world's store is written and closed before a new store opens the
        // same folder, and the data paths can be set only once the new world exists.
        EndRun();
        Mechanics::MechanicsConnector::Init();
        NewWorld();
        UseData(data_);
        // A fatal assertion leaves just this function, so the caller goes on after a failure here,
        // with the test already marked as failed.
        ASSERT_TRUE(engine::SettingsStore::Of(*world_).Open(save_));
    }
    // May be called twice in a row, as when a test ends its run and the next Run() does so again:
    // the second call finds world_ empty and skips the store, but still resets the globals.
    void EndRun() {
        if (world_) {
            // The store is reached through the world, so saving and closing must come before
            // world_.reset().
            engine::SettingsStore::Of(*world_).Save();
            engine::SettingsStore::Of(*world_).Close();
        }
        world_.reset();
        ResetGlobals();
    }
    // Steps until the game is loaded, start-up has ended on an error, or time is up.
    ROOT_MainManager* Run(int maxFrames = 3000) {
        // Any earlier run ends here, so pointers taken from it, such as its main manager, must not
        // be used after a second call to Run().
        NewRun();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
        ROOT_MainManager* main = nullptr;
        // The default of 3000 frames is 50 seconds of game time at 1/60 second a step; wall-clock
        // time plays no part in the limit.
        for (int i = 0; i < maxFrames; ++i) {
            world_->Step(1.0f / 60.0f);
            // Looked up after each step and checked for null, as there may be no manager yet in
            // the first frames.
            main = Root::Reach<Root::ROOT_MainManager>();
            if (main && (!main->StartUpError().empty() || MainMenuReached())) break;
        }
        // Five more frames pass after the loop stops, whatever stopped it. The manager is then
        // looked up afresh, so a caller gets the current one, or null.
        for (int i = 0; i < 5; ++i) world_->Step(1.0f / 60.0f);
        return Root::Reach<Root::ROOT_MainManager>();
    }
    // Just the top of the state stack counts. A missing manager, a missing state manager or a null
    // top all give false, since dynamic_cast of a null pointer is null.
    bool MainMenuReached() const {
        ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
        return main && main->StateManager() &&
               dynamic_cast<Root::MainMenuState*>(main->StateManager()->Peek()) != nullptr;
    }
    // The sheet is named without its extension: "Navbars" writes main/Navbars.json. The text goes
    // out unchecked, so it may be broken JSON, and it replaces the whole file. The temporary
    // stream closes at the end of the statement, so the file is complete before the next run reads
    // it.
    void WriteSheet(const std::string& sheet, const std::string& text) { std::ofstream(data_ / "main" / (sheet + ".json")) << text; }
    std::string Stored(const std::string& key) { return engine::SettingsStore::Of(*world_).GetString(key, "<none>"); }
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    int Count(const std::vector<std::string>& lines, const std::string& fragment) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }

    // Adds up over all files in the log folder, so the result does not depend on whether two runs
    // wrote to one file or to two.
    int StartedLinesInAllLogs() const {
        int count = 0;
        for (auto& entry : fs::directory_iterator(LogFolder())) {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                if (line.find(";Root;Application started;") != std::string::npos) ++count;
        }
        return count;
    }

    // The data the game reads and the folder its settings store is opened on; both lie under
    // saveDir_.
    fs::path data_, save_;
};

TEST_F(StartUpToMainMenuTest, ReachesTheMainMenuWithTheProfileStored) {
    ROOT_MainManager* main = Run();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->StartUpError(), "");
    EXPECT_TRUE(main->MainSheetsLoaded);
    EXPECT_TRUE(main->ManagersLoaded);
    EXPECT_TRUE(main->GameLoaded);
    EXPECT_TRUE(MainMenuReached());
    EXPECT_EQ(world_->ExitCode(), 0);

    // Exactly one: a start that ran twice would log the line again.
    EXPECT_EQ(Count(LogLines(), ";Root;Application started;"), 1);

    // The translations came from the "en" sheets.
    ASSERT_NE(Root::Reach<Root::ROOT_LangManager>(), nullptr);
    EXPECT_EQ(Root::Reach<Root::ROOT_LangManager>()->translations.at("ui_navbar_cafe"), "Morning Café");

    engine::SettingsStore& store = engine::SettingsStore::Of(*world_);
    EXPECT_TRUE(store.HasKey("selectedSlot"));
    // The fallback of -1 makes a missing key fail the check; with 0 as the fallback it would look
    // like a stored 0.
    EXPECT_EQ(store.GetInt("FIRST_LAUNCH_KEY", -1), 0);
    const std::string slot = Stored("PlayerProfile0");
    // The quotes are part of the search, so "1_1" has to appear as a whole JSON string and not as
    // a piece of a longer id.
    for (const std::string& level : kStoryLevels) EXPECT_NE(slot.find("\"" + level + "\""), std::string::npos) << level;
    EXPECT_EQ(slot.find("1_9d"), std::string::npos);  // debug levels never reach a save

    // Numbers follow the story order: the workshop's two levels, the café's three, then the orchard.
    const auto& rows = main->MainSpreadSheet()->StoryLevelsSheet->rows;
    for (const auto& [level, number] :
         std::vector<std::pair<std::string, int>>{{"4_1", 1}, {"1_1", 3}, {"1_3", 5}, {"2_1", 6}, {"2_3", 10}}) {
        // Asserted before row->second is read, because a missing level gives the end iterator.
        auto row = rows.find(level);
        ASSERT_NE(row, rows.end()) << level;
        EXPECT_EQ(row->second.levelNumber, number) << level;
    }
}

// The game intro counts as watched before the main menu shows only when there is none to
// play: no intro sheet, or one without rows.
TEST_F(StartUpToMainMenuTest, AGameWithoutAnIntroMarksItWatched) {
    struct Case {
        const char* name;
        // Three states: no value keeps the sample Intro.json, an empty string has the file
        // deleted, and any other text replaces its contents.
        std::optional<std::string> intro;  // none: the file is missing
        int watched;
    };
    const Case cases[] = {
        {"the sample intro", std::nullopt, 0},
        {"a header only", R"({"values": [["#event", "#delay", "#actor", "#place", "#arg"]]})", 1},
        {"no intro sheet", "", 1},
    };
    for (const Case& c : cases) {
        // The folder is restored from the sample for each case, so a case does not inherit an
        // intro that an earlier one replaced or deleted.
        fs::remove_all(data_ / "cutscenes");
        fs::copy(fs::path(GAME_TEST_DATA_DIR) / "cutscenes", data_ / "cutscenes", fs::copy_options::recursive);
        if (c.intro && c.intro->empty()) fs::remove(data_ / "cutscenes" / "Intro.json");
        else if (c.intro) std::ofstream(data_ / "cutscenes" / "Intro.json") << *c.intro;
        fs::remove_all(save_);
        fs::create_directories(save_);
        ROOT_MainManager* main = Run();
        ASSERT_NE(main, nullptr) << c.name;
        EXPECT_TRUE(MainMenuReached()) << c.name;
        ASSERT_NE(Root::Reach<Root::ROOT_PlayerProfile>(), nullptr) << c.name;
        // Compared as a number, 0 for unwatched and 1 for watched. The sample intro has something
        // to play, so reaching the menu must leave it at 0.
        EXPECT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->SelectedSlot()->isIntroWatched, c.watched) << c.name;
    }
}

TEST_F(StartUpToMainMenuTest, SecondRunReadsTheProfileBackUnchanged) {
    ASSERT_NE(Run(), nullptr);
    ASSERT_TRUE(MainMenuReached());
    const std::string first = Stored("PlayerProfile0");
    // Without this check two runs that both stored nothing would compare equal below.
    ASSERT_NE(first, "<none>");

    // Runs within one second share their log file; either way the second adds one line.
    const int startedBefore = StartedLinesInAllLogs();
    ROOT_MainManager* main = Run();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(MainMenuReached());
    EXPECT_EQ(Stored("PlayerProfile0"), first);
    EXPECT_EQ(engine::SettingsStore::Of(*world_).GetInt("FIRST_LAUNCH_KEY", -1), 0);
    EXPECT_EQ(StartedLinesInAllLogs(), startedBefore + 1);
}

// Both directions are compared before the verdict; the player is told and the run ends.
TEST_F(StartUpToMainMenuTest, LevelsValidationReportsBothDirectionsAndEndsTheStart) {
    // Swaps in a StoryLevels sheet that disagrees with Navbars both ways: 9_1 is in StoryLevels
    // alone and 3_3 is in Navbars alone.
    fs::copy_file(fs::path(GAME_TEST_FIXTURES_DIR) / "startup_broken_levels" / "main" / "StoryLevels.json",
                  data_ / "main" / "StoryLevels.json", fs::copy_options::overwrite_existing);
    engine::LogCapture capture;
    ROOT_MainManager* main = Run();
    ASSERT_NE(main, nullptr);
    // The whole log is compared, so the order of the lines counts and an extra error would fail
    // the test too. Each id in a "Missing levels" line is followed by a space, the last one
    // included.
    EXPECT_EQ(Root::ROOT_DebugManager::errorLog(),
              (std::vector<std::string>{"Not all levels in StoryLevels are in Navbars", "Missing levels: 9_1 ",
                                        "Not all levels in Navbars are in StoryLevels", "Missing levels: 3_3 ",
                                        "Levels validation error."}));
    EXPECT_EQ(main->StartUpError(), "Levels validation error.");
    EXPECT_FALSE(main->MainSheetsLoaded);
    EXPECT_FALSE(main->ManagersLoaded);
    EXPECT_FALSE(main->GameLoaded);
    EXPECT_FALSE(MainMenuReached());
    // The start line must not appear for a start that failed, so here the shorter fragment has to
    // match nothing at all.
    EXPECT_EQ(Count(LogLines(), "Application started"), 0);
    EXPECT_TRUE(world_->QuitRequested());
    EXPECT_EQ(world_->ExitCode(), 1);
    auto* window = world_->FindObjectOfType<Root::StartUpErrorWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->message, "Levels validation error.");
    EXPECT_EQ(Stored("PlayerProfile0"), "<none>");  // no profile was made from the broken data
}

// The header counts as row 1, so the good page is row 2 and the page with an empty "#levels" cell
// is row 3, the number the message must name.
TEST_F(StartUpToMainMenuTest, NavigationPageWithoutLevelsEndsTheStart) {
    WriteSheet("Navbars", R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"],
        ["ch1", "ep1", "1_1 1_2 2_1 2_2 3_1 3_2 1_3 2_3 3_3", "t"], ["ch1", "ep1", "", "t2"]]})");
    ROOT_MainManager* main = Run();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->StartUpError(), "Navbar page at row: 3 has no levels! This is not allowed!");
    EXPECT_EQ(world_->ExitCode(), 1);
    EXPECT_NE(world_->FindObjectOfType<Root::StartUpErrorWindow>(), nullptr);
    EXPECT_FALSE(main->GameLoaded);
}

// Whatever profile is in memory when start-up fails, quitting does not write it over the
// stored one.
TEST_F(StartUpToMainMenuTest, AFailedStartNeverSavesTheProfileOnQuit) {
    ASSERT_NE(Run(), nullptr);
    ASSERT_TRUE(MainMenuReached());
    const std::string before = Stored("PlayerProfile0");

    // Broken text in place of the config scene makes the coming start fail, after the first run
    // has stored a good profile.
    testsupport::WriteSceneBundle(data_, "config", "not json");
    NewRun();
    // The profile in memory uses slot 0, the slot stored as "PlayerProfile0", and carries a
    // different name. If quitting saved it, the stored text would change and the last check would
    // notice.
    auto held = std::make_shared<Root::ROOT_PlayerProfile>();
    held->SelectSlot(0);
    held->CurrentName("Renamed but never saved");
    // Set after NewRun, which resets the globals, and before the scene loads, so the profile is in
    // place while start-up fails.
    Root::ROOT_PlayerProfile::SetCurrent(held);
    ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
    // Waits at most 120 frames, two seconds of game time, and stops as soon as the exit code is no
    // longer 0.
    for (int i = 0; i < 120 && world_->ExitCode() == 0; ++i) world_->Step(1.0f / 60.0f);
    ASSERT_EQ(world_->ExitCode(), 1);
    // The quit notice gives the game its chance to save, and the store is then written out, so a
    // profile saved on quit would show in the comparison.
    world_->NotifyQuit();
    engine::SettingsStore::Of(*world_).Save();
    EXPECT_EQ(Stored("PlayerProfile0"), before);
}

struct BadSheet {
    // Shown in failure messages and turned into the test's name, so labels must stay distinct once
    // punctuation has become underscores.
    const char* label;
    std::string sheet;
    std::string text;
    std::string report;     // an error line that must be there
    // True means an error text, exit code 1 and no main menu. False means the fault is logged but
    // the game still reaches the menu with exit code 0.
    bool startUpEnds;
};

// GoogleTest finds this by argument-dependent lookup, so it must share the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadSheet& c, std::ostream* os) { *os << c.label; }

class BadMainSheetTest : public StartUpToMainMenuTest, public ::testing::WithParamInterface<BadSheet> {};

// A good first run leaves a profile; the second run meets the broken sheet. Whatever it does,
// the stored profile survives byte for byte and nothing crashes.
TEST_P(BadMainSheetTest, ReportsAndNeverDamagesTheProfile) {
    const BadSheet& c = GetParam();
    ASSERT_NE(Run(), nullptr);
    ASSERT_TRUE(MainMenuReached()) << c.label;
    const std::string before = Stored("PlayerProfile0");

    // The sheet is broken only after the good run, so there is a stored profile to lose.
    WriteSheet(c.sheet, c.text);
    // Created after the first run, so an error line has to come from the run with the broken sheet
    // to count.
    engine::LogCapture capture;
    ROOT_MainManager* main = Run();
    ASSERT_NE(main, nullptr) << c.label;
    EXPECT_TRUE(capture.Contains(c.report, engine::LogLevel::Error)) << c.label;
    EXPECT_EQ(!main->StartUpError().empty(), c.startUpEnds) << c.label << ": " << main->StartUpError();
    EXPECT_EQ(world_->ExitCode(), c.startUpEnds ? 1 : 0) << c.label;
    EXPECT_EQ(MainMenuReached(), !c.startUpEnds) << c.label;
    EXPECT_EQ(Stored("PlayerProfile0"), before) << c.label;
}

// The header and the rows have no commas around them; the cases join them with their own rows and
// add the closing brackets.
const std::string kLevelsHeader = R"(["#level", "#number", "#S1", "#S2", "#S3"])";
// Leaves out "1_1", which the cases add themselves, so that the row under test comes right after
// the header, as row 2.
const std::string kAllLevelRows =
    R"(["1_2","2","1","2","3"],["2_1","3","1","2","3"],["2_2","4","1","2","3"],["3_1","5","1","2","3"],)"
    R"(["3_2","6","1","2","3"],["1_3","7","1","2","3"],["2_3","8","1","2","3"],["3_3","9","1","2","3"])";

// The outcome depends on the sheet and on the fault. Unparsable MasterValues or Tutorials are
// reported and the start goes on, while the same fault in Locations, Resources, Spreadsheets,
// StoryLevels or Navbars ends it. A bad number ends the start in StoryLevels, yet in Resources it
// is read as zero.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BadMainSheetTest,
    ::testing::Values(
        BadSheet{"StoryLevels not JSON", "StoryLevels", "{\"values\": [", "MainSpreadSheet/StoryLevels", true},
        BadSheet{"Navbars not JSON", "Navbars", "not json", "MainSpreadSheet/Navbars", true},
        BadSheet{"Locations not JSON", "Locations", "[", "Main sheets could not be read: MainSpreadSheet/Locations", true},
        BadSheet{"Resources not JSON", "Resources", "", "Main sheets could not be read: MainSpreadSheet/Resources", true},
        BadSheet{"Spreadsheets not JSON", "Spreadsheets", "{", "Main sheets could not be read: MainSpreadSheet/Spreadsheets", true},
        BadSheet{"MasterValues not JSON", "MasterValues", "{]", "Main sheets could not be read: MainSpreadSheet/MasterValues", false},
        BadSheet{"Tutorials not JSON", "Tutorials", "x", "Main sheets could not be read: MainSpreadSheet/Tutorials", false},
        BadSheet{"Locations empty", "Locations", "", "MainSpreadSheet/Locations : Sheet cannot be read: the export is empty", true},
        BadSheet{"Locations without rows", "Locations", R"({"values": []})",
                 "MainSpreadSheet/Locations : Sheet cannot be read: the export has no rows", true},
        BadSheet{"Locations without #type", "Locations",
                 R"({"values": [["#scene", "#gameplayDocument", "#storyDocument"], ["1_cafe", "a", "b"]]})",
                 "MainSpreadSheet/Locations : Missing column \"#type\"", true},
        BadSheet{"StoryLevels without #number", "StoryLevels",
                 R"({"values": [["#level", "#S1", "#S2", "#S3"], ["1_1", "1", "2", "3"]]})",
                 "MainSpreadSheet/StoryLevels : Missing column \"#number\"", true},
        BadSheet{"StoryLevels bad number", "StoryLevels",
                 "{\"values\": [" + kLevelsHeader + R"(, ["1_1", "1", "many", "2", "3"], )" + kAllLevelRows + "]}",
                 "Couldn't read LevelSheet row (2): Input string 'many' was not in a correct format.", true},
        BadSheet{"StoryLevels unknown level id", "StoryLevels",
                 "{\"values\": [" + kLevelsHeader + R"(, ["1_1", "1", "1", "2", "3"], ["7_7", "1", "1", "2", "3"], )" +
                     kAllLevelRows + "]}",
                 "Missing levels: 7_7 ", true},
        BadSheet{"Navbars unknown level id", "Navbars",
                 R"({"values": [["#chapter", "#episode", "#levels", "#navbar_title"],
                     ["ch1", "ep1", "1_1 1_2 2_1 2_2 3_1 3_2 1_3 2_3 3_3 9_9", "t"]]})",
                 "Missing levels: 9_9 ", true},
        BadSheet{"Resources bad number reads as zero", "Resources",
                 R"({"values": [["#code_name", "#project_name", "#initial_value"], ["premium_currency", "d", "lots"]]})",
                 "Couldn't parse #initial_value. Setting to zero", false},
        BadSheet{"Spreadsheets without #value", "Spreadsheets", R"({"values": [["#id"], ["Cutscenes"]]})",
                 "MainSpreadSheet/Spreadsheets : Missing column \"#value\"", true}),
    [](const ::testing::TestParamInfo<BadSheet>& info) {
        std::string name = info.param.label;
        // Test names may hold only letters, digits and underscores, so "Locations without #type"
        // becomes "Locations_without__type". The cast is needed because std::isalnum is undefined
        // for negative char values.
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

// A stored slot the game cannot read, as the settings row holds it.
struct UnreadableSlot {
    const char* label;
    // Pasted into the SQL as it stands, which is why text kinds bring their own single quotes and
    // NULL has none.
    const char* sqlKind;  // as SQL: a quoted kind, or NULL
    std::string text;
    // The selected slot's name once the game has started; not asked when the reader decides.
    std::optional<std::string> nameAfter;
};

void PrintTo(const UnreadableSlot& c, std::ostream* os) { *os << c.label; }

class UnreadableSlotTest : public StartUpToMainMenuTest, public ::testing::WithParamInterface<UnreadableSlot> {};

// Readable JSON: in the cases that use it just the row's kind is wrong, so the player's name must
// still be read from it.
const std::string kEarned = R"({"playerName":"Ada","premiumCurrency":750,"discoveredLocations":["1_cafe"]})";

// Nested(2) gives {"playerName":"Ada","seenItems":[[]]}. The brackets balance, so from depth 1 up
// the text is valid JSON and depth is the sole difficulty. The depth must not be negative, as the
// cast would turn it into a huge length.
std::string Nested(int depth) {
    return R"({"playerName":"Ada","seenItems":)" + std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']') + "}";
}

// Nothing a player earned is ever overwritten by a blank profile: however the selected slot is
// unreadable, the real start-up (the profile prepared from "selectedSlot", then saved) leaves
// the stored text byte for byte under the slot's backup key, and a second start keeps it so.
TEST_P(UnreadableSlotTest, NothingAPlayerEarnedIsEverOverwrittenByABlankProfile) {
    const UnreadableSlot& c = GetParam();
    const fs::path file = save_ / "settings.sqlite";
    // The settings table is made by hand before the game first opens the file. Slot 0 is selected
    // and the first launch is marked as over, so start-up goes for the prepared row. The slot's
    // text is quoted for SQL, while its kind is inserted as given.
    testsupport::RunSql(file, std::string("CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT, value);"
                                          "INSERT INTO settings VALUES('selectedSlot', 'int', 0), ('FIRST_LAUNCH_KEY', 'int', 0),"
                                          "('PlayerProfile0', ") +
                                  c.sqlKind + ", " + testsupport::SqlQuoted(c.text) + ");");

    // The first run meets the unreadable text and backs it up; the second starts from the slot the
    // first one left. The same checks hold after both, so the second run must neither change the
    // backup nor add another.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ROOT_MainManager* main = Run();
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(MainMenuReached());
        EXPECT_EQ(world_->ExitCode(), 0);
        ASSERT_NE(Root::Reach<Root::ROOT_PlayerProfile>(), nullptr);
        if (c.nameAfter) {
            EXPECT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->CurrentName(), *c.nameAfter);
        }
        // Saves and closes the store before the file is read directly. The manager from this run
        // is gone from here on.
        EndRun();

        auto rows = testsupport::ReadRows(file);
        ASSERT_TRUE(rows.contains("PlayerProfile0_backup"));
        EXPECT_EQ(rows["PlayerProfile0_backup"].kind, "string");
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on failure, and the
        // largest is over six million characters long.
        EXPECT_TRUE(rows["PlayerProfile0_backup"].bytes == c.text) << "the backup differs from the stored text";
        EXPECT_FALSE(rows.contains("PlayerProfile0_backup2"));
        // The slot must end up with the right kind even where the row began as 'int' or NULL.
        EXPECT_EQ(rows["PlayerProfile0"].kind, "string");
        // A slot is read into a world's progress services: the run's world is gone.
        engine::World reader;
        EXPECT_NE(Root::SlotJsonConverter::Deserialize(rows["PlayerProfile0"].bytes), nullptr);
    }
}

// How much survives depends on the damage. A wrong or missing kind, or wrong types in valid JSON,
// still yields the name "Ada". Cut-off JSON, bare nested brackets and the six-million-character
// text, though valid JSON, give the blank slot's name. For deep nesting inside an object the name
// is left open.
INSTANTIATE_TEST_SUITE_P(
    Slots, UnreadableSlotTest,
    ::testing::Values(
        UnreadableSlot{"bad JSON", "'string'", R"({"playerName":"Ada","premiumCurrency":750,"levelsDatas":{"1_1":)",
                       "#blank_slot_name"},
        UnreadableSlot{"wrong kind in the row", "'int'", kEarned, "Ada"},
        UnreadableSlot{"no kind in the row", "NULL", kEarned, "Ada"},
        UnreadableSlot{"nested 100000 deep", "'string'", Nested(100000), std::nullopt},
        UnreadableSlot{"nested 100000 deep as the whole text", "'string'",
                       std::string(100000, '[') + std::string(100000, ']'), "#blank_slot_name"},
        UnreadableSlot{"wrong types inside valid JSON", "'string'",
                       R"({"playerName":"Ada","premiumCurrency":"lots","achievements":[1,2],)"
                       R"("levelsDatas":{"1_1":{"_levelData":{"Item1":{"stars":"three","completed":1}}}}})",
                       "Ada"},
        UnreadableSlot{"huge", "'string'", R"({"playerName":"Ada","avatarId":")" + std::string(6'000'000, 'x') + R"("})",
                       "#blank_slot_name"}),
    [](const ::testing::TestParamInfo<UnreadableSlot>& info) {
        std::string name = info.param.label;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

}  // namespace

namespace {

// The splash's images fade in and out in name order while start-up goes on; the back key
// cannot leave it before the game is loaded, and the menu comes only after the last image.
TEST_F(StartUpToMainMenuTest, SplashShowsEveryImageAndIgnoresTheBackKeyUntilTheGameIsLoaded) {
    // SetUp does not list "resources" among the folders it copies, so the splash images are
    // brought in here, over any files already present.
    fs::copy(fs::path(GAME_TEST_DATA_DIR) / "resources", data_ / "resources",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Steps the world itself instead of calling Run(), since the images, the alpha and the state
    // have to be looked at after each frame.
    NewRun();
    ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
    std::vector<std::string> shown;
    float highestAlpha = 0;
    // loadedAt stays at -1 until the game is first seen loaded, and then keeps that frame's index.
    int frames = 0, loadedAt = -1, escapesIgnored = 0;
    bool configBeforeFirstImage = false;
    for (; frames < 3000 && !MainMenuReached(); ++frames) {
        world_->Step(1.0f / 60.0f);
        ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
        ASSERT_NE(main, nullptr);
        if (auto* settings = world_->FindObjectOfType<Root::ROOT_SplashScreenSettings>(true)) {
            const engine::Image* slot = settings->spriteSlot.Get();
            ASSERT_NE(slot, nullptr);
            const std::string texture = slot->sprite.texture;
            // A texture is noted when it differs from the last one noted, so an image that stays
            // up for many frames gives one entry, while a return to an earlier image would add
            // another.
            if (!texture.empty() && (shown.empty() || shown.back() != texture)) {
                // Looked at once, when the first image appears: the config scene must already be
                // there.
                if (shown.empty()) configBeforeFirstImage = world_->GetSceneByName("config") != nullptr;
                shown.push_back(texture);
            }
            highestAlpha = std::max(highestAlpha, settings->CanvasGroupAlpha());
        }
        if (main->GameLoaded && loadedAt < 0) loadedAt = frames;
        auto* splash = dynamic_cast<Root::SplashScreenState*>(main->StateManager()->Peek());
        if (splash && !main->GameLoaded) {
            // Plays a press of the back key: the flag is put into the transition information and
            // the manager is asked to act on it. The same splash state must still be on top
            // afterwards.
            ASSERT_TRUE(main->StateManager()->TransitionInformation()->AddSingleReadInformation("escapeClicked", 1));
            main->OnTransition();
            ASSERT_EQ(main->StateManager()->Peek(), splash);
            ++escapesIgnored;
        }
    }
    ASSERT_TRUE(MainMenuReached());
    // Shows that the back key was really tried; if the game had loaded before the first check, the
    // loop would have proved nothing about it.
    EXPECT_GT(escapesIgnored, 0);
    // The images come from the splash bundle, in its order, and the bundle goes once the menu is set.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].starts_with("bundle:ab_splash")) << shown[0];
    EXPECT_TRUE(shown[0].ends_with("/resources/SplashScreens/01_studio.png")) << shown[0];
    EXPECT_TRUE(shown[1].ends_with("/resources/SplashScreens/02_title.png")) << shown[1];
    EXPECT_EQ(engine::OpenBundles::Of(*world_).Find("ab_splash"), nullptr);
    EXPECT_FLOAT_EQ(highestAlpha, 1);
    EXPECT_TRUE(configBeforeFirstImage);  // start-up did not wait for the images
    // Sixty frames are one second, so loading ends before the first image is due. The splash lasts
    // much longer: 60 * (1 + 5.2) is 372 frames, and the next check allows 5 fewer, 367.
    EXPECT_LT(loadedAt, 60);
    // One second, then two images of 0.8 + 1 + 0.8 seconds each.
    EXPECT_GE(frames, 60 * (1 + 2 * 2.6) - 5);
    // The splash scene may outlive the switch to the menu by a few frames, but must be gone after
    // five.
    Steps(5);
    EXPECT_EQ(world_->GetSceneByName("splash"), nullptr);
}

}  // namespace

namespace {

// A publisher whose privacy policy the test decides; counts how often it was started.
class PolicyPublisher : public Root::IPublishingManager {
public:
    // Static because the component registry creates the publisher from the scene, so the test
    // holds no pointer to it. The count outlives a world and has to be set to zero for each case.
    static inline int starts = 0;
    // Filled from the component's "requirePolicy" entry in the config scene through the registered
    // field.
    bool requirePolicy = false;
    void Init() override { ++starts; }
    bool IfRequirePrivacyPolicy() const override { return requirePolicy; }
    bool IsOpenedWebView() const override { return false; }
    bool IsShowingExternalPopup() const override { return false; }
    void CloseWebView() override {}
};

struct PolicyCase {
    const char* label;
    bool required;
    int accepted;  // the stored acceptance
    // How often Init must have run by the time the main menu is reached.
    int starts;
};

class SplashPolicyTest : public StartUpToMainMenuTest, public ::testing::WithParamInterface<PolicyCase> {};

// The splash starts the publishing services on its hand-over unless a required policy is
// still open; the main menu's policy popup starts them then.
TEST_P(SplashPolicyTest, StartsThePublisherUnlessAPolicyIsStillOpen) {
    const PolicyCase& c = GetParam();
    auto& registry = engine::ComponentRegistry::Global();
    // The registry is global and outlives a case, so the type is registered just the first time.
    if (!registry.Find("PolicyPublisher"))
        registry.Register<PolicyPublisher>("PolicyPublisher").Base<Root::IPublishingManager>().Field(
            "requirePolicy", &PolicyPublisher::requirePolicy);
    std::ifstream in(data_ / "scenes" / "config.json");
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(in);
    // The default manager, settings and all, gives way to the test's publisher.
    int replaced = 0;
    for (auto& object : config["objects"]) {
        // Indexing an object without "components" would add an empty entry to it, so such objects
        // are passed over.
        if (!object.contains("components")) continue;
        for (auto& component : object["components"])
            if (component.value("type", "") == "ROOT_DefaultPublishingManager") {
                // Replaces the whole component, so none of the default manager's other fields
                // reach the test's publisher.
                component = {{"type", "PolicyPublisher"}, {"requirePolicy", c.required}};
                ++replaced;
            }
    }
    // With none replaced the default manager would still be in use, and with two the starts could
    // be counted twice.
    ASSERT_EQ(replaced, 1);
    testsupport::WriteSceneBundle(data_, "config", config.dump(2));
    NewRun();
    // Must follow NewRun, which opens the store, and come before the scene loads, so the
    // acceptance is in place when the splash hands over.
    engine::SettingsStore::Of(*world_).SetInt("PRIVACY_POLISY", c.accepted);
    PolicyPublisher::starts = 0;
    ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
    for (int i = 0; i < 3000 && !MainMenuReached(); ++i) world_->Step(1.0f / 60.0f);
    ASSERT_TRUE(MainMenuReached()) << c.label;
    EXPECT_EQ(PolicyPublisher::starts, c.starts) << c.label;
}

// The publisher stays unstarted just where a policy is required and not accepted; if none is
// required, the stored 0 does not hold it back.
INSTANTIATE_TEST_SUITE_P(Cases, SplashPolicyTest,
                         ::testing::Values(PolicyCase{"no policy", false, 0, 1}, PolicyCase{"policy open", true, 0, 0},
                                           PolicyCase{"policy accepted", true, 1, 1}));

}  // namespace
