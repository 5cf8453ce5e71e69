/*
 * Boots the game from its base scene in a headless test world and checks the order of the start-up
 * steps, the scenes they load and the way failures end. Most tests prepare a configuration scene,
 * settings or debug switches first, then call Boot, which steps frames until the main sheets are
 * loaded or the frame limit is reached. The preparation has to come before the base scene loads,
 * since start-up reads it on the way. Failures are looked for in several places: the captured log,
 * the CSV log, the window shown and the exit code. Smaller tests cover level names, scenes started
 * on their own, real-time waits and fades between states.
 */
#include <fstream>

#include "boot/DebugStart.h"
#include "boot/ROOT_MainManager.h"
#include "core/CoreTestSupport.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "support/SceneBundles.h"
#include "core/ROOT_DebugManager.h"
#include "boot/ROOT_BaseSceneLauncher.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_MainConfig.h"
#include "boot/SplashScreenState.h"
#include "boot/StartUpErrorWindow.h"
#include "core/StateManager.h"
#include "engine/io/SettingsStore.h"
#include "ui/NoticeWindow.h"
#include "engine/scene/SceneFiles.h"
#include "ui/ROOT_UIManager.h"

namespace {

using coretest::CoreFixture;
using Root::ROOT_MainManager;

// The game's own start-up, headless, from data/.
class StartUpTest : public CoreFixture {
protected:
    // Steps until the main sheets are in or a few seconds have passed, then a few frames more.
    ROOT_MainManager* Boot(int maxFrames = 3000) {
        // This is an EXPECT because the ASSERT macros return without a value and cannot be used in
        // a function that returns a pointer. Callers check the returned manager for null
        // themselves.
        EXPECT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
        // 3000 frames of 1/60 s allow 50 simulated seconds. Tests whose start-up is meant to fail
        // pass 120, which is 2 seconds, because MainSheetsLoaded never turns true for them and the
        // loop runs to its limit.
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            // Looked up again on every frame, since the manager may be missing at first.
            ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
            if (main && main->MainSheetsLoaded) break;
        }
        for (int i = 0; i < 10; ++i) Step();
        return Root::Reach<Root::ROOT_MainManager>();
    }
    void Step() {
        world_->Step(1.0f / 60.0f);
    }
    // Serves "config" from a scene text of the test's own, in its bundle in a copy of the data
    // folder; without text the configuration's bundle is missing.
    void ConfigScene(const std::optional<std::string>& json) {
        // The copy sits under the test's save folder, so replacing a bundle leaves the shared test
        // data as it was. The data, scene and template folders are all redirected to it, and this
        // has to happen before Boot.
        const std::filesystem::path data = saveDir_ / "data";
        std::filesystem::copy(GAME_TEST_DATA_DIR, data, std::filesystem::copy_options::recursive);
        engine::Paths::Of(*world_).SetDataFolder(data);
        engine::SceneFiles::Of(*world_).SetSceneFolder(data / "scenes");
        engine::SceneFiles::Of(*world_).SetTemplateFolder(data / "templates");
        testsupport::WriteSceneBundle(data, "config", json);
    }
    // A configuration that is complete enough for start-up to pass, with only debugMode varying.
    // It includes the ROOT_ConfigManager and the LanguageConfig whose absence other cases here
    // report as errors.
    static std::string ConfigWithDebug(bool debug) {
        return R"({"objects":[{"name":"MainConfig","components":[
                  {"type":"ROOT_MainConfig","mainSpreadSheetId":"main","debugMode":)" +
               std::string(debug ? "true" : "false") + R"(},
                  {"type":"ROOT_DefaultPublishingManager"},{"type":"ROOT_ConfigManager"}]},
                  {"name":"LanguageConfig","components":[{"type":"LanguageConfig","langDocument":"lang_project","commonLangDocument":"lang_common"}]}]})";
    }
    // Names come in the order the world holds its scenes, so comparing the whole list checks the
    // loading order as well as the set.
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (auto& s : world_->Scenes()) names.push_back(s->Name());
        return names;
    }
};

TEST_F(StartUpTest, RunsInOrderUpToTheMainSheets) {
    // The capture has to exist before Boot, or messages logged during start-up would be missed.
    engine::LogCapture capture;
    ROOT_MainManager* main = Boot();
    ASSERT_NE(main, nullptr);

    // One CSV log named after the start time, opened by the two header lines.
    ASSERT_TRUE(std::filesystem::is_directory(LogFolder()));
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(LogFolder())) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string(), Root::Reach<Root::Switches>().logFileName);
    EXPECT_EQ(files[0].extension(), ".csv");
    EXPECT_EQ(files[0].stem().string().size(), 12u);  // yyMMddHHmmss
    const auto lines = LogLines();
    // An ASSERT, because the two checks below index into lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "sep=;");
    EXPECT_EQ(lines[1], "seconds since start;log type;event message;value names;value1;value2;value3;value4");

    // The steps, in their order.
    EXPECT_TRUE(Root::Reach<Root::ROOT_EventManager>()->Initialized());
    EXPECT_TRUE(main->InitialDownloadDone);
    ASSERT_NE(main->StateManager(), nullptr);
    EXPECT_NE(dynamic_cast<Root::SplashScreenState*>(main->StateManager()->Peek()), nullptr);
    // The splash loads its scene first, beside the rest of start-up.
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"base", "splash", "config", "spawned_objects"}));
    ASSERT_NE(Root::Reach<Root::ROOT_MainConfig>(), nullptr);
    EXPECT_TRUE(Root::Reach<Root::ROOT_MainConfig>()->Initialised);
    EXPECT_TRUE(Root::Reach<Root::ROOT_DebugManager>()->Initialized());
    EXPECT_TRUE(main->MainSheetsLoaded);
    // This is part of the message a second ROOT_MainManager logs, so a normal start must not
    // contain it.
    EXPECT_FALSE(capture.Contains("not set properly"));
}

TEST_F(StartUpTest, MainSheetsWaitForTheConfigurationAndSpawnedObjects) {
    ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
    ROOT_MainManager* main = nullptr;
    bool sheetsBeforeSpawned = false, spawnedBeforeConfig = false;
    // Start-up is stepped by hand instead of through Boot, because the order has to be sampled
    // after every frame. The frame in which the sheets arrive is still sampled before the loop
    // condition ends the loop.
    for (int i = 0; i < 3000 && !(main && main->MainSheetsLoaded); ++i) {
        Step();
        main = Root::Reach<Root::ROOT_MainManager>();
        const bool spawned = world_->GetSceneByName("spawned_objects") != nullptr;
        const bool configured = Root::Reach<Root::ROOT_MainConfig>() && Root::Reach<Root::ROOT_MainConfig>()->Initialised;
        // Either flag stays set once a wrong order is seen, even if a later frame looks right.
        // Steps that finish within the same frame count as in order.
        if (main && main->MainSheetsLoaded && !spawned) sheetsBeforeSpawned = true;
        if (spawned && !configured) spawnedBeforeConfig = true;
    }
    EXPECT_FALSE(sheetsBeforeSpawned);
    EXPECT_FALSE(spawnedBeforeConfig);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->MainSheetsLoaded);
}

TEST_F(StartUpTest, ConfigSceneWithoutMainConfigurationIsReported) {
    // The scene loads and holds a ROOT_ConfigManager, so the start gets past the check for that
    // manager and stops at the missing ROOT_MainConfig.
    ConfigScene(R"({"objects":[{"name":"Config","components":[{"type":"ROOT_ConfigManager"}]}]})");
    engine::LogCapture capture;
    ROOT_MainManager* main = Boot(120);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(capture.Contains("ROOT_MainConfig is missing", engine::LogLevel::Error));
    EXPECT_FALSE(main->MainSheetsLoaded);
    EXPECT_EQ(world_->GetSceneByName("spawned_objects"), nullptr);
    // The report reaches the CSV log as well.
    bool inLog = false;
    // The log type is the second column of the CSV, so the semicolons around Error tie the match
    // to an error row that starts its message with this text.
    for (auto& line : LogLines()) inLog = inLog || line.find(";Error;ROOT_MainConfig is missing") != std::string::npos;
    EXPECT_TRUE(inLog);
}

TEST_F(StartUpTest, ConfigSceneWithoutConfigManagerIsReported) {
    // The scene file itself is valid and has an object, so what is reported is the missing manager
    // and not a failed load.
    ConfigScene(R"({"objects":[{"name":"Empty"}]})");
    engine::LogCapture capture;
    ROOT_MainManager* main = Boot(120);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(capture.Contains("ROOT_ConfigManager is missing", engine::LogLevel::Error));
    EXPECT_FALSE(main->MainSheetsLoaded);
}

TEST_F(StartUpTest, SecondAppRootStopsWithItsMessage) {
    engine::LogCapture capture;
    ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
    // The base scene already brought its own ROOT_MainManager, so this one is the second in the
    // world. It keeps a state machine, but no state is ever pushed onto it.
    auto* extra = world_->CreateObject("SecondRoot")->AddComponent<ROOT_MainManager>();
    Steps(2);
    EXPECT_TRUE(capture.Contains("ROOT_MainManager is not set properly! Game will not start!"));
    EXPECT_EQ(extra->StateManager()->Peek(), nullptr);  // its start-up never ran
}

// The runner opens the store before the game starts; a store that cannot be written is shown
// to the player once, in a window, however often it fails, and the CSV log has it too.
TEST_F(StartUpTest, AnUnusableSettingsStoreIsShownToThePlayerOnce) {
    const std::filesystem::path blocked = saveDir_ / "blocked";
    // The temporary stream closes at the end of the statement, leaving an ordinary file at the
    // path. A folder of that name can then no longer be created.
    std::ofstream(blocked) << "a file where the save folder should be";
    engine::LogCapture capture;
    // This failure happens before the base scene is loaded, so the game has to pick it up later to
    // show the window and write the CSV row.
    EXPECT_FALSE(engine::SettingsStore::Of(*world_).Open(blocked));
    ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
    Steps(3);
    // Gives the store a value to write, so that Save has something to fail on.
    engine::SettingsStore::Of(*world_).SetInt("k", 1);
    EXPECT_FALSE(engine::SettingsStore::Of(*world_).Save());
    EXPECT_FALSE(engine::SettingsStore::Of(*world_).Open(blocked));  // fails again: logged, not shown again
    Steps(3);

    auto windows = world_->FindObjectsOfType<Root::NoticeWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_NE(windows[0]->message.find("cannot be saved"), std::string::npos) << windows[0]->message;
    EXPECT_NE(windows[0]->message.find(blocked.string()), std::string::npos) << windows[0]->message;
    // Three calls fail, the two Opens and the Save, but the captured log holds two errors.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
    int inCsv = 0;
    // The condition adds 1 for each row that is an error and also names the save folder problem.
    for (auto& line : LogLines())
        inCsv += line.find(";Error;") != std::string::npos && line.find("cannot create save folder") != std::string::npos;
    EXPECT_EQ(inCsv, 1);

    // It leaves by itself once the player had time to read it.
    Steps(static_cast<int>(windows[0]->secondsShown * 60) + 2);
    EXPECT_TRUE(world_->FindObjectsOfType<Root::NoticeWindow>().empty());
}

// One broken configuration scene and the message it must end in. The error is compared as the full
// text by the manager and the window, so any change of wording has to be made in the constants
// below too.
struct ConfigFailure {
    const char* label;
    std::optional<std::string> text;  // none: the scene file does not exist
    bool continueInDebugMode;         // start through the continue-after-restart switch
    std::string error;
};

// GoogleTest finds this overload by the parameter's type and prints the label for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ConfigFailure& c, std::ostream* os) { *os << c.label; }

class ConfigFailureTest : public StartUpTest, public ::testing::WithParamInterface<ConfigFailure> {};

// Whatever the configuration scene lacks, start-up ends on the one error path: the message
// in the window, a headless run quitting with 1, and nothing loaded after the configuration.
TEST_P(ConfigFailureTest, EndsTheStartWithStatusOne) {
    const ConfigFailure& c = GetParam();
    ConfigScene(c.text);
    // Both settings are needed for the continue path: the switch must be 1 and the name not empty.
    // They are stored before Boot because start-up reads them.
    if (c.continueInDebugMode) {
        engine::SettingsStore::Of(*world_).SetInt("CONTINUE_AFTER_RESTART", 1);
        engine::SettingsStore::Of(*world_).SetString("CONTINUE_SCENE_NAME", "2_1");
    }
    engine::LogCapture capture;
    ROOT_MainManager* main = Boot(120);
    ASSERT_NE(main, nullptr) << c.label;
    // The same text must appear in the manager, the error log and the window, so the player and
    // the log tell of one cause.
    EXPECT_EQ(main->StartUpError(), c.error) << c.label;
    EXPECT_TRUE(capture.Contains(c.error, engine::LogLevel::Error)) << c.label;
    EXPECT_TRUE(world_->QuitRequested()) << c.label;
    EXPECT_EQ(world_->ExitCode(), 1) << c.label;
    auto* window = world_->FindObjectOfType<Root::StartUpErrorWindow>();
    ASSERT_NE(window, nullptr) << c.label;
    EXPECT_EQ(window->message, c.error) << c.label;
    EXPECT_FALSE(main->MainSheetsLoaded) << c.label;
    EXPECT_EQ(world_->GetSceneByName("spawned_objects"), nullptr) << c.label;
}

// Holds the main configuration and the ROOT_ConfigManager but no LanguageConfig, so it passes the
// check for the manager and fails the later one for completeness. debugMode is true so that the
// case continuing a level is not turned away for lack of debug mode.
const std::string kNoLanguageConfig = R"({"objects":[{"name":"MainConfig","components":[
    {"type":"ROOT_MainConfig","mainSpreadSheetId":"main","debugMode":true},
    {"type":"ROOT_DefaultPublishingManager"},{"type":"ROOT_ConfigManager"}]}]})";
// Expected when the scene cannot be read at all, either because the text is not JSON or because
// the bundle is missing.
const std::string kNotLoaded = "Scene 'config' could not be loaded. Game will not start!";
// Also expected for an objects entry that is not a list: the text is valid JSON, so the scene
// loads, but it comes up without any components.
const std::string kNoManager = "ROOT_ConfigManager is missing from the scene \"config\". Game will not start!";
const std::string kIncomplete = "The scene \"config\" lacks configuration that start-up needs. Game will not start!";

// The last two rows repeat earlier failures on the continue path, where the configuration is read
// before any splash, and must end in the same messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFailureTest,
    ::testing::Values(ConfigFailure{"not JSON", std::string("not json"), false, kNotLoaded},
                      ConfigFailure{"missing file", std::nullopt, false, kNotLoaded},
                      ConfigFailure{"objects not a list", std::string(R"({"objects": {}})"), false, kNoManager},
                      ConfigFailure{"no language configuration", kNoLanguageConfig, false, kIncomplete},
                      ConfigFailure{"not JSON, continuing a level", std::string("not json"), true, kNotLoaded},
                      ConfigFailure{"no language configuration, continuing a level", kNoLanguageConfig, true, kIncomplete}),
    [](const ::testing::TestParamInfo<ConfigFailure>& info) {
        // GoogleTest takes only letters, digits and underscores in a test name. "not JSON,
        // continuing a level" becomes "not_JSON__continuing_a_level", so labels must still differ
        // after this replacement.
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

struct BaseSceneCase {
    const char* label;
    std::optional<std::string> text;  // none: the sample base scene
    std::string error;                // empty: start-up goes on
};

void PrintTo(const BaseSceneCase& c, std::ostream* os) { *os << c.label; }

class BaseSceneTest : public StartUpTest, public ::testing::WithParamInterface<BaseSceneCase> {};

TEST_P(BaseSceneTest, ABrokenBaseSceneTakesTheStartUpErrorPath) {
    const BaseSceneCase& c = GetParam();
    // Without a text the usual scene folder stays in use and the sample base scene is loaded.
    if (c.text) {
        const auto path = WriteScene("base_under_test", *c.text);
        // The resolver gives this one file for whatever scene is asked for, so the request for
        // "base" reads base_under_test. The path is captured by value because the local variable
        // ends with this block.
        engine::SceneFiles::Of(*world_).SetSceneResolver([path](std::string_view) -> std::optional<std::filesystem::path> { return path; });
    }
    engine::LogCapture capture;
    // Goes through the manager's static loader instead of SceneFiles: with a broken base scene
    // there is no manager in the world that could report the failure.
    ROOT_MainManager::LoadBaseScene(*world_, "base");
    Steps(3);
    auto* window = world_->FindObjectOfType<Root::StartUpErrorWindow>();
    // An empty error marks the case that must start normally, so it checks for the absence of
    // every failure sign and leaves before the error checks.
    if (c.error.empty()) {
        EXPECT_EQ(window, nullptr) << c.label;
        EXPECT_FALSE(world_->QuitRequested()) << c.label;
        EXPECT_EQ(world_->ExitCode(), 0) << c.label;
        EXPECT_NE(Root::Reach<Root::ROOT_MainManager>(), nullptr) << c.label;
        return;
    }
    ASSERT_NE(window, nullptr) << c.label;
    EXPECT_EQ(window->message, c.error) << c.label;
    EXPECT_TRUE(capture.Contains(c.error, engine::LogLevel::Error)) << c.label;
    EXPECT_TRUE(world_->QuitRequested()) << c.label;
    EXPECT_EQ(world_->ExitCode(), 1) << c.label;
    // No app root named the log file, yet the failure reaches one.
    bool inLog = false;
    for (auto& line : LogLines()) inLog = inLog || line.find(";Error;" + c.error) != std::string::npos;
    EXPECT_TRUE(inLog) << c.label;
}

// A lone brace is not complete JSON, so loading fails. The other two broken texts do load, but
// bring no ROOT_MainManager, and share the second message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseSceneTest,
    ::testing::Values(BaseSceneCase{"sample", std::nullopt, ""},
                      BaseSceneCase{"not JSON", std::string("{"), "Scene 'base' could not be loaded. Game will not start!"},
                      BaseSceneCase{"objects not a list", std::string(R"({"objects": {}})"),
                                    "Scene 'base' holds no ROOT_MainManager. Game will not start!"},
                      BaseSceneCase{"no app root", std::string(R"({"objects": [{"name": "Empty"}]})"),
                                    "Scene 'base' holds no ROOT_MainManager. Game will not start!"}),
    [](const ::testing::TestParamInfo<BaseSceneCase>& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(StartUpTest, AWindowedRunKeepsTheErrorOnScreenAndEndsWithOne) {
    // Set before Boot, since it decides how the error path ends: a headless run asks to quit by
    // itself, a windowed one stays open. The exit code is already 1 in both.
    world_->SetHeadless(false);
    ConfigScene("not json");
    ROOT_MainManager* main = Boot(120);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->StartUpError(), kNotLoaded);
    EXPECT_FALSE(world_->QuitRequested());  // the player closes the window
    EXPECT_EQ(world_->ExitCode(), 1);
    EXPECT_NE(world_->FindObjectOfType<Root::StartUpErrorWindow>(), nullptr);
}

// The switches set before the start, and what must be left of them after it. An expected splash
// means the normal way in; without it start-up went straight towards a level.
struct DebugCase {
    const char* label;
    bool debugMode;
    std::string staticLevel;     // Root::Service<Root::DebugStart>().level before start
    int continueSwitch;          // "CONTINUE_AFTER_RESTART"
    std::string continueName;    // "CONTINUE_SCENE_NAME"
    bool splash;
    std::string debugLevelAfter;
    std::string storedNameAfter;
};

class DebugStartTest : public StartUpTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(DebugStartTest, HonouredOnlyInDebugMode) {
    const DebugCase& c = GetParam();
    ConfigScene(ConfigWithDebug(c.debugMode));
    // The level and both settings are set for every case, empty ones included, so no row depends
    // on what was there before.
    Root::Service<Root::DebugStart>().level = c.staticLevel;
    engine::SettingsStore::Of(*world_).SetInt("CONTINUE_AFTER_RESTART", c.continueSwitch);
    engine::SettingsStore::Of(*world_).SetString("CONTINUE_SCENE_NAME", c.continueName);
    ROOT_MainManager* main = Boot();
    ASSERT_NE(main, nullptr) << c.label;
    const bool splash = dynamic_cast<Root::SplashScreenState*>(main->StateManager()->Peek()) != nullptr;
    EXPECT_EQ(splash, c.splash) << c.label;
    EXPECT_EQ(Root::Service<Root::DebugStart>().level, c.debugLevelAfter) << c.label;
    // The stored name is emptied only when it was used to continue: "2_1" moves into the debug
    // level in debug mode and stays stored otherwise. The switch itself keeps its value either
    // way.
    EXPECT_EQ(engine::SettingsStore::Of(*world_).GetString("CONTINUE_SCENE_NAME"), c.storedNameAfter) << c.label;
    EXPECT_EQ(engine::SettingsStore::Of(*world_).GetInt("CONTINUE_AFTER_RESTART"), c.continueSwitch) << c.label;
    EXPECT_TRUE(main->MainSheetsLoaded) << c.label;
    // A debug level or a continue name has the configuration read before the splash starts.
    const bool configFirst = !c.staticLevel.empty() || (c.continueSwitch == 1 && !c.continueName.empty());
    // Without a splash that scene is missing from the list altogether. With one, the level "1_1"
    // outside debug mode gives config before splash, while a plain start gives splash before
    // config.
    const std::vector<std::string> scenes =
        !c.splash     ? std::vector<std::string>{"base", "config", "spawned_objects"}
        : configFirst ? std::vector<std::string>{"base", "config", "splash", "spawned_objects"}
                      : std::vector<std::string>{"base", "splash", "config", "spawned_objects"};
    EXPECT_EQ(SceneNames(), scenes) << c.label;
}

// Where a launcher level and a continue name are both present in debug mode, the launcher's "1_1"
// wins and "2_1" stays stored. Outside debug mode the launcher's level is cleared and the splash
// runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, DebugStartTest,
    ::testing::Values(DebugCase{"no switch", false, "", 0, "", true, "", ""},
                      DebugCase{"switch with empty name", true, "", 1, "", true, "", ""},
                      DebugCase{"continue in debug mode", true, "", 1, "2_1", false, "2_1", ""},
                      DebugCase{"continue outside debug mode", false, "", 1, "2_1", true, "", "2_1"},
                      DebugCase{"switch off", true, "", 0, "2_1", true, "", "2_1"},
                      DebugCase{"scene launcher level in debug mode", true, "1_1", 1, "2_1", false, "1_1", "2_1"},
                      DebugCase{"scene launcher level outside debug mode", false, "1_1", 0, "", true, "", ""}));

}  // namespace

namespace {

TEST(LocationNameTest, SplitAndMerge) {
    struct Case {
        std::string name;
        int expected;
    };
    // The number counts only if digits alone stand before an underscore and something follows it:
    // "12_a" gives 12, while "3a_cafe", "3_" and "_3" give -1. The last name has too many digits
    // for a 32-bit int and is refused as well.
    for (const Case& c : {Case{"00_cutscenes", 0}, Case{"3_orchard", 3}, Case{"12_a", 12}, Case{"cafe", -1},
                          Case{"3a_cafe", -1}, Case{"3_", -1}, Case{"_3", -1}, Case{"99999999999_x", -1}}) {
        // No case expects 7, so a call that left the number untouched would be noticed.
        int number = 7;
        ROOT_MainManager::SplitLocationName(c.name, number);
        EXPECT_EQ(number, c.expected) << c.name;
    }
    // The location and the level are joined by an underscore, and the level may hold one itself. A
    // negative location or an empty level gives an empty ID.
    EXPECT_EQ(ROOT_MainManager::MergeLevelID(3, "7_b"), "3_7_b");
    EXPECT_EQ(ROOT_MainManager::MergeLevelID(-1, "1"), "");
    EXPECT_EQ(ROOT_MainManager::MergeLevelID(3, ""), "");
}

class SceneLauncherTest : public StartUpTest {};

TEST_F(SceneLauncherTest, LocationSceneStartedAloneSetsTheDebugLevelAndOpensBase) {
    const auto path = WriteScene("3_orchard", R"({"objects":[{"name":"3_orchard","components":[
        {"type":"ROOT_BaseSceneLauncher","levelName":"","levelDifficulty":2,"skipIntro":true}]}]})");
    const auto folder = engine::SceneFiles::Of(*world_).SceneFolder();
    // Only the location scene comes from the test's file; "base" and the scenes after it still
    // have to be found in the normal folder.
    engine::SceneFiles::Of(*world_).SetSceneResolver([path, folder](std::string_view name) -> std::optional<std::filesystem::path> {
        if (name == "3_orchard") return path;
        return folder / (std::string(name) + ".json");
    });
    ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("3_orchard", engine::LoadSceneMode::Single), nullptr);
    // The launcher's levelName is empty, so the level comes from the scene's name: location 3 and
    // level 1. This is checked before any frame is stepped, so it is set while the scene loads.
    EXPECT_EQ(Root::Service<Root::DebugStart>().level, "3_1");
    EXPECT_EQ(Root::Service<Root::DebugStart>().difficulty, Root::Difficulty::Hard);
    EXPECT_TRUE(Root::Service<Root::DebugStart>().skipIntro);
    Steps(3);
    EXPECT_NE(world_->GetSceneByName("base"), nullptr);
    // The location scene must be gone once base is open.
    EXPECT_EQ(world_->GetSceneByName("3_orchard"), nullptr);
    Root::Service<Root::DebugStart>().skipIntro = false;
    Root::Service<Root::DebugStart>().difficulty = Root::Difficulty::Easy;
}

TEST_F(SceneLauncherTest, DoesNothingUnderARunningGame) {
    ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
    // The object's name would give a location number as in the test above, but a ROOT_MainManager
    // already exists, so the debug level has to stay empty.
    auto* launcher = world_->CreateObject("3_orchard")->AddComponent<Root::ROOT_BaseSceneLauncher>();
    EXPECT_TRUE(launcher->useDebugLevel);
    EXPECT_EQ(Root::Service<Root::DebugStart>().level, "");
}

}  // namespace

namespace {

// Runs the static wait inside a routine of its own and raises a flag when it is over, so the test
// can see the exact frame in which it ends.
class Waiter : public engine::Component {
public:
    bool done = false;
    engine::Routine Wait(float seconds) {
        co_await ROOT_MainManager::WaitForRealSeconds(seconds);
        done = true;
    }
};

// An empty state of its own type, so the test can recognise it on top of the stack by a cast.
class FadeTarget : public Root::State {};

class FadeTest : public StartUpTest {};

TEST_F(FadeTest, WaitForRealSecondsCountsRealTime) {
    auto* waiter = world_->CreateObject("W")->AddComponent<Waiter>();
    // A wait of zero seconds must finish inside StartRoutine, before any frame is stepped.
    waiter->StartRoutine(waiter->Wait(0));
    EXPECT_TRUE(waiter->done);
    waiter->done = false;
    world_->GetTime().SetTimeScale(0);  // game time stands still; real time does not
    waiter->StartRoutine(waiter->Wait(0.1f));
    int frames = 0;
    // The limit of 100 frames keeps a wait that never ends from hanging the test.
    while (!waiter->done && frames < 100) {
        world_->Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(waiter->done);
    // 0.1 s at 1/60 s a frame is 6 frames. Up to 8 are accepted, which leaves room for rounding
    // and for the frame in which the routine resumes.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 8);
}

TEST_F(FadeTest, TransitionFadesOutWaitsThenPushesAndCallsBack) {
    ROOT_MainManager* main = Boot();
    ASSERT_NE(main, nullptr);
    Root::State* below = main->StateManager()->Peek();
    ASSERT_NE(below, nullptr);
    bool called = false;
    // 0.2 s is 12 frames. The callback must still be waiting after 6 steps and be done after 16.
    // It writes to a local by reference, so the transition has to end within this test.
    main->StartRoutine(main->TransitionToStateWithFadeOut<FadeTarget>(false, 0.2f, [&] { called = true; }));
    EXPECT_EQ(Root::Reach<Root::ROOT_UIManager>()->curtainOpacity, 1.0f);
    EXPECT_FALSE(called);
    Steps(6);
    EXPECT_FALSE(called);
    Steps(10);
    EXPECT_TRUE(called);
    EXPECT_NE(dynamic_cast<FadeTarget*>(main->StateManager()->Peek()), nullptr);
    // The earlier state stays on the stack beneath the new one, only paused, which is what lets
    // the pop below return to it.
    EXPECT_TRUE(below->IsPaused);

    called = false;
    // With a fade of zero the pop and the callback happen within StartRoutine, so they are checked
    // without a step. The flag is cleared first, as it is still true from the push.
    main->StartRoutine(main->CoPopWithFadeOut(0, [&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_EQ(main->StateManager()->Peek(), below);
    EXPECT_FALSE(below->IsPaused);
}

}  // namespace
